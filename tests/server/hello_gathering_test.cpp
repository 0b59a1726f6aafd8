// A hello read below TLS as it comes: its records joined, each byte looked at once, however it is cut.
#include "server/frame/hello_gathering.h"

#include <gtest/gtest.h>

#include "tests/support/tls_peer.h"

namespace Lumo {
namespace {

// A hello of some kilobytes, as a client of this library sends it: one record.
std::string LongHello(size_t padding) {
  PaddedHellos hellos(padding);
  return HelloOf(*hellos.client.context);
}

// Given a byte at a time, as the worst of peers sends it, the hello in records of a byte is whole at its last byte
// and held as the one record in which the client made it: 16,000 of its bytes, not the 96,000 that came.
TEST(HelloGathering, JoinsAHelloInOneByteRecordsIntoTheRecordThatHoldsItWholeAtItsLastByte) {
  const std::string hello = LongHello(15'700);
  ASSERT_GT(hello.size(), 16'000u);
  const std::string cut = InOneByteRecords(hello);
  ASSERT_EQ(cut.size(), (hello.size() - 5) * 6);
  std::string held;
  Server::HelloGathering gathering(held);
  for (size_t at = 0; at + 1 < cut.size(); ++at) {
    gathering.Take(cut.substr(at, 1));
    ASSERT_GT(gathering.Wanted().value_or(0), 0u) << at;
    ASSERT_LE(held.size(), hello.size());
  }
  gathering.Take(cut.substr(cut.size() - 1));
  EXPECT_EQ(gathering.Wanted(), 0u);
  EXPECT_EQ(held, hello);
}

// What came before the hello, kept, is read first; a change of cipher spec may come before it, and what comes after
// goes as it came. A hello longer than a record is refused as soon as its length has come; what cannot be a hello is
// handed on as it came, whole, for the library to refuse.
TEST(HelloGathering, TakesWhatCameBeforeAndRefusesAHelloLongerThanARecordAtItsLength) {
  const std::string hello = LongHello(100);
  const std::string changeOfCipher("\x14\x03\x03\x00\x01\x01", 6);
  const std::string after("\x17\x03\x03\x00\x02xy", 7);
  std::string held = changeOfCipher + InOneByteRecords(hello).substr(0, 60);
  Server::HelloGathering gathering(held);
  EXPECT_GT(gathering.Wanted().value_or(0), 0u);
  gathering.Take(InOneByteRecords(hello).substr(60) + after);
  EXPECT_EQ(gathering.Wanted(), 0u);
  EXPECT_EQ(held, changeOfCipher + hello + after);

  const std::string tooLong("\x16\x03\x01\x00\x04\x01\x00\x40\x01", 9);  // a hello of 16 KB and one byte
  std::string refused;
  Server::HelloGathering longest(refused);
  longest.Take(tooLong.substr(0, 8));
  EXPECT_GT(longest.Wanted().value_or(0), 0u);
  longest.Take(tooLong.substr(8));
  EXPECT_EQ(longest.Wanted(), std::nullopt);

  const std::string alert("\x15\x03\x03\x00\x02\x02\x32", 7);
  std::string other;
  Server::HelloGathering notAHello(other);
  notAHello.Take(alert.substr(0, 6));
  EXPECT_EQ(notAHello.Wanted(), 1u);
  notAHello.Take(alert.substr(6));
  EXPECT_EQ(notAHello.Wanted(), 0u);
  EXPECT_EQ(other, alert);
}

// Only a hello takes a handshake's turn: one whole or cut by the gathering, after a change of cipher spec or not; an
// alert, a change of cipher spec and an alert, or a handshake record of another message, never.
TEST(HelloGathering, TellsAHelloFromAnyOtherRecord) {
  const std::string hello = LongHello(100), changeCipher("\x14\x03\x03\x00\x01\x01", 6);
  const std::string alert(kCanceledAlert), serverHello(std::string_view("\x16\x03\x03\x00\x04\x02\x00\x00\x00", 9));
  const std::pair<std::string, bool> cases[] = {
      {hello, true},        {changeCipher + hello, true}, {alert, false},  {changeCipher + alert, false},
      {serverHello, false}, {changeCipher, false},        {"\x16", false}, {"", false},
  };
  for (const auto& [records, isHello] : cases) EXPECT_EQ(Server::HoldsHello(records), isHello) << records.size();
}

}  // namespace
}  // namespace Lumo
