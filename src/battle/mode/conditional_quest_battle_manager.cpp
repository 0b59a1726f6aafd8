/*
 * Fits the shared battle code to a field of five allies, with their draw order and standing
 * points, and narrows resuming to saves of the conditions quest.
 */
#include "battle/mode/conditional_quest_battle_manager.h"

#include <array>

#include "core/constants/quest_common_const.h"
#include "core/localize/localize_manager.h"

namespace Lumo {

void ConditionalQuestAllyUnitManager::AdjustSortingOrder() {
  constexpr std::array sortingOrders = {15, 25, 10, 20, 30};
  constexpr std::array orderPositions = {5, 2, 4, 1, 3};
  SortUnits(sortingOrders, orderPositions);
}

void ConditionalQuestAllyUnitManager::ChangeUnitPosition(int battleMode) {
  using Places = std::array<Vec3, 5>;
  constexpr Places kNormal = {{{-240, -80}, {-330, -200}, {-400, -30}, {-570, -130}, {-720, -260}}};
  constexpr Places kBack = {{{-260, -180}, {-400, -270}, {-450, -120}, {-600, -200}, {-740, -280}}};
  // Every mode other than Normal takes the back places.
  const Places& places = battleMode == static_cast<int>(BattleManager::ModeType::Normal) ? kNormal : kBack;
  // Each table holds five points, so a sixth parent object would make at() throw.
  for (size_t slot = 0; slot < ParentObjects.size(); ++slot) ParentObjects[slot]->SetWorldPosition(places.at(slot));
  for (const UnitRef& unit : GetSlotUnits()) unit->SetPopupPoint(nullptr);
}

// Narrower than the inherited test, which takes every type but HEXA.
bool ConditionalQuestBattleManager::CanResume(int questType) const {
  return questType == static_cast<int>(QuestCommonConst::QuestType::CONDITIONS);
}

std::string ConditionalQuestBattleManager::OmmitCutinSkillMsg() const { return Localize(ommitCutinSkillMsg); }

}  // namespace Lumo
