/*
 * Takes the battle from loading to each next attack and keeps its score. Init reads the battle's
 * record, loads what its fighters, backgrounds and songs need, places the party, starts the waves
 * and sets up the HUD; the order matters, since later steps use what earlier ones left.
 * BattleRestart opens a wave and leads through battleStart to GotoNextAttack, which goes on only
 * while NowState is Battle. damageScoreTotal runs on through the waves, and scorePanelController
 * points to the counter that shows it at the time.
 */
#include "battle/mode/advent_battle_manager.h"

#include "base/seq.h"
#include "battle/action/appear_actions.h"
#include "battle/ai/skill_graphs.h"
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/core/battle_units.h"
#include "battle/data/battle_parameters.h"
#include "battle/data/conversion.h"
#include "battle/hud/battle_counters.h"
#include "battle/hud/battle_switches.h"
#include "battle/hud/boss_status_panel_controller.h"
#include "battle/hud/pause_panel_controller.h"
#include "battle/mode/boss_battle_common.h"
#include "battle/mode/quest_battle_common.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/unit/unit_bundles.h"
#include "battle/voice/leader_voices.h"
#include "battle/voice/unit_voice_player.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/pref_store_key.h"
#include "screen/loading/loading_tips_prefab.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {
namespace {

constexpr const char* kTopScene = SceneName::WorldBossTop;

}  // namespace

// What it is.

AdventEnemyUnitManager& AdventBattleManager::Enemies() const { return *EnemyUnitManager.As<AdventEnemyUnitManager>(); }

bool AdventBattleManager::IsDuringTurnWaiting() const { return IsDuringAppearAction(*EnemyUnitManager); }

std::string AdventBattleManager::BossPrefabName() const {
  // Only the last wave is searched for the boss. The check for no waves must come first, as back()
  // on an empty list is undefined; without a boss the name is empty too.
  if (!AdventBattleData || AdventBattleData->adventWaves.empty()) return "";
  const auto boss = seq::Find(AdventBattleData->adventWaves.back()->enemyUnits,
                              [](const auto& enemy) { return enemy->EType == EnemyUnitData::EnemyType::Boss; });
  return boss ? boss->prefabName : "";
}

std::string AdventBattleManager::OmmitCutinSkillMsg() const { return Localize(OmmitCutinSkillMessage); }

// Without a helper, only the deck's leader skill counts.
void AdventBattleManager::ReloadLeaderEffect() {
  reloadLeaderEffect(AllyUnitManager->GetUnitList(true), LeaderSkills(*AdventBattleData->deck));
}

void AdventBattleManager::ReloadPassiveEffect(const UnitRef& userUnit, bool onlyPermanent) {
  BattleManager::ReloadPassiveEffect(userUnit, AllyUnitManager->GetUnitList(true), EnemyUnitManager->GetUnitList(true),
                                     onlyPermanent);
}

// The boss fills the field.
void AdventBattleManager::ModeSettingByEnemySize() {
  // No enemy is measured here: the mode is fixed, and both sides take the positions that belong to
  // the same mode number.
  mode = ModeType::UltraLarge;
  AllyUnitManager->ChangeUnitPosition(static_cast<int>(mode));
  EnemyUnitManager->ChangeUnitPosition(static_cast<int>(mode));
}

void AdventBattleManager::ConditionalSkillAction() {
  skillManager->IsNowConditionalSkill = true;
  // When no graph takes up the conditional skill, the normal attack starts instead, so the turn
  // still gets an action.
  if (!SkillGraphs::StartCheck(*Object(), SkillGraphs::kConditionalSkill)) NormalAttackStart();
}

void AdventBattleManager::NormalSkillAction() { StartAutoSkillCheck(*this); }

// The message of a turned-down finish answers the back key as its OK would.
void AdventBattleManager::OnClickBackButton() {
  // The order decides who answers: the timeout message first, then the retire popup, though only
  // during a pause, and otherwise the handling that battles share. One press reaches just one of
  // them.
  if (adventBattlePopup->IsTimeoutPopup()) return adventBattlePopup->OnClickTimeoutOk();
  if (pausePanelController->isPause && adventBattlePopup->IsRetirePopup()) return adventBattlePopup->CloseRetirePopup();
  AnswerBattleBackKey(*this);
}

// A retreat records the score so far only where the player asked for it.
bool AdventBattleManager::IsRecording() const { return !outcome.IsRetreat() || adventBattlePopup->DoRecordScore(); }

// Loading.

void AdventBattleManager::OnCreate() {
  BattleManager::OnCreate();
  WireScene();
  isOmmitCutinSkill = Preferences::GetInt(EnumName(PrefStoreKey::OptionAdventBattleSkillSkip), 0) ==
                      CommonConst::iOptionAdventBattleSkillSkipOn;
  ShowLoadingCover(*this);
  scorePanelController = normalScorePanelController;
}

Routine AdventBattleManager::Init() {
  WorldBossBattleDataId = AdventParameter::Instance()->wordBossBattleDataId;
  isLoading = true;
  if (WorldBossBattleDataId <= 0) {
    RefuseBattle(Localize("バトルを開始できませんでした。"));
  } else if (ReadBattleData()) {
    isLoading = false;
  }
  // A refused battle leaves AdventBattleData null, so the routine goes no further than this while
  // RefuseBattle sees to leaving; nothing below has to cope with a missing record.
  co_await Until([this] { return AdventBattleData != nullptr; });

  co_await LoadResources();
  co_await PlaceParty();
  co_await SongsLoaded();
  AllyUnitManager->AdjustSortingOrder();
  const Lumo::AdventBattleData& battle = *AdventBattleData;
  if (!battle.adventWaves.empty()) MusicSwitchManager::StartBgm(battle.adventWaves.front()->bgmCue);
  loadMusicEffect(AllyUnitManager->GetUnitList(true), battle.deck->musicEffects);
  if (battle.assistUpAtkRatio > 0) applyAssistPartyEffect();
  bossStatusPanel->Init(battle.adventWaves);
  AdventWaveController->Init(this);
  // The HUD comes last because InitHud hands the units of both sides to the turn manager, so the
  // first wave's enemies must be ready.
  co_await Until([this] { return EnemyUnitManager->isReady; });
  InitHud();
}

bool AdventBattleManager::ReadBattleData() {
  try {
    // A FormatError leaves AdventBattleData unassigned, and Init relies on that to stay at its
    // wait.
    AdventBattleData = Lumo::AdventBattleData::CreateFromServerData(
        Required(AdventParameter::Instance()->adventBattleData, "adventBattleData"));
    return true;
  } catch (const FormatError& error) {
    Debug::LogError(error.what());
    RefuseBattle(Localize("バトルを開始できませんでした。"));
    return false;
  }
}

void AdventBattleManager::RefuseBattle(const std::string& reason) {
  LoadingTips->LoadingDisplayOff();
  LeaveBossBattle(reason, kTopScene);
}

// Gathers the party, the helper and the enemies of each wave, so that later waves need no loading
// of their own: 5 allies and waves of 3, 3 and 1 give 12 units. LoadBundlesAhead and the battle
// both use it and so ask for the same fighters.
SharedList<UnitData> AdventBattleManager::AllFighters(const Lumo::AdventBattleData& battle) {
  SharedList<UnitData> units = AsUnitData(PartyAndFriend(*battle.deck));
  for (const auto& wave : battle.adventWaves) seq::Append(units, wave->enemyUnits);
  return units;
}

std::vector<std::string> AdventBattleManager::Backgrounds(const Lumo::AdventBattleData& battle,
                                                          std::vector<std::string> backgrounds) {
  for (const auto& wave : battle.adventWaves) UnitBundles::AddName(backgrounds, wave->backgroundImageName);
  return backgrounds;
}

// A record that cannot be read loads nothing ahead; the battle reports it.
void AdventBattleManager::LoadBundlesAhead(const AdventParameter& parameter) {
  // Builds a record of its own from the parameter and leaves the battle's members alone. Without
  // data there is nothing to load, and only a FormatError is swallowed.
  if (!parameter.adventBattleData) return;
  try {
    const auto battle = Lumo::AdventBattleData::CreateFromServerData(*parameter.adventBattleData);
    BattleLoading::LoadAhead(BattleLoading::KindsOf(AllFighters(*battle), BattleLoading::kIcons,
                                                    Backgrounds(*battle, {}), battle->isOmmitCutinSkillAnimation));
  } catch (const FormatError&) {
  }
}

Routine AdventBattleManager::LoadResources() {
  co_await readCueSheets(AllFighters(*AdventBattleData));
  co_await While([this] { return isLoading; });
  // The battle can switch the cut-ins off but not back on: if either the player's option, read in
  // OnCreate, or the battle's record asks for it, they are omitted.
  if (AdventBattleData->isOmmitCutinSkillAnimation) isOmmitCutinSkill = true;
  Enemies().Init();
  co_await Until([this] { return EnemyUnitManager->GetUnitCount() == 0; });
  setAssetBundleNames();
  co_await loadAssetBundle();
  // Only started here; Init waits for the songs after PlaceParty, so they load while the party is
  // being placed.
  StartLoadingSongs(PartyAndFriend(*AdventBattleData->deck));
}

void AdventBattleManager::setAssetBundleNames() {
  setAssetBundleNames(AllFighters(*AdventBattleData), loading.iconAssetBundleNames,
                      Backgrounds(*AdventBattleData, loading.backgroundAssetBundleNames));
}

// The helper stands after the last party member, and fights as one of them.
Routine AdventBattleManager::PlaceParty() {
  DeckData& deck = *AdventBattleData->deck;
  if (const auto helper = deck.FriendUnit()) {
    // Positions count from 1, so behind a party of 4 the helper takes position 5. The helper is
    // added to the deck's own list, which InitHud later gives to the skill manager; this must
    // therefore run only once for a deck, or the helper would be added again.
    helper->position = seq::Size(deck.allyUnits) + 1;
    deck.allyUnits.push_back(helper);
  }
  BattleUnits::Fill(*AllyUnitManager, AsUnitData(deck.allyUnits), *this);
  co_await Until([this] { return AllyUnitManager->isReady; });
}

void AdventBattleManager::applyAssistPartyEffect() {
  ApplyPermanentBonus(AllyUnitManager->GetUnitList(false), {"UP_ATK_RATIO"}, AdventBattleData->assistUpAtkRatio,
                      StateSource::AssistParty);
}

void AdventBattleManager::InitHud() {
  // The pause panel does not retire by itself here: it passes the retire action on to the popup,
  // which opens with it.
  pausePanelController->Init(
      this, Guard([this](Callback<> retire) { adventBattlePopup->OpenRetirePopup(std::move(retire)); }));
  pullDownMenuController->CalculateTweenPosition();
  skillManager->Init(AdventBattleData->deck->allyUnits);
  musicSwitchManager->SetFirstLock();
  AttackUnitTurnManager::Instance()->Init(AllyUnitManager->GetUnitList(false), EnemyUnitManager->GetUnitList(true));
}

// The fight.

void AdventBattleManager::BattleRestart() {
  // The turn manager is given the unit lists anew at each start, since a new wave brings other
  // enemies.
  AttackUnitTurnManager::Instance()->Init(AllyUnitManager->GetUnitList(true), EnemyUnitManager->GetUnitList(true));
  StartRoutine(battleStart(AdventWaveController->currentWaveCount == 1));
}

// The first wave enters the Battle state at once, but the recasts and the first attack wait until
// the leader's voice has ended; without a speaker there is no wait. Later waves pause for a second
// instead and leave the recasts alone. NowState must be Battle before GotoNextAttack, or no attack
// follows.
Routine AdventBattleManager::battleStart(bool isFirstWave) {
  if (isFirstWave) {
    const UnitRef speaker = PlayLeaderStartVoice(*AllyUnitManager, QuestWaveData::WaveType::Boss);
    NowState = SceneState::Battle;
    AttackUnitTurnManager::Instance()->Reset();
    co_await While([speaker] { return speaker && speaker->voicePlayer->isPlaying; });
    skillManager->skillPanelContainerController->RecastStart(true);
    skillManager->skillEnemyGroupController->RecastStart(true);
  } else {
    co_await Seconds(1);
    NowState = SceneState::Battle;
    AttackUnitTurnManager::Instance()->Reset();
  }
  GotoNextAttack(false);
}

// The boss's counter takes over the total.
void AdventBattleManager::OnBossWaveReached() {
  normalScorePanelController->SetActive(false);
  bossScorePanelController->SetActive(true);
  // The new counter starts at the total reached so far instead of counting up from nothing; from
  // here on updateDamageScore counts on this panel.
  bossScorePanelController->ReflectImmediately(damageScoreTotal);
  scorePanelController = bossScorePanelController;
}

void AdventBattleManager::GotoNextAttack(bool isReload) {
  // The score is brought up to date even when no attack follows, so the last blow of a wave is
  // counted too.
  updateDamageScore();
  if (NowState == SceneState::Battle && EnemyUnitManager->CanContinueBattle()) BattleManager::GotoNextAttack(isReload);
}

// Every enemy's lost HP counts, the beaten ones' too.
void AdventBattleManager::updateDamageScore() {
  UnitList units;
  for (int index = 0; index < EnemyUnitManager->GetPositionCount(); ++index)
    units.push_back(EnemyUnitManager->GetUnit(index, false));
  // The result is added to a running total, so it must hold only damage not yet counted: with a
  // total of 1200 and 300 new, the counter runs up to 1500. When nothing is new, the counter is
  // left alone.
  const int added = TakeDamageScore(units);
  if (added <= 0) return;
  damageScoreTotal = AddScore(damageScoreTotal, added);
  scorePanelController->CountUpDamageScore(damageScoreTotal);
}

}  // namespace Lumo
