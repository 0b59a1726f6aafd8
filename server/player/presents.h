// The rules of the two present boxes that their lists and home's badge share: what each shelf of a box lists, and
// the rows that no shelf lists any longer.
#pragma once

#include "data/player/records/present_data_record.h"
#include "server/frame/player.h"

namespace Lumo::Server {

// The box of what premium stones bought holds the presents marked with `directionFlg`.
enum class PresentBox { Present, Gacha };
enum class PresentShelf { Waiting, Received };

// A receipt is listed for this many days after the present was received, as the box's explanation says.
inline constexpr int kReceiptDays = 14;

DateTime ExpiryOf(const PresentDataRecord& present);
bool IsListed(const PresentDataRecord& present, PresentBox box, PresentShelf shelf, DateTime now);
// The presents that wait in either box, as the boxes list them.
int CountWaitingPresents(Player& player);
// Drops the presents that neither shelf of their box lists: expired before they were received, or received more
// than the receipts' days ago.
void DropUnlistedPresents(Player& player);

}  // namespace Lumo::Server
