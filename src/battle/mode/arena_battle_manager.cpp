/*
 * Takes an arena battle from its start parameter to the point where the fight can begin. Init
 * reads the battle record into ArenaBattleData, which nearly every later step reads, then awaits
 * the bundles, the placing of units and the songs in turn. PrepareFight puts the standing effects
 * on the placed units, and startBattle then runs as a routine of its own. An id or a record that
 * cannot be used ends in AbandonBattle before anything is loaded. LoadBundlesAhead goes through
 * the same record and the same name lists earlier, without a running battle.
 */
#include "battle/mode/arena_battle_manager.h"

#include "base/format.h"
#include "base/random.h"
#include "base/seq.h"
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/core/battle_wave_controller.h"
#include "battle/data/battle_parameters.h"
#include "battle/hud/battle_switches.h"
#include "battle/hud/pause_panel_controller.h"
#include "battle/mode/battle_mode_common.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/state/unit_state_factory.h"
#include "battle/unit/unit_bundles.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/pref_store_key.h"
#include "engine/render/device.h"
#include "engine/ui/ui_text.h"
#include "screen/loading/loading_tips_prefab.h"

namespace Lumo {

namespace {

using ArenaType = PvpStartParameter::ArenaType;

ArenaType CurrentArenaType() { return PvpStartParameter::Instance()->arenaType; }

// Null stands for a type whose battle id is not kept, LIMITED_ARENA among them, and StoreBattleId
// then writes nothing.
const char* StoredIdKey(ArenaType type) {
  if (type == ArenaType::ARENA) return ArenaBattleManager::PrefStoreBattleId;
  if (type == ArenaType::ARENA_EVENT) return ArenaBattleManager::PrefStoreChallengeCupBattleId;
  return nullptr;
}

// A state that no unit gave.
void AddSourcedState(GeneralUnitController& unit, const Shared<SkillEffectData>& effect, StateSource source) {
  // Create may give no state for an effect, in which case the unit is left as it was.
  if (const auto state = UnitStateFactory::Create(source, effect)) unit.condition.AddUnitState(state);
}

}  // namespace

// What it is.

ArenaUnitManager& ArenaBattleManager::Allies() const { return *AllyUnitManager.As<ArenaUnitManager>(); }
ArenaUnitManager& ArenaBattleManager::Rivals() const { return *EnemyUnitManager.As<ArenaUnitManager>(); }

SkillEffectData::TargetBattleType ArenaBattleManager::BattleType() const {
  using Target = SkillEffectData::TargetBattleType;
  // The default covers the regular arena and any type without a case of its own.
  switch (CurrentArenaType()) {
    case ArenaType::ARENA_EVENT:
      return Target::ChallengeCup;
    case ArenaType::LIMITED_ARENA:
      return Target::LimitedArena;
    default:
      return Target::BattleArena;
  }
}

std::string ArenaBattleManager::OmmitCutinSkillMsg() const {
  return Localize("闘技場奥義演出スキップ設定が有効になっています") + "\n" +
         Localize("変更する場合はオプションから変更できます");
}

// Only the player's side follows its leader: the rival's leader skill is read once, when the fight is prepared.
void ArenaBattleManager::ReloadLeaderEffect() {
  reloadLeaderEffect(AllyUnitManager->GetUnitList(true), {ArenaBattleData->playerDeck->leaderSkill});
}

void ArenaBattleManager::ConditionalSkillAction() {
  // Raised before the attack starts, so that whatever runs inside NormalAttackStart already sees
  // it.
  skillManager->IsNowConditionalSkill = true;
  NormalAttackStart();
}

void ArenaBattleManager::NormalSkillAction() { StartAutoSkillCheck(*this); }

void ArenaBattleManager::speedChangeReflect() {
  BattleManager::speedChangeReflect();
  // The sub unit's manager belongs to this class and not to the base, so its speed has to be
  // renewed here.
  AllySubUnitManager->UnitGameSpeedRenew();
}

void ArenaBattleManager::OnClickBackButton() { AnswerBattleBackKey(*this); }

// Loading.

void ArenaBattleManager::OnCreate() {
  BattleManager::OnCreate();
  // The skip is off until the option has been stored as 1. Init may still switch it on for a
  // single battle.
  isOmmitCutinSkill = Preferences::GetInt(PrefStoreKey::OptionArenaSkillSkip, 0) == 1;
  ShowLoadingCover(*this);
  isAutoMode = true;
}

void ArenaBattleManager::OnFirstFrame() {
  WriteTurnText();
  BattleManager::OnFirstFrame();
  // An even draw: a value below 0.5 names the player's side as the latest to have used a skill,
  // any other the rival's.
  LatestSkillActionSide = Random::Host().NextDouble() < 0.5 ? AllyUnitManager : EnemyUnitManager;
}

Routine ArenaBattleManager::Init() {
  const Ref<PvpStartParameter> parameter = PvpStartParameter::Instance();
  ArenaBattleDataId = parameter->PvpBattleDataId;
  isLoading = true;
  // Without a battle to fight there is nothing to load, and no way back but the dialog.
  if (ArenaBattleDataId <= 0) {
    LoadingTips->LoadingDisplayOff();
    AbandonBattle();
    co_return;
  }
  // Only a FormatError is handled here. It is logged, and the battle is given up in the same way
  // as one without an id.
  try {
    ArenaBattleData = Lumo::ArenaBattleData::CreateFromParameterData(*parameter);
  } catch (const FormatError& error) {
    Debug::LogError(error.what());
    LoadingTips->LoadingDisplayOff();
    AbandonBattle();
    co_return;
  }
  playerInfo = parameter->PvpPlayerInfo;
  rivalInfo = parameter->PvpOpponentInfo;
  // Needs the record just read, whose id it stores, and comes before the long loading so that a
  // battle cut off during it can already be found.
  StoreBattleId();
  isLoading = false;

  const Lumo::ArenaBattleData& battle = *ArenaBattleData;
  // The record can only add the skip. It never cancels the one that the player chose in the
  // options.
  if (battle.isOmmitCutinSkillAnimation) isOmmitCutinSkill = true;
  exAttackDamage = battle.exAttackDamage;
  // Without limited arena data this is false.
  isLimitedPassiveSkill = battle.limitedArena && battle.limitedArena->isLimitedPassiveSkill;
  ReadPicturesAhead(battle);
  // The loading cover stays until the versus screen shows: what the field draws under it goes to the window at several
  // shares a frame.
  const Device::Covered covered(Device::Get());
  // The covered object lives in the coroutine's frame, so it holds through all the waits below and
  // ends with Init. The order matters: units are built from loaded bundles, and PrepareFight reads
  // the unit lists that PlaceUnits fills.
  co_await LoadResources();
  co_await PlaceUnits();
  co_await SongsLoaded();
  PrepareFight();
  // Started and not awaited, so Init ends while the versus screen and the fight go on in their own
  // routine.
  StartRoutine(startBattle());
}

// The title closes on the server a battle whose id it finds here.
void ArenaBattleManager::StoreBattleId() {
  const char* key = StoredIdKey(CurrentArenaType());
  if (!key) return;
  Preferences::SetString(key, std::to_string(ArenaBattleData->arenaBattleDataId));
  // Saved at once, since a battle that is cut off may get no later chance to write it.
  Preferences::Save();
}

Routine ArenaBattleManager::LoadResources() {
  const Lumo::ArenaBattleData& battle = *ArenaBattleData;
  SharedList<UnitData> voices = AsUnitData(battle.playerDeck->allyUnits);
  seq::Append(voices, AsUnitData(battle.rivalDeck->allyUnits));
  // Only the first sub unit is taken, because ArenaAllySubUnitManager places no other.
  if (!battle.playerDeck->subUnits.empty()) voices.push_back(battle.playerDeck->subUnits.front());
  co_await readCueSheets(voices);

  // Units left from before are cleared first. The clearing may finish later than the call, so the
  // routine waits until all three sides count zero.
  AllyUnitManager->AllClear();
  EnemyUnitManager->AllClear();
  AllySubUnitManager->AllClear();
  co_await Until([this] {
    return AllyUnitManager->GetUnitCount() == 0 && EnemyUnitManager->GetUnitCount() == 0 &&
           AllySubUnitManager->GetUnitCount() == 0;
  });
  // Gathers the names that loadAssetBundle then loads, so it must come first.
  setAssetBundleNames();
  co_await loadAssetBundle();
  // Only begins the loading, for the player's party alone; Init waits for it with SongsLoaded
  // after the units are placed.
  StartLoadingSongs(battle.playerDeck->allyUnits);
}

// Both parties and the player's first sub unit.
SharedList<UnitData> ArenaBattleManager::BundleUnits(const Lumo::ArenaBattleData& battle) {
  SharedList<UnitData> units = AsUnitData(battle.playerDeck->allyUnits);
  seq::Append(units, AsUnitData(battle.rivalDeck->allyUnits));
  if (!battle.playerDeck->subUnits.empty()) units.push_back(battle.playerDeck->subUnits.front());
  return units;
}

// The list comes by value, so the caller's own stays unchanged and the extended copy is returned.
// LoadBundlesAhead passes an empty one.
std::vector<std::string> ArenaBattleManager::Backgrounds(const Lumo::ArenaBattleData& battle,
                                                         std::vector<std::string> backgrounds) {
  UnitBundles::AddName(backgrounds, battle.arenaStage->backgroundImgName);
  return backgrounds;
}

void ArenaBattleManager::setAssetBundleNames() {
  setAssetBundleNames(BundleUnits(*ArenaBattleData), loading.iconAssetBundleNames,
                      Backgrounds(*ArenaBattleData, loading.backgroundAssetBundleNames));
}

// A record that cannot be read loads nothing ahead; the battle reports it.
void ArenaBattleManager::LoadBundlesAhead(const PvpStartParameter& parameter) {
  if (parameter.PvpBattleDataId <= 0) return;
  try {
    const auto battle = Lumo::ArenaBattleData::CreateFromParameterData(parameter);
    // Built from the same BundleUnits and Backgrounds as the battle's own loading, so a change to
    // either list reaches both. The record read here is dropped afterwards, and Init reads its
    // own.
    BattleLoading::LoadAhead(BattleLoading::KindsOf(BundleUnits(*battle), BattleLoading::kIcons,
                                                    Backgrounds(*battle, {}), battle->isOmmitCutinSkillAnimation));
  } catch (const FormatError&) {
  }
}

Routine ArenaBattleManager::PlaceUnits() {
  const Lumo::ArenaBattleData& battle = *ArenaBattleData;
  ChangeBackground(battle.arenaStage->backgroundImgName);
  // Each side is filled in a frame of its own, which spreads the work of creating the units.
  Allies().InitUnits(AsUnitData(battle.playerDeck->allyUnits), *this, battle.playerFormationType);
  co_await NextFrame();
  Rivals().InitUnits(AsUnitData(battle.rivalDeck->allyUnits), *this, battle.rivalFormationType);
  co_await NextFrame();
  AllySubUnitManager->InitUnits(AsUnitData(battle.playerDeck->subUnits), *this);
  // Being filled is not yet being ready: PrepareFight may run only once all three sides report
  // ready and the background has loaded.
  co_await Until([this] {
    return AllyUnitManager->isReady && EnemyUnitManager->isReady && AllySubUnitManager->isReady &&
           loading.isBackgroundLoaded;
  });
}

void ArenaBattleManager::PrepareFight() {
  const Lumo::ArenaBattleData& battle = *ArenaBattleData;
  const UnitList party = AllyUnitManager->GetUnitList(false);
  const UnitList rivals = EnemyUnitManager->GetUnitList(false);
  skillManager->Init(battle.playerDeck->allyUnits);
  skillManager->skillEnemyGroupController->SetSlots();
  // All states from the field, music, limits, campaign, leaders and passive skills are added
  // before the refresh at the end, which then takes them in together.
  applyFieldEffect(party);
  applyFieldEffect(rivals);
  loadMusicEffect(AllyUnitManager->GetUnitList(true), battle.playerDeck->musicEffects);
  loadMusicEffect(EnemyUnitManager->GetUnitList(true), battle.rivalDeck->musicEffects);
  applyLimitedSkill(party);
  applyLimitedSkill(rivals);
  applyCampaign(party);
  // The limited arena can switch off leader skills, and does so for both sides at once. Without
  // limited arena data they apply.
  if (!battle.limitedArena || !battle.limitedArena->isLimitedLeaderSkill) {
    ReloadLeaderEffect();
    reloadLeaderEffect(EnemyUnitManager->GetUnitList(true), {battle.rivalDeck->leaderSkill});
  }
  // The second and third lists are the unit's own side and its opponents, so they change places
  // for the rivals. The sub unit below gets no opponents at all.
  ApplyPassiveSkills(party, party, rivals);
  ApplyPassiveSkills(rivals, rivals, party);
  const UnitList subUnit = AllySubUnitManager->GetUnitList(false);
  ApplyPassiveSkills(subUnit, subUnit, {});
  AllUnitRefresh(true);
  // The sub unit stands in neither party, so its condition is refreshed separately.
  for (const UnitRef& unit : subUnit) unit->condition.Refresh();
  pausePanelController->Init(this);
  pullDownMenuController->CalculateTweenPosition();
  exAttackButton->Init(AllySubUnitManager->GetSkillUnit(), AllySubUnitManager->GetSkillData());
  // Init leaves the button at None; this brings it to the status that the battle holds.
  exAttackButton->ChangePanel(exAttackStatus);
  ruleButtonl->Init(*this, battle.limitedArena);
  musicSwitchManager->SetFirstLock();
  AttackUnitTurnManager::Instance()->Init(party, rivals);
}

// A field effect spares the units that one of its own type's rules names.
void ArenaBattleManager::applyFieldEffect(const UnitList& units) {
  const auto& limited = ArenaBattleData->limitedArena;
  if (!limited) return;
  for (const UnitRef& unit : units) {
    for (const auto& effect : limited->fieldSkillEffects) {
      // Only rules of this effect's type count. A unit named by a rule for one type still receives
      // the effects of the others, and an effect without rules reaches everybody.
      const SharedList<InvalidFieldData> rules = seq::Where(
          limited->fieldInvalidSkills, [&](const auto& rule) { return rule->effectType == effect->effectType; });
      const AllyUnitData* ally = unit->AsAllyData();
      // A unit without ally data cannot be matched against the rules, so it always receives the
      // effect.
      if (!rules.empty() && ally && InvalidFieldData::IsTargetUnit(*ally, rules)) continue;
      AddSourcedState(*unit, effect, StateSource::FieldEffect);
    }
  }
}

// The campaign favours units of the player's side alone.
void ArenaBattleManager::applyCampaign(const UnitList& units) {
  const auto& campaign = ArenaBattleData->campaign;
  // An effect without a type gives no state, so the units need not be looked at.
  if (!campaign || campaign->skillEffect->effectType.empty()) return;
  for (const UnitRef& unit : units) {
    const AllyUnitData* ally = unit->AsAllyData();
    if (ally && campaign->IsTargetUnit(*ally)) AddSourcedState(*unit, campaign->skillEffect, StateSource::Campaign);
  }
}

void ArenaBattleManager::applyLimitedSkill(const UnitList& units) {
  const auto& limited = ArenaBattleData->limitedArena;
  if (!limited) return;
  for (const UnitRef& unit : units) {
    // Unlike the field effects, these have no exceptions: each unit of the given list gets each
    // effect, marked as coming from a passive skill.
    for (const auto& effect : limited->limitedSkillEffects) AddSourcedState(*unit, effect, StateSource::PassiveSkill);
  }
}

}  // namespace Lumo
