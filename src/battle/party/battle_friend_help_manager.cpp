/*
 * Brings the friend's unit into the player's party, either in a slot left free at the start or in
 * place of a unit that falls. Party building marks a friend that starts as already helped, so
 * `IsFriendWaiting` holds just for one kept under `FriendUnitHolder`. When a unit falls,
 * `FriendHelpWork` runs a timed sequence that withdraws it, walks the friend in, moves the panels
 * over and then joins the fight. `ReInitFriend` reverses this, using the `changeUnit` that
 * `JoinFight` or `SetContinueBattleFriend` stored. `isFriendHelped` drives the icon's mask, so it
 * has to be set before the icon is refreshed.
 */
#include "battle/party/battle_friend_help_manager.h"

#include "base/seq.h"
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/core/battle_units.h"
#include "battle/party/party_change.h"
#include "battle/state/state_families.h"
#include "battle/unit/ally_unit_controller.h"
#include "battle/unit/unit_loader.h"
#include "battle/unit/unit_manager.h"
#include "core/constants/common_const.h"
#include "engine/animation/tween.h"
#include "resource/resource_util.h"

namespace Lumo {

ui::Node BattleFriendHelpManager::Layout() {
  return ui::Stack({ui::Stack().Named("FriendUnitHolder").As(FriendUnitHolder).Position({-2400, 0, 0})}).Position({});
}

void BattleFriendHelpManager::ObjFriendCtr(bool isAvailable) {
  if (FriendIcon && FriendIconMask) FriendIconMask->SetActive(!isAvailable);
}

SharedList<AllyUnitData> BattleFriendHelpManager::PartyAddFriend(const DeckData& deck) {
  SharedList<AllyUnitData> party = deck.allyUnits;
  const Shared<AllyUnitData> guest = deck.FriendUnit();
  // Looks for the lowest position that no party record holds. With 1, 2 and 4 taken, the friend
  // gets 3, and setting `startWithFriend` ends the loop. With no free position the party stays as
  // it is and the friend is left to wait.
  for (int position = 1; guest && !startWithFriend && position <= battleManager->AllyUnitManager->GetPositionCount();
       ++position) {
    if (seq::Any(party, [&](const auto& unit) { return unit->position == position; })) continue;
    friendPosition = guest->position = position;
    startWithFriend = isFriendHelped = true;
    party.push_back(guest);
  }
  if (!guest || startWithFriend) ObjFriendCtr(false);
  return party;
}

SharedList<AllyUnitData> BattleFriendHelpManager::RestoreFromSaveData(SharedList<AllyUnitData> party,
                                                                      const Shared<AllyUnitData>& friendUnitData,
                                                                      int savedPosition) {
  // A saved position of 0 means that the friend had not stepped in. The position also serves as an
  // index into the list, so 3 replaces `party.at(2)`.
  if (isFriendHelped || !friendUnitData || savedPosition < 1 || savedPosition > seq::Size(party)) return party;
  friendPosition = friendUnitData->position = savedPosition;
  // The displaced record is kept because `SetContinueBattleFriend` builds the fallen unit from it
  // again.
  changeUnitData = std::exchange(party.at(savedPosition - 1), friendUnitData);
  isFriendHelped = true;
  return party;
}

Routine BattleFriendHelpManager::InitFriendUnit(Shared<AllyUnitData> unitData) {
  isFriendReady = false;
  if (unitData) friendUnit = BattleUnits::Create(FriendUnitHolder, unitData, *battleManager);
  if (friendUnit) {
    battleManager->ReloadSpecialAbilityEffect(friendUnit);
    ShowFriend(*unitData);
    co_await battleManager->SkillPrefabSetup(unitData->specialAttacks);
  }
  // Set without a friend too, so whoever waits for this flag is not held up by an empty friend
  // slot.
  isFriendReady = true;
}

void BattleFriendHelpManager::InitFriendUnitAleadyInBattle(const UnitRef& unit) {
  if (unit) ShowFriend(*unit->AsAllyData());
  isFriendReady = true;
}

void BattleFriendHelpManager::ShowFriend(const AllyUnitData& record) {
  if (FriendIcon) ShowCardClip(FriendIcon, record.iconImageName);
  // The picture that the music switch's cut-in shows.
  StartRoutine(ResourceUtil::CheckInstallCo(CommonConst::GetHomeGearImagePath(record.iconImageName)));
  ObjFriendCtr(!isFriendHelped);
}

void BattleFriendHelpManager::SetContinueBattleFriend(const UnitRef& unit) {
  isFriendHelped = true;
  friendUnit = unit;
  // The resumed battle has no object for the unit that had fallen, so one is made with 0 HP.
  // Without it `ReInitFriend` would find no `changeUnit` and return.
  changeUnit = BattleUnits::Create(FriendUnitHolder, changeUnitData, *battleManager);
  if (!changeUnit) return;
  changeUnit->Object()->SetParent(unit->Object()->Parent(), true);
  changeUnit->SetRemainingHp(0);
}

UnitRef BattleFriendHelpManager::CanFriendHelp(const UnitList& deadUnits) const {
  if (!IsFriendWaiting()) return nullptr;
  // With units fallen at positions 4 and 2, the friend takes the place of the one at 2.
  return seq::Find(InSlotOrder(deadUnits), [](const UnitRef& unit) { return unit->IsPlayer(); });
}

// These times ignore the battle speed.
void BattleFriendHelpManager::FriendHelpWork(const UnitRef& deadUnit) {
  // Set before the sequence starts: `IsFriendWaiting` turns false at once, so a second fall during
  // the animation finds no friend to offer.
  isFriendHelped = isFriendChangeAnimeActive = true;
  friendPosition = friendUnit->unitData->position = battleManager->AllyUnitManager->GetUnitIndex(deadUnit) + 1;
  // Taken before the fallen unit moves. It leaves towards this point and the friend starts from
  // the same one.
  const Vec3 offField = deadUnit->Position() + kOffField;
  friendUnit->Object()->SetParent(deadUnit->Object()->Parent());
  friendUnit->Object()->SetWorldPosition(offField);
  friendUnit->SetGameSpeed(battleManager->gameSpeed);

  // The fallen unit slides out from 1.65 to 2.15 s and is hidden at 2.65 s. The friend walks from
  // 2.75 to 3.05 s, takes the panels on the way at 2.95 s, and can act from 3.45 s.
  Tweens::Sequence(this)
      .InsertCallback(1.5f, Method(deadUnit.As<AllyUnitController>(), &AllyUnitController::LeaveBattle))
      .Insert(1.65f, Tweens::Move(deadUnit->Object(), offField, 0.5f))
      .InsertCallback(2.65f, deadUnit->Guard([deadUnit] { deadUnit->SetActive(false); }))
      .InsertCallback(2.75f, Guard([this, deadUnit] { WalkIn(deadUnit); }))
      .InsertCallback(2.95f, Guard([this, deadUnit] { HandOverPanels(deadUnit, friendUnit, friendPosition - 1); }))
      .InsertCallback(3.45f, Guard([this, deadUnit] { JoinFight(deadUnit); }));
}

void BattleFriendHelpManager::WalkIn(const UnitRef& deadUnit) {
  const auto side = battleManager->AllyUnitManager;
  friendUnit->SetPopupPoint(side->PopupPoint(friendPosition - 1));
  side->AdjustSortingOrder();
  friendUnit->MoveFront(side->ParentObjects.at(friendPosition - 1)->WorldPosition(), 0.3f);
  side->SetAllUnitShadow(deadUnit->isGroundStage);
}

// Works in both directions: `from` gives up its skill slot and status panel, and `to` receives
// them. `index` counts from 0, one less than `friendPosition`.
void BattleFriendHelpManager::HandOverPanels(const UnitRef& from, const UnitRef& to, int index) {
  from->UnsetSkillSlot();
  battleManager->AllyUnitManager->SetStatusPanel(to, from->statusPanel);
  from->SetStatusPanel(nullptr);  // or its refreshes off the field would show on the other's panel
  battleManager->skillManager->SkillPanelRenew(index, to);
  ObjFriendCtr(!isFriendHelped);
}

void BattleFriendHelpManager::JoinFight(const UnitRef& deadUnit) {
  battleManager->ReloadPassiveEffect(friendUnit, false);
  battleManager->ReceivePassiveEffect({friendUnit}, true);
  battleManager->AllUnitRefresh(true);
  AttackUnitTurnManager::Instance()->AddAttackUnit(friendUnit);
  OnFriendJoined.Dispatch(*battleManager);
  // From here on `ReInitFriend` has a unit to bring back; before this it returns without doing
  // anything, unless a resumed battle had set one.
  changeUnit = deadUnit;
  isFriendChangeAnimeActive = false;
}

void BattleFriendHelpManager::ReInitFriend() {
  if (!friendUnit || !changeUnit) return;
  isFriendChangeAnimeActive = true;
  // Cleared before `HandOverPanels`, whose last step then lifts the mask from the friend's icon.
  isFriendHelped = false;
  // Position 3 gives index 2 and leaves `friendPosition` at 0, the value for a waiting friend.
  const int index = std::exchange(friendPosition, 0) - 1;
  changeUnit->SetActive(true);
  friendUnit->Object()->SetParent(FriendUnitHolder, true);
  HandOverPanels(friendUnit, changeUnit, index);
  changeUnit->SetPopupPoint(battleManager->AllyUnitManager->PopupPoint(index));
  battleManager->AllyUnitManager->AdjustSortingOrder();

  // The friend goes back to waiting with full HP, ready for another call.
  friendUnit->Revival(friendUnit->MaxHp(), false, false);
  friendUnit->condition.RemoveState<NegativeUnitState>(StateSource::SpecialAttack);
  battleManager->ReloadSpecialAbilityEffect(friendUnit);
  friendUnit.As<AllyUnitController>()->LeaveBattle();

  const Vec3 slot = battleManager->AllyUnitManager->ParentObjects.at(index)->WorldPosition();
  Tweens::Sequence(this)
      .Insert(0.2f, Tweens::Move(friendUnit->Object(), friendUnit->Position() + kOffField, 0.5f))
      .InsertCallback(1.2f, Guard([this, slot] {
                        changeUnit->MoveFront(slot, 0.5f);
                        changeUnit->SetShadow(friendUnit->isGroundStage);
                      }))
      .InsertCallback(1.7f, Guard([this] {
                        // The returning unit walks from 1.2 to 1.7 s, so it is still needed until
                        // now. Clearing it makes a repeated call return early.
                        changeUnit = nullptr;
                        isFriendChangeAnimeActive = false;
                      }));
}

}  // namespace Lumo
