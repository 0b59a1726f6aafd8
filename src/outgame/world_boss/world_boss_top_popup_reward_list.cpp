#include "outgame/world_boss/world_boss_top_popup_reward_list.h"

#include <utility>

#include "engine/ui/ui_text.h"

namespace Lumo {

void WorldBossTopPopupRewardListPrefab::SetUI(const ClassData& data) {
  textRank->SetText(data.strRank);
  textPointNum->SetText(data.strRewardPoint);
}

// A second list starts from the top with cells of its own.
void WorldBossTopPopupRewardList::SetUI(const std::vector<Entry>& entries) {
  listAchieve = entries;
  if (std::exchange(isInit, true)) return scrollLoopLogic.Refresh(listAchieve, false);
  scrollLoopLogic.Show<WorldBossTopPopupRewardListPrefab>(scrolLoop, listAchieve,
                                                          Method(this, &WorldBossTopPopupRewardList::CreateUnitCell));
}

}  // namespace Lumo
