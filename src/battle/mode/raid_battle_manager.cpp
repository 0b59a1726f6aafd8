/*
 * Runs a raid battle from the server's record to the result scene. Init reads the record, loads,
 * places the units and sets the HP that earlier attempts left; startBattle then plays the
 * entrances and begins the first attack. Between actions GotoNextAttack takes a pending retreat or
 * brings the score up to date. Once the battle is decided KeepOutcome stores the finish, and
 * transitionToResultScene sends that same finish, so it must be stored first. NowState guards the
 * way out: TransitionAfterBattle does nothing until the state is Transition.
 */
#include "battle/mode/raid_battle_manager.h"

#include "api/answer.h"
#include "api/endpoints/raid_api.h"
#include "base/seq.h"
#include "battle/ai/skill_graphs.h"
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/core/battle_units.h"
#include "battle/core/battle_wave_controller.h"
#include "battle/core/wait_for_animation.h"
#include "battle/data/battle_parameters.h"
#include "battle/data/conversion.h"
#include "battle/effect/battle_damage_calculator.h"
#include "battle/hud/battle_counters.h"
#include "battle/hud/battle_switches.h"
#include "battle/hud/boss_status_panel_controller.h"
#include "battle/hud/enemy_panels_controller.h"
#include "battle/hud/pause_panel_controller.h"
#include "battle/mode/battle_mode_common.h"
#include "battle/mode/boss_battle_common.h"
#include "battle/mode/boss_kept_finishes.h"
#include "battle/party/battle_sub_unit_manager.h"
#include "battle/presentation/disappear_actions.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/unit/unit_bundles.h"
#include "battle/voice/leader_voices.h"
#include "battle/voice/unit_voice_player.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "engine/routine/wait_marks.h"
#include "engine/ui/ui_text.h"
#include "screen/loading/loading_tips_prefab.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/raid_transition_data.h"

namespace Lumo {
namespace {

constexpr const char* kTopScene = SceneName::RaidTop;

// The boss shows in its own panel, so its plate among the enemies' stays empty.
void HideBossPlate(const BattleSkillManager& skills, const GeneralUnitController& boss) {
  // The boss's index among the skill slots is also the index of its plate. The range test covers a
  // slot that is not in the list and a list of plates shorter than that of the slots.
  const SkillEnemyGroupController& group = *skills.skillEnemyGroupController;
  const int place = seq::IndexOf(group.skillSlotList, boss.skillSlot);
  const auto& plates = group.GetComponent<EnemyPanelsController>()->panels;
  if (place >= 0 && place < seq::Size(plates)) plates[place]->SetActive(false);
}

}  // namespace

// The battle: what it is.

RaidEnemyUnitManager& RaidBattleManager::Enemies() const { return *EnemyUnitManager.As<RaidEnemyUnitManager>(); }

// Gives null when the enemy manager is absent or of another type, so callers must test the result.
UnitRef RaidBattleManager::BossUnit() const {
  const auto enemies = EnemyUnitManager.As<RaidEnemyUnitManager>();
  return enemies ? enemies->BossUnit() : nullptr;
}

// A missing boss does not count as dead, so a finish built without one is reported as no defeat.
bool RaidBattleManager::IsBossDead() const {
  const UnitRef boss = BossUnit();
  return boss && boss->Hp() == 0;
}

bool RaidBattleManager::IsDuringTurnWaiting() const { return BattleSubUnitManager->isDuringChange; }

// Gives an empty name before the record is read and for a stage without a boss.
std::string RaidBattleManager::BossPrefabName() const {
  if (!RaidBattleData) return "";
  const auto boss = seq::Find(RaidBattleData->raidStage->enemyUnits,
                              [](const auto& enemy) { return enemy->EType == EnemyUnitData::EnemyType::Boss; });
  return boss ? boss->prefabName : "";
}

void RaidBattleManager::ReloadLeaderEffect() {
  reloadLeaderEffect(AllyUnitManager->GetUnitList(true), {RaidBattleData->deck->leaderSkill});
}

void RaidBattleManager::ReloadPassiveEffect(const UnitRef& userUnit, bool onlyPermanent) {
  BattleManager::ReloadPassiveEffect(userUnit, AllyUnitManager->GetUnitList(true), EnemyUnitManager->GetUnitList(true),
                                     onlyPermanent);
}

void RaidBattleManager::ConditionalSkillAction() {
  // The flag is set before the check, so that a skill graph started by it already finds it set. If
  // the check starts nothing, the turn goes on with a normal attack.
  skillManager->IsNowConditionalSkill = true;
  if (!SkillGraphs::StartCheck(*Object(), SkillGraphs::kConditionalSkill)) NormalAttackStart();
}

void RaidBattleManager::NormalSkillAction() { StartAutoSkillCheck(*this); }

void RaidBattleManager::OnClickBackButton() { AnswerBattleBackKey(*this); }

// Loading.

void RaidBattleManager::OnCreate() {
  BattleManager::OnCreate();
  ShowLoadingCover(*this);
}

void RaidBattleManager::OnFirstFrame() {
  WriteTurnText();
  BattleManager::OnFirstFrame();
}

Routine RaidBattleManager::Init() {
  const Ref<RaidParameter> parameter = RaidParameter::Instance();
  RaidBattleDataId = parameter->raidBattleDataId;
  isLoading = true;
  if (RaidBattleDataId <= 0) {
    RefuseBattle(Localize("バトルを開始できませんでした。"));
  } else if (ReadBattleData()) {
    isLoading = false;
  }
  // After a refusal the record stays null, so the routine is held here and nothing below touches a
  // battle that does not exist.
  co_await Until([this] { return RaidBattleData != nullptr; });

  // The Lumo:: prefix is needed because the member RaidBattleData hides the type of the same name
  // inside the class.
  const Lumo::RaidBattleData& battle = *RaidBattleData;
  damageCalculator->DamageUpRatio = battle.raidStage->damageUpRatio;
  co_await LoadResources();
  co_await PlaceUnits();
  co_await SongsLoaded();
  // Must follow PlaceUnits, which creates the units, and come before PrepareFight, which hands
  // them to the passive skills and the turn order. An enemy that starts beaten has to be at zero
  // HP by then.
  SetRemnantHp();
  PrepareFight();
  StartRoutine(startBattle());
}

// Without a battle to fight, the way out is the raid top.
bool RaidBattleManager::ReadBattleData() {
  try {
    // If the conversion throws, the assignment does not happen and the member stays null, which is
    // what keeps Init waiting.
    RaidBattleData = Lumo::RaidBattleData::CreateFromServerData(
        Required(RaidParameter::Instance()->raidBattleData, "raidBattleData"));
    return true;
  } catch (const FormatError& error) {
    Debug::LogError(error.what());
    RefuseBattle(Localize("バトルを開始できませんでした。"));
    return false;
  }
}

void RaidBattleManager::RefuseBattle(const std::string& reason) {
  LoadingTips->LoadingDisplayOff();
  LeaveBossBattle(reason, kTopScene);
}

Routine RaidBattleManager::LoadResources() {
  const Lumo::RaidBattleData& battle = *RaidBattleData;
  // The lists differ by purpose: voices cover the party, the reserves and the enemies, while songs
  // cover the party and the reserves.
  SharedList<UnitData> voices = AsUnitData(battle.deck->allyUnits);
  seq::Append(voices, battle.deck->subUnits);
  seq::Append(voices, battle.raidStage->enemyUnits);
  co_await readCueSheets(voices);
  co_await While([this] { return isLoading; });

  AllyUnitManager->AllClear();
  EnemyUnitManager->AllClear();
  // Waits until both sides are really empty, so that old units are not mixed with those PlaceUnits
  // adds.
  co_await Until([this] { return AllyUnitManager->GetUnitCount() == 0 && EnemyUnitManager->GetUnitCount() == 0; });
  setAssetBundleNames();
  co_await loadAssetBundle();
  SharedList<AllyUnitData> musicUnits = battle.deck->allyUnits;
  seq::Append(musicUnits, battle.deck->subUnits);
  StartLoadingSongs(musicUnits);
}

// The reserves load their own bundles.
SharedList<UnitData> RaidBattleManager::BundleUnits(const Lumo::RaidBattleData& battle) {
  SharedList<UnitData> units = AsUnitData(battle.deck->allyUnits);
  seq::Append(units, battle.raidStage->enemyUnits);
  return units;
}

// Takes the list by value and returns it with the stage's background added. The battle passes the
// names it already has, and loading ahead passes an empty list.
std::vector<std::string> RaidBattleManager::Backgrounds(const Lumo::RaidBattleData& battle,
                                                        std::vector<std::string> backgrounds) {
  UnitBundles::AddName(backgrounds, battle.raidStage->backgroundImgName);
  return backgrounds;
}

void RaidBattleManager::setAssetBundleNames() {
  setAssetBundleNames(BundleUnits(*RaidBattleData), loading.iconAssetBundleNames,
                      Backgrounds(*RaidBattleData, loading.backgroundAssetBundleNames));
}

// A record that cannot be read loads nothing ahead; the battle reports it.
void RaidBattleManager::LoadBundlesAhead(const RaidParameter& parameter) {
  if (!parameter.raidBattleData) return;
  try {
    // Reads the record into a local battle, so loading ahead leaves the state of a running battle
    // alone.
    const auto battle = Lumo::RaidBattleData::CreateFromServerData(*parameter.raidBattleData);
    BattleLoading::LoadAhead(
        BattleLoading::KindsOf(BundleUnits(*battle), BattleLoading::kIcons, Backgrounds(*battle, {}), false));
  } catch (const FormatError&) {
  }
}

Routine RaidBattleManager::PlaceUnits() {
  const Lumo::RaidBattleData& battle = *RaidBattleData;
  BattleSubUnitManager->Init(battle.deck, battle.raidStage->enemyUnits, {});
  ChangeBackground(battle.raidStage->backgroundImgName);
  BattleUnits::Fill(*AllyUnitManager, AsUnitData(battle.deck->allyUnits), *this);
  BattleUnits::Fill(*EnemyUnitManager, AsUnitData(battle.raidStage->enemyUnits), *this);
  // Filling the sides and changing the background finish later, each with its own flag; going on
  // before the four are set would use units or a picture not yet there.
  co_await Until([this] {
    return AllyUnitManager->isReady && EnemyUnitManager->isReady && BattleSubUnitManager->isReady &&
           loading.isBackgroundLoaded;
  });
}

// What earlier attempts left each enemy. One that starts beaten stays so, and takes no turn.
void RaidBattleManager::SetRemnantHp() {
  const RaidStageData& stage = *RaidBattleData->raidStage;
  for (int index = 0; index < seq::Size(stage.enemyUnits); ++index) {
    const auto& enemy = stage.enemyUnits[index];
    // Positions count from 1 and unit slots from 0, so position 3 is slot 2. The HP list follows
    // the order of stage.enemyUnits instead, hence index and not the position in the lookup below.
    const UnitRef unit = EnemyUnitManager->GetUnit(enemy->position - 1, true);
    // An enemy without a unit or an HP entry is skipped and keeps the HP it was placed with. For a
    // boss this also skips setting up its status panel.
    if (!unit || index >= seq::Size(stage.enemyRemnantHp)) continue;
    unit->SetRemainingHp(stage.enemyRemnantHp[index]);
    if (unit != BossUnit()) continue;
    bossStatusPanel->Init(enemy);
    bossStatusPanel->Reflect(*unit);
  }
}

void RaidBattleManager::PrepareFight() {
  const Lumo::RaidBattleData& battle = *RaidBattleData;
  MusicSwitchManager::StartBgm(battle.raidStage->bgmCue);
  const UnitList party = AllyUnitManager->GetUnitList(false);
  loadMusicEffect(AllyUnitManager->GetUnitList(true), battle.deck->musicEffects);
  ReloadLeaderEffect();
  // A ratio of 0 means no campaign, and no bonus is then applied.
  if (battle.raidStage->campaignUpRatio > 0) applyCampaignEffect(party);
  AllUnitRefresh(true);
  pausePanelController->Init(this);
  pullDownMenuController->CalculateTweenPosition();
  skillManager->Init(battle.deck->allyUnits);
  skillManager->skillEnemyGroupController->SetSlots();
  // Comes after SetSlots, since the plate is found through the slot list.
  if (const UnitRef boss = BossUnit(); boss && boss->skillSlot) HideBossPlate(*skillManager, *boss);
  const UnitList enemies = EnemyUnitManager->GetUnitList(true);
  // The two calls mirror each other: the units whose skills apply come first, then their own side,
  // then the opponents.
  ApplyPassiveSkills(party, party, enemies);
  ApplyPassiveSkills(enemies, enemies, party);
  musicSwitchManager->SetFirstLock();
  AttackUnitTurnManager::Instance()->Init(party, enemies);
}

void RaidBattleManager::applyCampaignEffect(const UnitList& units) {
  ApplyPermanentBonus(units, campaignEffectTypes, RaidBattleData->raidStage->campaignUpRatio, StateSource::Campaign);
}

// The fight.

Routine RaidBattleManager::startBattle() {
  const bool isGround = RaidBattleData->raidStage->isGround;
  ModeSettingByEnemySize();
  AllyUnitManager->AdjustSortingOrder();
  EnemyUnitManager->AdjustSortingOrder();
  AllyUnitManager->SetAllUnitShadow(isGround);
  EnemyUnitManager->SetAllUnitShadow(isGround);
  EnemyUnitManager->HideAll();
  // The banner is started and its handle kept, so that the cover can go and the party can appear
  // while it plays. It is awaited further down, before its out animation may begin.
  const RoutineHandle bannerIn = startAnimController->StartInAnim();
  PlayBattleSe("se_finalwave");
  co_await WaitMarks::Pause("the quarter second of the raid's banner", 0.25f);

  raidStartEffectObject->SetActive(false);
  LoadingScreen->SetActive(false);
  NowState = SceneState::Battle;
  AttackUnitTurnManager::Instance()->Reset();
  // Set before AppearUnits is called. If the units were there at once, the callback would clear
  // the flag first, and setting it afterwards would leave the wait below without an end.
  isPartyAppearing = true;
  AppearUnits(AllyUnitManager->GetUnitList(false), Guard([this] { isPartyAppearing = false; }));
  co_await bannerIn;
  co_await startAnimController->StartOutAnim();
  // The banner and the party's entrance run side by side, so both must have ended before the
  // enemies come in.
  co_await While([this] { return isPartyAppearing; });

  // The living enemies make their entrances, which the figures of some need before they can be seen.
  raidStartEffectObject->SetActive(true);
  co_await Seconds(1);
  EnemyUnitManager->ShowAll();
  AppearUnits(EnemyUnitManager->GetUnitList(true), [] {});
  co_await Seconds(2);
  raidStartEffectObject->SetActive(false);
  const UnitRef speaker = PlayLeaderStartVoice(*AllyUnitManager, QuestWaveData::WaveType::Boss);
  // A leader without a start line gives null, and the battle goes on at once.
  co_await While([speaker] { return speaker && speaker->voicePlayer->isPlaying; });
  skillManager->skillPanelContainerController->RecastStart(true);
  skillManager->skillEnemyGroupController->RecastStart(true);
  GotoNextAttack(false);
}

void RaidBattleManager::WriteTurnText() {
  // waveTurn counts from 0, so the first turn is written as 1. The text may be absent, and nothing
  // is written then.
  if (TurnText) TurnText->SetText(Format(RemainingTurnFormat, waveTurn + 1));
}

void RaidBattleManager::WaveTurnIncrement() {
  // The base call goes first because the text is made from the turn it advances.
  BattleManager::WaveTurnIncrement();
  WriteTurnText();
}

// A retreat that was asked for waits here until the action under way has ended, whose blow may fell the boss.
void RaidBattleManager::GotoNextAttack(bool isReload) {
  if (outcome.IsRetreatAsked()) return outcome.TakeRetreat();
  // The score is updated before the test of the state, so damage from the last action is counted
  // even when no further attack follows. A retreat returns earlier; KeepOutcome catches up on its
  // score.
  updateDamageScore();
  if (NowState == SceneState::Battle && EnemyUnitManager->CanContinueBattle()) BattleManager::GotoNextAttack(isReload);
}

// Only the boss's lost HP counts; what the minions lost goes to the server in the finish.
void RaidBattleManager::updateDamageScore() {
  const UnitRef boss = BossUnit();
  if (!boss) return;
  const int added = TakeDamageScore({boss});
  // KeepOutcome may ask again right after GotoNextAttack. With nothing new to add, the panel is
  // not made to count again.
  if (added <= 0) return;
  damageScoreTotal = AddScore(damageScoreTotal, added);
  scorePanelController->CountUpDamageScore(damageScoreTotal);
}

bool RaidBattleManager::CanStepIn(const UnitList& fallen) const {
  return CanSendReservesIn(*BattleSubUnitManager, fallen);
}

bool RaidBattleManager::StepIn(const UnitList& fallen) { return SendReservesIn(*BattleSubUnitManager, fallen); }

// The end.

// The boss is down, the party is, or the retreat is taken: the blow and its damage are kept at once.
void RaidBattleManager::KeepOutcome(const BattleDecision&) {
  // The score takes in the last blow before the finish is built, so that both describe the same
  // moment.
  updateDamageScore();
  KeepFinish();
}

void RaidBattleManager::EnemyAllDead() {
  NowState = SceneState::Result;
  outcome.battleEnd();
  StartRoutine(raidClear());
}

Routine RaidBattleManager::raidClear() {
  // The followers are brought down before the wait, so that it covers their disappearing as well
  // as the boss's. The voice and the victory motions come after the field is empty.
  DefeatFollowers(*EnemyUnitManager, BossUnit());
  co_await While([this] { return IsDuringDisappearAction(*EnemyUnitManager); });
  PlayLeaderWinVoice(*AllyUnitManager);
  PlayVictoryMotions(*AllyUnitManager);
  ResultWinAnim->SetActive(true);
  StartRoutine(transitionToResultScene(true));
}

void RaidBattleManager::AllyAllDead() {
  PlayLeaderLoseVoice(*AllyUnitManager);
  GameOver();
}

void RaidBattleManager::GameOver() {
  NowState = SceneState::Result;
  // gameOver, in lower case, is the routine that waits and shows the banner; this method sets the
  // state at once, without waiting for it.
  StartRoutine(gameOver());
}

Routine RaidBattleManager::gameOver() {
  // The battle is ended before the two-second pause, not after it.
  outcome.battleEnd();
  co_await Seconds(2);
  ResultLoseAnim->SetActive(true);
  StartRoutine(transitionToResultScene(false));
}

// Gives one entry for each enemy of the stage, in the stage's order, so the list stays aligned
// with the record. The damage is the HP at the start of this attempt less the HP now: 5000 at the
// start and 3200 now give 1800. An enemy without a unit or a starting value gets 0, which keeps
// the entries after it in place.
std::vector<int> RaidBattleManager::AddDamageList() const {
  const RaidStageData& stage = *RaidBattleData->raidStage;
  std::vector<int> damages;
  for (int index = 0; index < seq::Size(stage.enemyUnits); ++index) {
    const UnitRef unit = EnemyUnitManager->GetUnit(stage.enemyUnits[index]->position - 1, false);
    const bool isKnown = unit && index < seq::Size(stage.enemyRemnantHp);
    damages.push_back(isKnown ? stage.enemyRemnantHp[index] - unit->Hp() : 0);
  }
  return damages;
}

// The finish is kept from the moment the battle is decided until the server has it: one whose client is killed
// before it goes, or that meets a maintenance, a refusal or no answer, is sent again at the next start.
void RaidBattleManager::KeepFinish() {
  // The finish is a snapshot: transitionToResultScene sends these stored values and does not read
  // the units again.
  finish = {.raidBattleDataId = RaidBattleDataId,
            .addDamageList = AddDamageList(),
            .isDefeat = IsBossDead(),
            .cp = RaidParameter::Instance()->cp};
  if (!isRunningInEditor) BossKeptFinishes::Raid().Keep(finish);
}

Routine RaidBattleManager::transitionToResultScene(bool isWin) {
  StartRoutine(playJingle(isWin ? "jingle_battleresult_win" : "jingle_battleresult_lose", ""));
  // In the editor nothing is sent and the state stays Result, so TransitionAfterBattle does not
  // leave the scene.
  if (isRunningInEditor) co_return;

  raidResultParameter = nullptr;
  const auto answer = co_await Answer(RaidApi::FinishRaidBattle,
                                      Unowned([](const Errors& errors) { LogAndLeaveBossBattle(errors, kTopScene); }),
                                      finish.raidBattleDataId, finish.addDamageList, finish.isDefeat, finish.cp);
  // Comes before the test for a missing answer, because that test stops the routine and the kept
  // finish would then not be judged. What SettlesFinish does not accept stays kept for the next
  // start.
  if (SettlesFinish(answer)) BossKeptFinishes::Raid().Forget();
  if (!answer) co_await StopRoutine();
  const auto result = MakeShared<RaidResultTransitionData>();
  result->BattleData = answer->raidBattleData;
  result->achievementMissionTitleList = answer->achievementMissionTitleList;
  raidResultParameter = result;

  StartAutoTransAfterBattle();
  const Ref<Animator> banner = isWin ? ResultWinAnim : ResultLoseAnim;
  // From here the result record is set, so the banner can be let go without leading to a scene
  // with no data.
  ReleaseResultBanner(*banner);
  co_await WaitForAnimation(banner);
  NowState = SceneState::Transition;
}

void RaidBattleManager::StartAutoTransAfterBattle() {
  outcome.StartAutoTransCoroutine(CommonConst::AutoTransToResultWaitTime,
                                  Method(this, &RaidBattleManager::TransitionAfterBattle));
}

void RaidBattleManager::TransitionAfterBattle() {
  // The banner's tap and the timer can arrive while the banner still plays; the state test turns
  // them away until transitionToResultScene has finished. Wins and losses both go on to the same
  // result scene.
  if (NowState != SceneState::Transition) return;
  outcome.StopAutoTrans();
  ReleaseBattleSounds(true);
  SceneLoader::Instance()->StartChangeScene(SceneName::RaidResult, raidResultParameter);
}

}  // namespace Lumo
