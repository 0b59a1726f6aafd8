/*
 * Keeps no running total: the balance is the sum of the ledger's entries, and a gain or a spend is
 * one more entry, the spend with negative amounts.
 */
#include "server/player/stones.h"

#include <algorithm>

namespace Lumo::Server {

StoneBalance Stones::Balance(Player& player) {
  StoneBalance balance;
  for (const auto& entry : player.Rows<StoneEntry>()) {
    balance.paid += entry->paid;
    balance.free += entry->free;
  }
  return balance;
}

void Stones::Add(Player& player, int paid, int free, const std::string& note, double price) {
  if (paid == 0 && free == 0) return;
  player.Rows<StoneEntry>().push_back(MakeShared<StoneEntry>(player.Now(), paid, free, note, price));
  // Stones bought, or spent on what the call grants.
  player.call.RequireDurableCommit();
  player.SetHeader("X-Gem-Status", "UPDATED");
}

bool Stones::Spend(Player& player, int count, const std::string& note, bool paidOnly) {
  const StoneBalance balance = Balance(player);
  const int free = paidOnly ? 0 : std::min(count, balance.free);
  if (count < 0 || count - free > balance.paid) return false;
  // Spending 50 with 30 free and 100 paid writes paid -20 and free -30 in one entry. A count of 0
  // writes none and still succeeds.
  Add(player, free - count, -free, note);
  return true;
}

LUMO_RECORD_TYPE(StoneEntry);

}  // namespace Lumo::Server
