// The reserve box's rows, which card_stock.cpp moves in and out and card.cpp locks and unlocks.
#pragma once

#include "data/player/records/card_records.h"
#include "server/frame/player.h"

namespace Lumo::Server {

// A card in the reserve keeps every value it had in the box.
struct ReserveCardRecord : CardDataRecord {};
LUMO_RECORD(ReserveCardRecord, CardDataRecord);

// The player's reserve card of that id, or null.
Shared<ReserveCardRecord> FindReserve(Player& player, int64_t cardDataId);

}  // namespace Lumo::Server
