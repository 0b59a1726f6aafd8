/*
 * Adds the friend's unit and the paid continue to the shared quest battle. The base's start-up
 * calls the overrides here: the deck is rearranged before the units are made, and the friend is
 * prepared once they exist. The friend's position goes into each save and decides on a resume
 * whether the friend waits or already stands in a slot. A continue revives the party, saves at
 * once and then hands control back to the attack loop.
 */
#include "battle/mode/quest_battle_manager.h"

#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/data/battle_parameters.h"
#include "battle/hud/continue_panel_controller.h"
#include "battle/mode/battle_mode_common.h"
#include "battle/party/battle_friend_help_manager.h"
#include "battle/skill/music_switch_skill_controller.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/state/state_families.h"
#include "battle/unit/unit_manager.h"
#include "core/constants/quest_common_const.h"
#include "data/save/temp_data_manager.h"

namespace Lumo {

Routine QuestBattleManager::Init() {
  // The base has to finish first, since it sets the BattleDataId passed below. The held continues
  // go in as a function, so the panel can read the count as it stands later.
  co_await QuestBattleManagerBase::Init();
  continuePanelController->Init(BattleDataId, Method(this, &QuestBattleManager::BattleContinue),
                                Method(this, &QuestBattleManager::DeclineContinue),
                                Guard([this] { return continuesHeld; }), isRunningInEditor);
}

bool QuestBattleManager::CanResume(int questType) const {
  return questType != static_cast<int>(QuestCommonConst::QuestType::HEXA);
}

Routine QuestBattleManager::InitBattleData() {
  // Set before the base runs, because its pre-save stores Is5on.
  Is5on = QuestParameter::Instance()->is5on;
  isTutorial = QuestParameter::Instance()->isTutorial;
  return QuestBattleManagerBase::InitBattleData();
}

void QuestBattleManager::ReplaceUnitData() {
  DeckData& deck = *BattleData->deck;
  // InitAllies fills the slots from deck.allyUnits right after this, so a friend who had stepped
  // in must be in the list by now.
  deck.allyUnits = battleFriendHelpManager->RestoreFromSaveData(battleFriendHelpManager->PartyAddFriend(deck),
                                                                deck.FriendUnit(), BattleSaveData->friendPosition);
}

Routine QuestBattleManager::InitAddAllyUnit() {
  BattleFriendHelpManager& help = *battleFriendHelpManager;
  // Positions count from 1 and 0 means that the friend holds no slot: 0 prepares a waiting friend,
  // while 3 looks up GetUnit(2).
  if (help.friendPosition == 0) co_return co_await help.InitFriendUnit(BattleData->deck->FriendUnit());
  const UnitRef guest = AllyUnitManager->GetUnit(help.friendPosition - 1, true);
  help.InitFriendUnitAleadyInBattle(guest);
  if (guest && !help.startWithFriend) help.SetContinueBattleFriend(guest);
}

void QuestBattleManager::AddToSave(QuestBattleSaveData& save) const {
  save.friendPosition = battleFriendHelpManager->friendPosition;
}

UnitList QuestBattleManager::PartyUnits() const {
  UnitList units = QuestBattleManagerBase::PartyUnits();
  // These two may be off the field, yet the music and leader effects must reach them; either may
  // be null.
  for (const UnitRef& waiting : {battleFriendHelpManager->friendUnit, battleFriendHelpManager->changeUnit}) {
    if (waiting) AddOnce(units, waiting);
  }
  return units;
}

bool QuestBattleManager::IsDuringTurnWaiting() const { return battleFriendHelpManager->isFriendChangeAnimeActive; }

bool QuestBattleManager::CanStepIn(const UnitList& fallen) const {
  return CanSendFriendIn(*battleFriendHelpManager, fallen);
}

bool QuestBattleManager::StepIn(const UnitList& fallen) { return SendFriendIn(*battleFriendHelpManager, fallen); }

// A training quest is lost at once.
bool QuestBattleManager::CanContinue() const {
  return !QuestCommonConst::IsTrainingQuest(TempDataManager::Instance()->SelectQuestType);
}

// What the stones paid for is the party's as the server's answer comes, and its save is written then: the friend's
// leaving and the second before the fight goes on are only shown, and a game killed meanwhile resumes after the
// continue. A resume runs it too, as its wave starts, for a continue that the server took and whose answer was lost.
Routine QuestBattleManager::ContinueRoutine() {
  // Raised before SaveBattleData, which writes the count. With 0 held and 1 taken, a resume comes
  // here once and saves 1, so the next resume finds them equal and starts normally.
  ++continuesHeld;
  battleFriendHelpManager->ReInitFriend();
  ReviveParty();
  const auto panels = skillManager->skillPanelContainerController;
  panels->IsRecasting = false;
  panels->RecastEndFromContinue();
  skillManager->ActivateAllSkillPanel();
  continuePanelController->WaitContinuePopup();
  panels->MusicSwitch->ClearAll();
  panels->MusicSwitch->SetContinueBattle();
  // The flag makes a resume restore the enemies' skills and skip the opening.
  SaveBattleData(true);

  co_await While([this] { return IsDuringTurnWaiting(); });
  co_await Seconds(2);
  AttackUnitTurnManager::Instance()->Reset();
  NowState = SceneState::Battle;
  GotoNextAttack(false);
}

void QuestBattleManager::ReviveParty() {
  const UnitList party = AllyUnitManager->GetUnitList(false);
  for (const UnitRef& unit : party) {
    unit->SetPopupPoint(nullptr);
    unit->Revival(unit->MaxHp(), false, false);
    AttackUnitTurnManager::Instance()->AddAttackUnit(unit);
    unit->condition.RemoveState<NegativeUnitState>(StateSource::SpecialAttack);
    ReloadSpecialAbilityEffect(unit);
  }
  // A separate pass, so that no unit's passives are reloaded while another still waits to be
  // revived.
  for (const UnitRef& unit : party) ReloadPassiveEffect(unit, false);
  AllUnitRefresh(true);
  for (const UnitRef& unit : party) unit->Idle();
}

}  // namespace Lumo
