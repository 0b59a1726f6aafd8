/*
 * Counts down the laps of an automatic repetition and adds up what they bring in. Amounts of
 * nothing are logged and ignored, and the totals grow until ResetTotalReward clears them.
 */
#include "data/save/auto_lap_save_data.h"

#include <algorithm>
#include <tuple>

#include "core/debug.h"

namespace Lumo {

void AutoLapSaveData::GoBattle() {
  // At 0 the counter stays put instead of going to -1.
  if (AutoLapNum == 0) return Debug::LogError("AutoLapNum is 0");
  --AutoLapNum;
}

void AutoLapSaveData::AddRewardGold(int gold) {
  if (gold == 0) return Debug::LogError("addGold is 0");
  totalRewardGold += gold;
}

void AutoLapSaveData::AddRewardItemList(const std::vector<AutoLapRewardClassItemData>& items) {
  if (items.empty()) return Debug::LogError("addItemDataList.Count is 0");
  totalRewardItemList.insert(totalRewardItemList.end(), items.begin(), items.end());
}

void AutoLapSaveData::ResetTotalReward() {
  totalRewardGold = 0;
  totalRewardItemList.clear();
}

std::vector<AutoLapRewardClassItemData> AutoLapSaveData::GetTotalRewardItemList() const {
  auto items = totalRewardItemList;
  // The tuples compare from left to right and true ranks above false: a card 5 with an event bonus
  // precedes a card 9 without one.
  std::ranges::stable_sort(items, std::greater(), [](const AutoLapRewardClassItemData& item) {
    const std::string& kind = item.strPresentType;
    return std::tuple(item.iAddNumEventBonus > 0, kind == "card", kind == "item", kind == "freeCoin",
                      kind == "virtualMoney", item.iObjectId);
  });
  return items;
}

LUMO_RECORD_TYPE(AutoLapRewardClassItemData);
LUMO_RECORD_TYPE(AutoLapSaveData);

}  // namespace Lumo
