// The one ledger of paid and free stones. The game's endpoints and the game library's both go through it.
#pragma once

#include <string>

#include "base/record.h"
#include "server/frame/player.h"

namespace Lumo::Server {

struct StoneBalance {
  int paid = 0;
  int free = 0;

  int Total() const { return paid + free; }
};

// One change of the balance. Player::Rows<StoneEntry>() is the history, oldest first.
struct StoneEntry {
  DateTime time;
  int paid = 0;
  int free = 0;
  std::string note;
  double price = 0;  // of a purchase
};
LUMO_RECORD(StoneEntry, void, time, paid, free, note, price);

// Every change tells the client, by a response header, to fetch the balance again, and is flushed to the disk before
// the call is answered (Call::RequireDurableCommit).
namespace Stones {

StoneBalance Balance(Player& player);
void Add(Player& player, int paid, int free, const std::string& note, double price = 0);
// Free stones go first. With too few it takes nothing and gives false.
[[nodiscard]] bool Spend(Player& player, int count, const std::string& note, bool paidOnly = false);

}  // namespace Stones

}  // namespace Lumo::Server
