/*
 * Connects the shared battle flow to battleSubUnitManager, which holds the reserves. The reserves'
 * positions go into each save through AddToSave, and a resumed battle reads them back twice: for
 * the deck's line-up and then for the manager itself.
 */
#include "battle/mode/hexa_quest_battle_manager.h"

#include "battle/mode/quest_battle_common.h"
#include "battle/party/battle_sub_unit_manager.h"
#include "battle/unit/unit_manager.h"
#include "core/constants/quest_common_const.h"

namespace Lumo {

bool HexaQuestBattleManager::CanResume(int questType) const {
  return questType == static_cast<int>(QuestCommonConst::QuestType::HEXA);
}

Routine HexaQuestBattleManager::InitBattleData() {
  co_await QuestBattleManagerBase::InitBattleData();
  DeckData& deck = *BattleData->deck;
  // The base names the asset bundles from deck.allyUnits in LoadResources, before ReplaceUnitData
  // would run, so the restored line-up has to be in place by now.
  if (IsResumed()) deck.allyUnits = BattleSubUnitManager::RestoreFromSaveData(deck, BattleSaveData->subUnitPosition);
}

Routine HexaQuestBattleManager::InitAddAllyUnit() {
  battleSubUnitManager->Init(BattleData->deck, AllEnemies(*BattleData->questPart), BattleSaveData->subUnitPosition);
  co_await Until([this] { return battleSubUnitManager->isReady; });
}

void HexaQuestBattleManager::AddToSave(QuestBattleSaveData& save) const {
  save.subUnitPosition = battleSubUnitManager->ChangePosition;
}

bool HexaQuestBattleManager::IsDuringTurnWaiting() const { return battleSubUnitManager->isDuringChange; }

bool HexaQuestBattleManager::CanStepIn(const UnitList& fallen) const {
  return CanSendReservesIn(*battleSubUnitManager, fallen);
}

bool HexaQuestBattleManager::StepIn(const UnitList& fallen) { return SendReservesIn(*battleSubUnitManager, fallen); }

}  // namespace Lumo
