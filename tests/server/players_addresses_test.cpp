#include "server/frame/players_addresses.h"

#include <gtest/gtest.h>

#include <string>

namespace Lumo {
namespace {

using Addresses = Server::PlayersAddresses;
using std::chrono::hours;

// No address is told apart until a player's is known; then every other is a stranger's, until a day has passed since
// that player's last call.
TEST(PlayersAddresses, TellAStrangersAddressOnlyWhileAPlayersIsKnown) {
  Addresses addresses;
  const Addresses::Clock::time_point start;
  EXPECT_FALSE(addresses.IsStrangers("10.0.0.1", start));
  addresses.Add("10.0.0.1", start);
  EXPECT_FALSE(addresses.IsStrangers("10.0.0.1", start + hours(23)));
  EXPECT_TRUE(addresses.IsStrangers("10.0.0.2", start + hours(23)));
  addresses.Add("10.0.0.3", start + hours(12));
  EXPECT_TRUE(addresses.IsStrangers("10.0.0.1", start + hours(25)));
  EXPECT_FALSE(addresses.IsStrangers("10.0.0.3", start + hours(25)));
  EXPECT_FALSE(addresses.IsStrangers("10.0.0.2", start + hours(37)));
}

// So many are remembered, the one whose player called longest ago forgotten first.
TEST(PlayersAddresses, ForgetTheOneThatCalledLongestAgoPastTheirNumber) {
  Addresses addresses;
  const Addresses::Clock::time_point start;
  const auto address = [](size_t index) {
    return "10.1." + std::to_string(index / 256) + "." + std::to_string(index % 256);
  };
  for (size_t index = 0; index <= Addresses::kMostRemembered; ++index)
    addresses.Add(address(index), start + std::chrono::seconds(index));
  EXPECT_TRUE(addresses.IsStrangers(address(0), start + hours(1)));
  EXPECT_FALSE(addresses.IsStrangers(address(1), start + hours(1)));
  EXPECT_FALSE(addresses.IsStrangers(address(Addresses::kMostRemembered), start + hours(1)));
}

}  // namespace
}  // namespace Lumo
