/*
 * Replaces fallen party units with reserves, one after another, in deck order. `Change` collects
 * the fallen and starts a single `ChangeAll` routine, which works in passes until no more are
 * queued. For each unit `Replace` withdraws the fallen one, frees its bundles, loads those of the
 * next reserve, creates it and lets it enter. The passive and leader effects follow once the whole
 * pass has walked in. `subUnitDataList` and `ChangePosition` move together: the reserves no longer
 * in the list are those whose slots are recorded.
 */
#include "battle/party/battle_sub_unit_manager.h"

#include "base/seq.h"
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/core/battle_units.h"
#include "battle/party/party_change.h"
#include "battle/unit/ally_unit_controller.h"
#include "battle/unit/unit_bundles.h"
#include "battle/unit/unit_loader.h"
#include "battle/unit/unit_manager.h"
#include "core/constants/common_const.h"
#include "engine/animation/tween.h"
#include "resource/resource_util.h"

namespace Lumo {
namespace {

using Kind = UnitLoader::BundleKind;

constexpr float kWalkInSeconds = 0.3f;

// Reserves enter in order, so only the leading entries of a saved list can be slots of this party.
std::vector<int> SoundPositions(std::vector<int> changePosition, const DeckData& deck) {
  // Pads with zeros or cuts to one entry per reserve, so an empty list means that none has
  // entered. With three reserves and a party of five, {2, 9, 1} becomes {2, 0, 0}: 9 is no slot,
  // and what follows it is dropped as well.
  changePosition.resize(deck.subUnits.size());
  const auto isSlot = [&](int position) { return position >= 1 && position <= seq::Size(deck.allyUnits); };
  std::fill(std::ranges::find_if_not(changePosition, isSlot), changePosition.end(), 0);
  return changePosition;
}

void Unload(const std::vector<std::string>& names, const std::vector<std::string>& stillUsed, Kind kind) {
  for (const std::string& name : names) {
    // A bundle can serve several units, so one that is still named by another user stays loaded.
    if (!seq::Contains(stillUsed, name)) AssetBundleLoader::Instance()->DestroySingleBundle(name, kind);
  }
}

}  // namespace

ui::Node SubUnitPanelController::Layout() {
  const auto icon = [this](int) {
    return ui::Stack({ui::Image().As(IconImages).Fitted(Fit::Cover).Hidden(),
                      ui::Solid(Color::Black().WithAlpha(0.65f)).As(IconMasks).Hidden()})
        .Size(44, 64)
        .Clip();
  };
  return ui::Row(ui::Repeat(3, icon)).Gap(4);
}

void SubUnitPanelController::Init(const SharedList<AllyUnitData>& subUnits, int usedCount) {
  nextChangeIndex = std::min(usedCount, seq::Size(IconMasks));
  for (int i = 0; i < seq::Size(IconImages); ++i) {
    // Each icon stays hidden until `ShowCardClip` has its picture; icons beyond the number of
    // reserves remain hidden.
    IconImages[i]->SetActive(false);
    IconMasks.at(i)->SetActive(i < nextChangeIndex);
    if (i < seq::Size(subUnits)) ShowCardClip(IconImages[i], subUnits[i]->cardImageName);
  }
}

void SubUnitPanelController::ReflectChangedUnit() {
  // Reserves past the last icon enter without a mark.
  if (nextChangeIndex < seq::Size(IconMasks)) IconMasks[nextChangeIndex++]->SetActive(true);
}

ui::Node BattleSubUnitManager::Layout() {
  return ui::Stack({ui::Stack().Named("SubUnitHolder").As(subUnitHolder).Position({})}).Position({});
}

void BattleSubUnitManager::Init(const Shared<DeckData>& deck, const SharedList<EnemyUnitData>& enemies,
                                std::vector<int> changePosition) {
  isReady = false;
  deckData = deck;
  enemyUnits = enemies;
  ChangePosition = SoundPositions(std::move(changePosition), *deck);
  const int usedCount = seq::Count(ChangePosition, [](int position) { return position > 0; });
  SubUnitPanel->Init(deck->subUnits, usedCount);
  // `SoundPositions` puts the used reserves first, so their count is also the index of the first
  // one still waiting.
  subUnitDataList.assign(deck->subUnits.begin() + usedCount, deck->subUnits.end());
  StartRoutine(Download());
}

// Only the files: a reserve's bundles are loaded when it enters.
Routine BattleSubUnitManager::Download() {
  const UnitBundles bundles = UnitBundles::Of(AsUnitData(subUnitDataList));
  // All downloads run side by side, and the loop below only waits until none of them is running.
  // With no reserves left there is nothing to wait for and `isReady` follows.
  std::vector<RoutineHandle> downloads;
  for (const auto* names : {&bundles.materials, &bundles.units, &bundles.skills}) {
    for (const std::string& name : *names) {
      downloads.push_back(
          StartRoutine(ResourceUtil::CheckInstallCo(CommonConst::GetAssetBundlePath(str::ToLower(name)))));
    }
  }
  co_await While(
      [&] { return seq::Any(downloads, [](const RoutineHandle& download) { return download.IsRunning(); }); });
  isReady = true;
}

SharedList<AllyUnitData> BattleSubUnitManager::RestoreFromSaveData(const DeckData& deck,
                                                                   const std::vector<int>& changePosition) {
  SharedList<AllyUnitData> party = deck.allyUnits;
  const std::vector<int> positions = SoundPositions(changePosition, deck);
  // A later reserve may have replaced an earlier one in the same slot. With {2, 2, 0} both are
  // written to `party.at(1)` in turn, and the second remains, as it did in the battle.
  for (size_t i = 0; i < positions.size() && positions[i] > 0; ++i) {
    deck.subUnits[i]->position = positions[i];
    party.at(positions[i] - 1) = deck.subUnits[i];
  }
  return party;
}

// Units that fall during a change, to a reflection or a counter-attack, join the one that is under way.
void BattleSubUnitManager::Change(const UnitList& deadUnitList) {
  if (!CanChange()) return;
  seq::Append(fallenUnitList, InSlotOrder(deadUnitList));
  // Only the first call starts the routine; later ones just add to the list that it is working
  // through.
  if (!std::exchange(isDuringChange, true)) StartRoutine(ChangeAll());
}

// These waits ignore the battle speed.
Routine BattleSubUnitManager::ChangeAll() {
  while (!fallenUnitList.empty()) {
    changeCompleteCount = 0;
    changedUnitList.clear();
    co_await Seconds(1.5f);
    // The list is emptied after the wait, so units that fell during those 1.5 s still belong to
    // this pass. Those that fall while it runs land in the fresh list and get another pass.
    for (const UnitRef& fallen : Fallen(std::exchange(fallenUnitList, {}))) {
      // Asked again for each unit, since the one before may have used the last reserve; `Replace`
      // needs a non-empty list.
      if (CanChange()) co_await Replace(fallen);
    }
    // Counts only units that were really created, so a failed creation cannot keep this waiting.
    co_await While([this] { return changeCompleteCount < seq::Size(changedUnitList); });
    AffectEnteredUnits();
    co_await Seconds(1);
  }
  isDuringChange = false;
}

Routine BattleSubUnitManager::Replace(UnitRef fallen) {
  // Slot and ground flag are read now because `Withdraw` destroys the fallen unit's object.
  const int index = battleManager->AllyUnitManager->GetUnitIndex(fallen);
  const bool isGround = fallen->isGroundStage;
  // The difference is the number of reserves already used. With three in the deck and two waiting,
  // it is 1, the index of the next entry to fill. This has to come before the list gets shorter.
  ChangePosition.at(deckData->subUnits.size() - subUnitDataList.size()) = index + 1;
  // Must finish before the loading below: `ReleaseResources` does not count the coming reserve as
  // a user, so a bundle shared with the fallen unit would be unloaded under it.
  co_await Withdraw(fallen);

  const Shared<AllyUnitData> record = subUnitDataList.front();
  const UnitBundles bundles = UnitBundles::Of({record});
  co_await UnitLoader::LoadBundles(bundles.materials, Kind::Material);
  co_await UnitLoader::LoadBundles(bundles.units, Kind::Unit);
  co_await UnitLoader::LoadBundles(bundles.skills, Kind::Skill);
  co_await battleManager->SkillPrefabSetup(record->specialAttacks);

  record->position = index + 1;
  const UnitRef unit = BattleUnits::Create(subUnitHolder, record, *battleManager);
  co_await Until([&] { return !unit || unit->isReady; });
  // Only now, so that the party never looks beaten while its last reserve is on the way.
  subUnitDataList.erase(subUnitDataList.begin());
  if (unit) Enter(unit, index, isGround);
}

Routine BattleSubUnitManager::Withdraw(UnitRef fallen) {
  const Vec3 offField = fallen->Position() + kOffField;
  // The holder goes to the same point, so the reserve that is created in it walks in from where
  // the fallen unit left.
  subUnitHolder->SetWorldPosition(offField);
  fallen.As<AllyUnitController>()->LeaveBattle();
  co_await Seconds(0.15f);
  Tweens::Move(fallen->Object(), offField, 0.5f);
  co_await Seconds(0.5f);
  // Comes before the destruction, as it still reads the unit's data and passes the unit to the
  // listeners.
  ReleaseResources(fallen);
  fallen->Object()->DestroyNow();
}

void BattleSubUnitManager::ReleaseResources(const UnitRef& fallen) {
  OnWithdrawn.Dispatch(*this, *fallen);
  // Bundles in use are those of the enemies and of the other allies; the fallen unit is left out,
  // or its own bundles would always count as used.
  UnitBundles used = UnitBundles::Of(AsUnitData(enemyUnits));
  for (const UnitRef& ally : battleManager->AllyUnitManager->GetUnitList(false)) {
    if (ally != fallen) used.Add({ally->unitData});
  }
  const UnitBundles own = UnitBundles::Of({fallen->unitData});
  Unload(own.units, used.units, Kind::Unit);
  Unload(own.materials, used.materials, Kind::Material);
  Unload(own.skills, used.skills, Kind::Skill);
}

void BattleSubUnitManager::Enter(const UnitRef& unit, int index, bool isGround) {
  const auto side = battleManager->AllyUnitManager;
  const auto slot = side->ParentObjects.at(index);
  unit->Object()->SetParent(slot, true);
  unit->SetShadow(isGround);
  BattleUnits::OnPlaceTaken.Dispatch(*side, unit, index);
  unit->SetPopupPoint(side->PopupPoint(index));
  side->AdjustSortingOrder();
  // Listed here, while the arrival is counted in the callback below; `ChangeAll` compares the two
  // to know when everybody has walked in.
  changedUnitList.push_back(unit);
  AttackUnitTurnManager::Instance()->AddAttackUnit(unit);
  SubUnitPanel->ReflectChangedUnit();

  unit->MoveFront(slot->WorldPosition(), kWalkInSeconds);
  CallAfter(kWalkInSeconds, Guard([this, unit, index] {
              ++changeCompleteCount;
              battleManager->skillManager->SkillPanelRenew(index, unit);
            }));
}

void BattleSubUnitManager::AffectEnteredUnits() {
  const SharedList<PassiveSkillData> leaderSkills = {
      deckData->leaderSkill, deckData->friend_ ? deckData->friend_->friendLeaderSkill : nullptr};
  // Each unit's own effects are loaded first, and only then does the group receive the passive
  // effects together.
  for (const UnitRef& unit : changedUnitList) {
    battleManager->loadMusicEffect({unit}, deckData->musicEffects);
    battleManager->ReloadSpecialAbilityEffect(unit);
    battleManager->reloadLeaderEffect({unit}, leaderSkills);
    battleManager->ReloadPassiveEffect(unit, false);
  }
  battleManager->ReceivePassiveEffect(changedUnitList, true);
  battleManager->AllUnitRefresh(true);
}

}  // namespace Lumo
