/*
 * Starts a quest battle from the server's record and, if there is one, a local save, then runs the
 * start of each wave and writes new saves. Init is a strict sequence: save, record, resources,
 * allies, songs, enemies, HUD and turn order, with the subclasses' hooks called in between.
 * BattleSaveData is an empty save in a fresh battle, so the restoring steps run there too and find
 * nothing to do. BattleRestart takes over when a wave's units have appeared, and leads to the
 * first attack.
 */
#include "battle/mode/quest_battle_manager_base.h"

#include "api/answer.h"
#include "api/endpoints/quest_battle_data_api.h"
#include "api/server_time_utility.h"
#include "base/seq.h"
#include "battle/ai/skill_graphs.h"
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/core/battle_units.h"
#include "battle/data/battle_local_save_utility.h"
#include "battle/data/battle_parameters.h"
#include "battle/data/unit_data_editor_save_data.h"
#include "battle/hud/battle_switches.h"
#include "battle/hud/pause_panel_controller.h"
#include "battle/mode/battle_auto_lap_controller.h"
#include "battle/mode/quest_battle_common.h"
#include "battle/mode/quest_wave_controller.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/unit/unit_manager.h"
#include "battle/voice/leader_voices.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "engine/routine/wait_marks.h"
#include "screen/loading/loading_tips_prefab.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void QuestBattleManagerBase::OnCreate() {
  BattleManager::OnCreate();
  ShowLoadingCover(*this);
}

Routine QuestBattleManagerBase::Init() {
  // Comes first because InitBattleData asks IsResumed whether to write a pre-save.
  LoadSaveData();
  // The battle's own sounds need nothing from its record, so they are registered while it comes.
  StartRoutine(readCueSheets({}));
  co_await InitBattleData();
  ShowTreasureCount();
  co_await LoadResources();
  co_await InitAllies();
  // LoadResources only began loading the songs; the allies were built meanwhile, and the music
  // must wait for them here.
  co_await SongsLoaded();
  MusicSwitchManager::StartBgm(BattleData->questPart->questWaves.at(0)->bgmCue);
  co_await NextFrame();

  LoadMusicEffect();
  questWaveController->Init(this);
  // RestoreEnemies looks units up by slot, so it needs the wave's enemies in place.
  co_await Until([this] { return EnemyUnitManager->isReady; });
  RestoreEnemies();
  InitHud();
  AttackUnitTurnManager::Instance()->Init(AllyUnitManager->GetUnitList(false), EnemyUnitManager->GetUnitList(true));

  // The enemies' skills can be restored only once the wave has filled their slots.
  if (!BattleSaveData->isAfterContinue || !BattleSaveData->enemySkillGroup) co_return;
  co_await Until([this] { return questWaveController->IsEnemyReady(); });
  skillManager->RestoreFromSaveDataEnemy(*BattleSaveData->enemySkillGroup);
}

void QuestBattleManagerBase::LoadSaveData() {
  // Taking the save out of the shared parameter means it is used once, and a later battle doesn't
  // find it there.
  const auto save = std::exchange(QuestParameter::Instance()->questBattleSaveData, nullptr);
  // A save that is refused leaves BattleSaveData empty, and the battle starts afresh.
  if (!save || save->isPreSave || !CanResume(save->questType)) return;
  BattleSaveData = save;
  treasureCountBoxTypeMap = {{BoxType::Silver, save->treasureSilverCount},
                             {BoxType::Gold, save->treasureGoldCount},
                             {BoxType::Rainbow, save->treasureRainbowCount}};
  deathHistoryUnitIdList = save->deathHistoryUnitIds;
  // BattleRestart compares this with the server's count to find a continue whose answer was lost.
  continuesHeld = save->continueCount;
}

Routine QuestBattleManagerBase::InitBattleData() {
  const WaitMarks::Working working("the battle's record");
  BattleDataId = QuestParameter::Instance()->questBattleDataId;
  QuestType = QuestParameter::Instance()->questType;
  isLoading = true;
  if (BattleDataId > 0) {
    // Written before the request goes out. A resumed battle skips it, as it already has a full
    // save.
    if (!IsResumed()) BattleLocalSaveUtility::Instance()->PreSaveQuestBattleData(BattleDataId, QuestType, Is5on);
    const auto answer =
        co_await Answer(QuestBattleDataApi::GetQuestBattleData, BattleDataId, QuestType, &LogAndAbandonBattle);
    // LogAndAbandonBattle deals with the failure; stopping here keeps the lines below from reading
    // an answer that isn't there.
    if (!answer) co_await StopRoutine();
    continuesTaken = answer->continueCount;
    OnBattleData(ReadBattleRecord(answer->questBattleData));
  } else {
    AbandonBattle();
  }
  // OnBattleData clears isLoading for a battle that can start. With an id of 0, an unreadable
  // record or a battle already ended it stays set, so Init never gets to the steps that read
  // BattleData.
  co_await While([this] { return isLoading; });
}

void QuestBattleManagerBase::OnBattleData(const Shared<QuestBattleData>& data) {
  // Stored before the check, because battleStartFailure reads the battle's id from it.
  BattleData = data;
  if (!data) return;
  if (!data->CanStartBattle()) return battleStartFailure();
  isLoading = false;
}

void QuestBattleManagerBase::battleStartFailure() {
  // The server has ended this battle, so its interrupted-battle save can never be taken up. Kept, it would bring the
  // player back here from the title at every start.
  BattleLocalSaveUtility& saves = *BattleLocalSaveUtility::Instance();
  const Shared<QuestBattleSaveData> save = saves.GetQuestBattleData();
  // The ids are compared so that the save of some other battle is left alone.
  if (save && save->questBattleDataId == BattleData->questBattleDataId) saves.DeleteQuestSaveData();
  LoadingTips->LoadingDisplayOff();
  PopupManager::Instance()->OpenPopupOk(
      EnumPopupType::NoCloseButton,
      Localize("終了済みのバトルを開始しようとしました。\n\n"
               "アプリTOP>サポート>キャッシュ削除 を行っていただくことでクエストクリア報酬が反映されます。"),
      Localize("バトル開始の失敗"), [] { LumoShell::Instance()->RestartAppFromSplashScene(); });
}

Routine QuestBattleManagerBase::LoadResources() {
  co_await Until([this] { return loading.isReadySound; });
  EnemyUnitManager->AllClear();
  // The names must be gathered before loadAssetBundle. They include the friend, who may step in
  // later without another load.
  setAssetBundleNames();
  co_await loadAssetBundle();
  StartLoadingSongs(PartyAndFriend(*BattleData->deck));
}

void QuestBattleManagerBase::setAssetBundleNames() {
  setAssetBundleNames(AllFighters(*BattleData), loading.iconAssetBundleNames,
                      WithBackgrounds(loading.backgroundAssetBundleNames, *BattleData->questPart));
}

Routine QuestBattleManagerBase::InitAllies() {
  const WaitMarks::Working working("the allies");
  // The order matters: the deck is final before the slots are filled from it, and InitAddAllyUnit
  // waits for the units because a friend already in battle is looked up by slot.
  ReplaceUnitData();
  BattleUnits::Fill(*AllyUnitManager, AsUnitData(BattleData->deck->allyUnits), *this);
  co_await Until([this] { return AllyUnitManager->isReady; });
  co_await InitAddAllyUnit();
  AllyUnitManager->AdjustSortingOrder();
  // Allies are matched by their index in the save, unlike enemies, which carry a position. An
  // empty slot is passed over.
  for (int index = 0; index < seq::Size(BattleSaveData->allyUnits); ++index) {
    if (const UnitRef unit = AllyUnitManager->GetUnit(index, true))
      unit->RestoreFromSaveData(*BattleSaveData->allyUnits[index], *AllyUnitManager, *EnemyUnitManager);
  }
}

void QuestBattleManagerBase::RestoreEnemies() {
  for (const auto& record : BattleSaveData->enemyUnits) {
    // Saved positions count from 1: records for positions 1 and 3 restore slots 0 and 2 and leave
    // slot 1 as the wave made it.
    if (const UnitRef unit = EnemyUnitManager->GetUnit(record->position - 1, true))
      unit->RestoreFromSaveData(*record, *AllyUnitManager, *EnemyUnitManager);
  }
}

void QuestBattleManagerBase::InitHud() {
  const QuestBattleSaveData& save = *BattleSaveData;
  pausePanelController->Init(this);
  autoLapController->Init();
  pullDownMenuController->CalculateTweenPosition();
  skillManager->Init(BattleData->deck->allyUnits);
  // Restored on top of Init, which has just set the skills up from the deck.
  if (save.skillGroup) skillManager->RestoreFromSaveData(*save.skillGroup);
  // A save from wave 3 skips this, and so does one written by a continue in wave 1.
  if (save.waveCount <= 1 && !save.isAfterContinue) musicSwitchManager->SetFirstLock();
}

UnitList QuestBattleManagerBase::PartyUnits() const { return AllyUnitManager->GetUnitList(true); }

// PartyUnits is virtual, so in the ordinary quest a waiting friend is reached too. That is why
// InitAddAllyUnit has to come before this in Init.
void QuestBattleManagerBase::LoadMusicEffect() { loadMusicEffect(PartyUnits(), BattleData->deck->musicEffects); }

void QuestBattleManagerBase::ReloadLeaderEffect() { reloadLeaderEffect(PartyUnits(), LeaderSkills(*BattleData->deck)); }

void QuestBattleManagerBase::waveChangeInit() {
  AttackUnitTurnManager::Instance()->Init(AllyUnitManager->GetUnitList(true), EnemyUnitManager->GetUnitList(true));
}

void QuestBattleManagerBase::BattleRestart() {
  waveChangeInit();
  // With 1 continue held and 2 taken, the lost one is taken up here; with equal counts the wave
  // simply starts. Each pass takes up one continue.
  StartRoutine(continuesHeld < continuesTaken ? TakeUpLostContinue() : BattleStart());
}

Routine QuestBattleManagerBase::BattleStart() {
  // True for the first wave of a battle that wasn't resumed from a continue's save; only then are
  // the leader's voice and the first recasts started.
  const bool isOpening = questWaveController->currentWaveCount == 1 && !BattleSaveData->isAfterContinue;
  if (isOpening) {
    PlayLeaderStartVoice(*AllyUnitManager, questWaveController->CurrentWaveType());
  } else {
    co_await WaitMarks::Pause("the pause before a later wave's battle", 1);
  }
  NowState = SceneState::Battle;
  // Reset comes before GotoNextAttack, as it does after a continue.
  AttackUnitTurnManager::Instance()->Reset();
  if (isOpening) {
    co_await Seconds(1);
    skillManager->skillPanelContainerController->RecastStart(true);
    skillManager->skillEnemyGroupController->RecastStart(true);
  }
  GotoNextAttack(false);
}

void QuestBattleManagerBase::ConditionalSkillAction() {
  skillManager->IsNowConditionalSkill = true;
  // A false answer means that no conditional skill started, so the normal attack has to be started
  // here or the turn would stand still.
  if (!SkillGraphs::StartCheck(*Object(), SkillGraphs::kConditionalSkill)) NormalAttackStart();
}

void QuestBattleManagerBase::NormalSkillAction() { StartAutoSkillCheck(*this); }

void QuestBattleManagerBase::OnClickBackButton() { AnswerBattleBackKey(*this); }

// A retreat asked once the battle is won is too late.

void QuestBattleManagerBase::replaceUnitEditorSaveData() {
  const auto editor = UnitDataEditorSaveData::Load();
  if (!editor || !BattleData) return;
  editor->ReplaceAllyUnitData(BattleData->deck->allyUnits);
  const auto& waves = BattleData->questPart->questWaves;
  for (size_t w = 0; w < editor->WaveList.size() && w < waves.size(); ++w) {
    editor->ReplaceEnemyUnitData(waves[w]->enemyUnits, static_cast<int>(w));
  }
}

const QuestWaveData& QuestBattleManagerBase::CurrentWaveData() const { return questWaveController->CurrentWave(); }

std::string QuestBattleManagerBase::BossPrefabName() const {
  if (!BattleData) return "";
  // Only the last wave is searched. The name is empty before the record has come, and when that
  // wave has no boss.
  const auto boss = seq::Find(BattleData->questPart->questWaves.back()->enemyUnits,
                              [](const auto& enemy) { return enemy->EType == EnemyUnitData::EnemyType::Boss; });
  return boss ? boss->prefabName : "";
}

// The at() calls rely on the map holding all three box types, which both its initialiser and
// LoadSaveData provide.
void QuestBattleManagerBase::SaveBattleData(bool isAfterContinue) {
  const auto save = MakeShared<QuestBattleSaveData>(QuestBattleSaveData{
      .questBattleDataId = BattleDataId,
      .questType = QuestType,
      .waveCount = questWaveController->currentWaveCount,
      .turnCount = waveTurn,
      .treasureRainbowCount = treasureCountBoxTypeMap.at(BoxType::Rainbow),
      .treasureGoldCount = treasureCountBoxTypeMap.at(BoxType::Gold),
      .treasureSilverCount = treasureCountBoxTypeMap.at(BoxType::Silver),
      .skillGroup = skillManager->ConvertToSaveData(isAfterContinue),
      .enemySkillGroup = skillManager->ConvertToSaveDataEnemy(),
      .deathHistoryUnitIds = deathHistoryUnitIdList,
      .isAfterContinue = isAfterContinue,
      .saveTime = ToText(ServerTimeUtility::Now()),
      .continueCount = continuesHeld,
  });
  for (const UnitRef& unit : AllyUnitManager->GetUnitList(false))
    save->allyUnits.push_back(unit->AllySaveData(*AllyUnitManager, *EnemyUnitManager));
  // Each enemy's record and its position are added together, so the two lists stay in step.
  for (const UnitRef& unit : EnemyUnitManager->GetUnitList(false)) {
    save->enemyUnits.push_back(unit->EnemySaveData(*AllyUnitManager, *EnemyUnitManager));
    save->aliveEnemyPositionList.push_back(unit->unitData->position);
  }
  // The subclass adds the friend's or the reserves' position, so this must come before the save is
  // handed over.
  AddToSave(*save);
  BattleLocalSaveUtility::Instance()->SaveQuestBattleData(save);
}

}  // namespace Lumo
