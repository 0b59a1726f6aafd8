// The world-boss battle's waves, its two sides, its enemy slots and its popups.
#include "base/format.h"
#include "base/seq.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/core/wave_number.h"
#include "battle/data/stage_data.h"
#include "battle/hud/boss_status_panel_controller.h"
#include "battle/hud/enemy_panels_controller.h"
#include "battle/hud/status_panel_controller.h"
#include "battle/mode/advent_battle_manager.h"
#include "battle/mode/battle_mode_common.h"
#include "battle/skill/skill_slot.h"
#include "engine/animation/tween.h"
#include "engine/routine/wait_marks.h"
#include "engine/ui/ui_text.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

// The waves.

void AdventWaveController::Init(const Ref<AdventBattleManager>& manager) {
  // The skill manager and the wave data are read through the manager at once, so both must be in
  // place before this call. The count goes back to zero before the first wave is asked for.
  adventBattleManager = manager;
  allyUnitManager = manager->AllyUnitManager;
  enemyUnitManager = manager->EnemyUnitManager;
  skillEnemyGroupController = manager->skillManager->skillEnemyGroupController;
  adventWaves = manager->AdventBattleData->adventWaves;
  currentWaveCount = 0;
  ProceedNextWave();
}

// IsLastWave() compares this size with currentWaveCount, which counts from one: with three waves
// the last is reached at 3, whose data stands at index 2.
int AdventWaveController::MaxWaveCount() const { return seq::Size(adventWaves); }

// The next wave comes two seconds after the last one fell, in real time.
void AdventWaveController::proceedNextWave() {
  // The name is copied out before the pause and captured by value, so the delayed call doesn't
  // depend on what currentWaveCount is by then.
  const std::string background = adventWaves.at(currentWaveCount - 1)->backgroundImageName;
  StartRoutine(WaitMarks::Pause("the two seconds before a labyrinth's wave", 2, false),
               Guard([this, background] { StartWave(background); }));
}

void AdventWaveController::StartWave(std::string backgroundImageName) {
  StartRoutine(BattleWaveController::proceedNextWave(adventBattleManager, std::move(backgroundImageName), 0));
}

void AdventWaveController::UpdateWaveCounter() {
  // WireScene() points both counters at the same text, so one plate shows the number in every
  // wave. A counter that was not wired is passed over.
  const Ref<UiText>& counter = IsLastWave() ? bossWaveCounterText : normalWaveCounterText;
  if (counter) counter->SetText(ToText(currentWaveCount));
}

void AdventWaveController::WaveCutinAnimePlay() {
  waveCurrentNumber->SetNum(currentWaveCount);
  waveMaxNumber->SetNum(MaxWaveCount());
  PlayBattleSe("se_advent_wave01");
  BattleWaveController::WaveCutinAnimePlay();
  HideLoadingScreenSoon();
}

void AdventWaveController::FinalWaveCutinAnimePlay() {
  PlayBattleSe("se_advent_wave02");
  BattleWaveController::FinalWaveCutinAnimePlay();
  HideLoadingScreenSoon();
}

void AdventWaveController::HideLoadingScreenSoon() const {
  // The cover is hidden half a second after the cut-in starts, not at once. Later waves do this
  // again, which only hides what is already hidden.
  if (const Ref<SceneObject> cover = adventBattleManager->LoadingScreen)
    Tweens::DelayedCall(0.5f, cover->Guard([cover] { cover->SetActive(false); }), true);
}

void AdventWaveController::enemySetting(int waveCnt) {
  // The lists are chosen before the routine that sets the enemies starts. The choice goes by
  // currentWaveCount, while waveCnt indexes the wave data directly, without the minus one used
  // elsewhere in this class.
  if (const auto group = skillEnemyGroupController.As<AdventSkillEnemyGroupController>()) group->ChooseSkillSlotList();
  StartRoutine(BattleWaveController::enemySetting(adventBattleManager, adventWaves.at(waveCnt)->enemyUnits));
}

void AdventWaveController::affectPassiveSkill() {
  BattleWaveController::affectPassiveSkill(allyUnitManager->GetUnitList(true));
}

void AdventWaveController::battleRestart() {
  AdventBattleManager& battle = *adventBattleManager;
  // With three waves, the first hides its enemies until appearUnits() shows them, the second takes
  // neither branch, and the third raises OnBossWaveReached, to which both the battle manager and
  // the enemy slot group listen.
  if (currentWaveCount == 1) {
    enemyUnitManager->HideAll();
    battle.StartEffectObject->SetActive(false);
    battle.BossStatusPanel()->BossInfoDisplay(false);
  } else if (IsLastWave()) {
    OnBossWaveReached();
  }
  // Up to here CurrentWaveData() still gives the wave before, even to the listeners of
  // OnBossWaveReached. It must be set before the next call, which reads isGround from it.
  currentWaveData = adventWaves.at(currentWaveCount - 1);
  BattleWaveController::battleRestart(Method(adventBattleManager, &AdventBattleManager::BattleRestart),
                                      currentWaveData->isGround, false);
}

// The first wave's enemies rise out of the opening effect, to a party that stands from the wave's cut-in on; later
// waves bring their enemies to a party that stays where it stood. Only the enemies appear. The boss's wave shows who
// the boss is.
Routine AdventWaveController::appearUnits(UnitList units, Callback<> afterAction) {
  AdventBattleManager& battle = *adventBattleManager;
  const bool isFirstWave = currentWaveCount == 1;
  if (isFirstWave) {
    battle.StartEffectObject->SetActive(true);
    co_await WaitMarks::Pause("the labyrinth's opening effect", 1);
    enemyUnitManager->ShowAll();
  }
  if (IsLastWave()) battle.BossStatusPanel()->BossInfoDisplay(true);
  // The base gets an empty callback, because afterAction has to wait until the first wave's
  // opening effect has been switched off below.
  co_await BattleWaveController::appearUnits(UnitsWhere(units, [](const UnitRef& unit) { return !unit->IsPlayer(); }),
                                             [] {});
  if (isFirstWave) {
    co_await WaitMarks::Pause("the labyrinth's opening effect", 1);
    battle.StartEffectObject->SetActive(false);
  }
  afterAction();
}

// The enemy side.

void AdventEnemyUnitManager::Init() {
  unitFormationSet.Init(UnitFormationJsonPath);
  RelocatableUnitManager::Init();
}

SharedList<UnitData> AdventEnemyUnitManager::BeforeFill(const SharedList<UnitData>& records, BattleManager& battle) {
  // The cast gives null in another kind of battle, and the methods below check for that. Clearing
  // bossUnit keeps the last wave's boss from deciding this wave before AfterFilled() has run.
  adventBattleManager = dynamic_cast<AdventBattleManager*>(&battle);
  bossUnit = nullptr;
  isReady = false;
  return records;
}

void AdventEnemyUnitManager::OnFilling(const SharedList<UnitData>& records) {
  // The first enemy's prefab name chooses the formation for the whole wave. The check for an empty
  // list is needed because front() must not be called on one.
  SetUnitPosition(records.empty() ? "" : records.front()->prefabName);
}

void AdventEnemyUnitManager::AfterFilled() {
  const bool isBossWave = adventBattleManager && adventBattleManager->AdventWaveController->IsLastWave();
  bossUnit = isBossWave ? GetUnit(BossUnitIndex, true) : nullptr;
}

// A last wave too short to hold its boss is fought as the others are, to its last enemy; else it would never end.
bool AdventEnemyUnitManager::CanContinueBattle() const {
  const bool isBossWave = adventBattleManager && adventBattleManager->AdventWaveController->IsLastWave();
  if (!isBossWave || !bossUnit) return RelocatableUnitManager::CanContinueBattle();
  // Only the boss counts here: once it falls the fight is over even if its three companions stand,
  // and while it lives the fight goes on without them.
  return bossUnit->isAlive;
}

void AdventEnemyUnitManager::SetStatusPanel(const UnitRef& unit, const Ref<StatusPanelController>& statusPanel) {
  const auto bossPanel = adventBattleManager ? adventBattleManager->BossStatusPanel() : nullptr;
  // The boss is recognised by being the very same data object as the panel's, not by equal
  // contents. Until the panel has been given its data, every unit gets the ordinary plate.
  const bool isBoss = bossPanel && bossPanel->BossUnitData() && bossPanel->BossUnitData().Get() == unit->unitData.Get();
  RelocatableUnitManager::SetStatusPanel(unit, isBoss ? Ref<StatusPanelController>(bossPanel) : statusPanel);
}

UnitList AdventEnemyUnitManager::GetUnitList(bool onlyAlive) const {
  UnitList units;
  // Walking the positions keeps the result in slot order and includes fallen units unless
  // onlyAlive is set. Empty slots are skipped, so an index in the result need not be a slot
  // number.
  for (int index = 0; index < GetPositionCount(); ++index) {
    const UnitRef unit = SlotUnit(index);
    if (unit && (!onlyAlive || unit->isAlive)) units.push_back(unit);
  }
  return units;
}

// The ally side: the four members and the helper in two rows.

void AdventAllyUnitManager::ChangeUnitPosition(int) {
  // Front and middle rows of two, and the third member behind; the boss fills the other half of the field.
  constexpr std::array<Vec3, 5> kPlaces = {{{-200, -185}, {-330, -275}, {-390, -95}, {-500, -185}, {-620, -275}}};
  // Places are given in slot order, so slot 0 goes to (-200, -185) and slot 4 to (-620, -275). The
  // smaller size bounds the loop, so fewer parents than places is fine.
  for (size_t slot = 0; slot < std::min(kPlaces.size(), ParentObjects.size()); ++slot)
    ParentObjects[slot]->SetWorldPosition(kPlaces[slot]);
  for (const UnitRef& unit : GetSlotUnits()) unit->SetPopupPoint(nullptr);
}

void AdventAllyUnitManager::AdjustSortingOrder() {
  SortUnits(std::array{15, 20, 10, 15, 20}, std::array{5, 2, 4, 1, 3});
}

// The enemies' slots.

// The boss's wave has three plates of its own, and the boss's panel as its fourth slot.
void AdventSkillEnemyGroupController::OnCreate() {
  SkillEnemyGroupController::OnCreate();
  // The base's list is kept here because ChooseSkillSlotList() later overwrites skillSlotList, and
  // the plates likewise.
  NormalWaveSkillSlotList = skillSlotList;
  normalWavePlates = plates->panels;
  // The boss's row starts hidden in the layout, so the search has to include inactive objects.
  bossWavePlates = BossWaveSkillSlotListRoot->GetComponentsInChildren<StatusPanelController>(true);
  if (const auto* battle = dynamic_cast<const AdventBattleManager*>(&*battleKind))
    bossWavePlates.push_back(battle->BossStatusPanel());
  // One slot is made for each plate: three from the row and the boss's panel make four, which puts
  // the panel at index 3, the same as BossUnitIndex.
  for (size_t i = 0; i < bossWavePlates.size(); ++i) BossWaveSkillSlotList.push_back(MakeShared<SkillSlot>());
}

void AdventSkillEnemyGroupController::ChooseSkillSlotList() {
  const bool isBossWave = waveController && waveController->IsLastWave();
  // Slots and plates are switched together so that an index means the same enemy in both. Without
  // a waveController the normal lists are used.
  skillSlotList = isBossWave ? BossWaveSkillSlotList : NormalWaveSkillSlotList;
  plates->panels = isBossWave ? bossWavePlates : normalWavePlates;
}

void AdventSkillEnemyGroupController::OnBossWaveReached() {
  NormalWaveSkillSlotListRoot->SetActive(false);
  BossWaveSkillSlotListRoot->SetActive(true);
  ChooseSkillSlotList();
  // The slots are set only after the choice, so that they are set from the boss's lists.
  SetSlots();
}

// The popups.

void AdventBattlePopupController::OpenRetirePopup(Callback<> action) {
  retireAction = std::move(action);
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitle, objRetire);
}

void AdventBattlePopupController::OnClickRetireYes() { Retire(true); }

void AdventBattlePopupController::OnClickRetireNo() { Retire(false); }

void AdventBattlePopupController::Retire(bool recordScore) {
  // The answer is stored before the action runs, so the action can read it through
  // DoRecordScore(). Both buttons retire; they differ only in this flag.
  doRecordScore = recordScore;
  CloseRetirePopup();
  if (retireAction) retireAction();
}

void AdventBattlePopupController::CloseRetirePopup() {
  if (IsRetirePopup()) objRetire->GetComponent<PopupInner>()->ClosePopup();
}

void AdventBattlePopupController::OpenTimeoutPopup(const std::string& message) {
  timeoutDescription->SetText(message);
  // The back key closes it as a popup, which leaves as its OK does.
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitleClose, objTimeout, "",
                                      Method(this, &AdventBattlePopupController::OnClickTimeoutOk));
}

void AdventBattlePopupController::OnClickTimeoutOk() {
  // The flag is raised before the popups are closed, since this method is also the popup's close
  // callback and may be entered again. The first call goes on to change the scene; a later one
  // returns here.
  if (std::exchange(isLeaving, true)) return;
  PlayBattleSe("battle_tap02");
  PopupManager::Instance()->CloseAllPopupViews();
  SceneLoader::Instance()->StartChangeScene(SceneName::WorldBossTop);
}

// A popup under a hidden parent does not count as open, even if its own object is active.
bool AdventBattlePopupController::IsRetirePopup() const { return objRetire && objRetire->IsActiveInHierarchy(); }

bool AdventBattlePopupController::IsTimeoutPopup() const { return objTimeout && objTimeout->IsActiveInHierarchy(); }

}  // namespace Lumo
