// What a player has ordered from the store. An order is issued, then charged, then granted exactly once.
#pragma once

#include "server/frame/player.h"
#include "server/tables.h"

namespace Lumo::Server {

struct StoreOrder {
  enum class State { Issued, Charged, Granted };

  std::string purchaseId;
  std::string productCode;
  int price = 0;
  State state = State::Issued;
  DateTime chargedTime;
};
LUMO_RECORD(StoreOrder, void, purchaseId, productCode, price, state, chargedTime);

// Player::Rows<StorePass>() has one for each pass ever bought.
struct StorePass {
  std::string productCode;  // also its amenity label
  DateTime start;
  DateTime end;
  DateTime lastDailyTime;  // when the day's stones were last given
};
LUMO_RECORD(StorePass, void, productCode, start, end, lastDailyTime);

// A pass's benefit of the day, as the login bonus tells it.
struct PassDay {
  std::string name;
  int stones = 0;
};

// Orders that have been paid for.
int TimesBought(Player& player, const StoreProductRecord& product);
// The passes that run now.
SharedList<StorePass> RunningPasses(Player& player);
// Gives each running pass's stones of the day on the day's first call, once a day: a day with no login gives nothing.
// Asked again on the same day, it names the day's benefits given already, and gives nothing more.
std::vector<PassDay> GiveDailyPassStones(Player& player);

}  // namespace Lumo::Server
