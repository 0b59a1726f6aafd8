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
};
LUMO_RECORD(StorePass, void, productCode, start, end);

// Orders that have been paid for.
int TimesBought(Player& player, const StoreProductRecord& product);
// The passes that run now.
SharedList<StorePass> RunningPasses(Player& player);

}  // namespace Lumo::Server
