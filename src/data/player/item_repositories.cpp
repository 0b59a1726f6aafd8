/*
 * Answers lookups over the player's stored item stacks and songs through the base class's row
 * searches, and totals an item's usable stacks. The pack lookup alone reads no stored rows and
 * searches the list it is given.
 */
#include "data/player/item_repositories.h"

#include <algorithm>
#include <limits>

#include "api/server_time_utility.h"
#include "base/seq.h"

namespace Lumo {

Shared<ItemDataRecord> ItemDataModelRepository::GetByItemMstId(int itemMstId) {
  return First(&ItemDataRecord::itemMstId, itemMstId);
}

int ItemDataModelRepository::GetNumByItemMstId(int itemMstId) {
  const DateTime now = ServerTimeUtility::Now();
  int64_t total = 0;
  for (const auto& stack : Where(&ItemDataRecord::itemMstId, itemMstId)) {
    // A stack whose expireTime equals the server's present time no longer counts.
    if (stack->expireTime > now) total += stack->num;
  }
  // Summed in 64 bits and capped, so large stacks cannot wrap: two of 2,000,000,000 return
  // 2,147,483,647.
  return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

Shared<MusicDataRecord> MusicDataModelRepository::GetById(int musicDataId) {
  return First(&MusicDataRecord::musicDataId, musicDataId);
}

Shared<MusicDataRecord> MusicDataModelRepository::GetDataByMusicMstId(int musicMstId) {
  return First(&MusicDataRecord::musicMstId, musicMstId);
}

std::vector<int> MusicDataModelRepository::GetMusicMstIds() {
  return seq::Select(allRecordList(), [](const auto& music) { return music->musicMstId; });
}

Shared<PackDataRecord> PackDataModelRepository::GetDataByProductThumb(
    const SharedList<PackDataRecord>& packDataRecordList, const std::string& productThumb) {
  return seq::Find(packDataRecordList, [&](const auto& pack) { return pack->productThumb == productThumb; });
}

}  // namespace Lumo
