/*
 * Runs the debug window: it works out the battle's mode, writes a header for it and fills one
 * content area with a page of items. A page starts with BeginPage, which hides and clears the
 * content and marks the sender's button; then items are made from catalogue templates and filled
 * by their own Init, and showContent reveals them once they are in place. nowDisplayUnitTarget
 * remembers which unit page is open, so that the state tools can have it rebuilt.
 */
#include "battle/debug/debug_window_controller.h"

#include "base/format.h"
#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_wave_controller.h"
#include "battle/debug/battle_debug_manager.h"
#include "battle/debug/debug_items.h"
#include "battle/debug/debug_unit_state_tools.h"
#include "battle/mode/advent_battle_manager.h"
#include "battle/mode/arena_battle_manager.h"
#include "battle/mode/hexa_quest_battle_manager.h"
#include "battle/mode/quest_battle_manager.h"
#include "battle/mode/raid_battle_manager.h"
#include "battle/skill/skill_slot.h"
#include "battle/skill/special_attack.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "core/debug.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_text.h"

namespace Lumo {
namespace {

// Each path is paired by hand with the component type asked for through ItemOf, so a template and
// its controller class must be changed together.
constexpr char kUnitInfoItem[] = "Prefabs/Battle/Debug/UnitInfoItem";
constexpr char kAllyInfoItem[] = "Prefabs/Battle/Debug/AllyInfoItem";
constexpr char kEnemyInfoItem[] = "Prefabs/Battle/Debug/EnemyInfoItem";
constexpr char kSkillDataItem[] = "Prefabs/Battle/Debug/SkillDataItem";
constexpr char kConditionalSkillDataItem[] = "Prefabs/Battle/Debug/ConditionalSkillDataItem";
constexpr char kExAttackDataItem[] = "Prefabs/Battle/Debug/ExAttackDataItem";
constexpr char kDamageTakenItem[] = "Prefabs/Battle/Debug/DamageTakenItem";
constexpr char kDamageAddedItem[] = "Prefabs/Battle/Debug/DamageAddedItem";
constexpr char kUnitStateItem[] = "Prefabs/Battle/Debug/UnitStateItem";
constexpr char kAddUnitStateItem[] = "Prefabs/Battle/Debug/AddUnitStateItem";
constexpr char kAddTargetNumUnitStateItem[] = "Prefabs/Battle/Debug/AddTargetNumUnitStateItem";
constexpr char kLogItem[] = "Prefabs/Battle/Debug/LogItem";
constexpr char kOptionItem[] = "Prefabs/Battle/Debug/OptionItem";
constexpr char kAddStateAllItem[] = "Prefabs/Battle/Debug/AddStateAllItem";
constexpr char kRemoveMusicEffectItem[] = "Prefabs/Battle/Debug/RemoveMusicEffectItem";
constexpr char kRemoveSpecialAbilityItem[] = "Prefabs/Battle/Debug/RemoveSpecialAbilityItem";

template <class Item>
Ref<Item> ItemOf(const Ref<SceneObject>& object) {
  return object->GetComponent<Item>();
}

}  // namespace

void DebugFunctionButtonController::Init(ClickAction onClick) {
  clickAction = std::move(onClick);
  button = Object()->GetComponent<UiButton>();
  if (button) {
    // Init can run again on the same button, as BindUnitButtons does for each battle. Without the
    // Clear the old handlers would stay, and one click would build the page several times.
    button->onClick.Clear();
    button->onClick.Add(Guard([this] { clickAction(Object()); }));
  }
  Invalidate();
}

void DebugFunctionButtonController::SetLit(bool isLit) {
  if (const Ref<SceneObject> outline = Object()->FindDescendant("Outline")) outline->SetActive(isLit);
}

void DebugUnitButtonController::Init(const UnitRef& unit, ClickAction onClick) {
  Unit = unit;
  // A unit destroyed since (a later wave, the friend's swap) leaves the button as one without a unit.
  DebugFunctionButtonController::Init(Guard([this, onClick](const Ref<SceneObject>& sender) {
    if (Unit) onClick(sender);
  }));
  // button is looked up by the base Init, so this has to follow it. A null unit makes the button
  // unclickable from the start, while the test inside the action covers a unit lost later.
  if (button) button->interactable = static_cast<bool>(Unit);
}

void DebugWindowController::init(BattleManager& battle) {
  battleManager = &battle;
  // The first cast that fits decides the mode, so a class derived from another one listed here has
  // to be tested before its base. battleType then tells PutBattleInfo which reference cast to use;
  // a cast to the wrong class would throw std::bad_cast.
  if (dynamic_cast<QuestBattleManager*>(&battle)) {
    battleType = BattleType::QuestBattle;
  } else if (dynamic_cast<ArenaBattleManager*>(&battle)) {
    battleType = BattleType::ArenaBattle;
  } else if (dynamic_cast<RaidBattleManager*>(&battle)) {
    battleType = BattleType::RaidBattle;
  } else if (dynamic_cast<AdventBattleManager*>(&battle)) {
    battleType = BattleType::AdventBattle;
  } else if (dynamic_cast<HexaQuestBattleManager*>(&battle)) {
    battleType = BattleType::HexaQuestBattle;
  } else {
    battleType = BattleType::Unknown;
  }
  Object()->SetActive(true);
  PutBattleInfo();
  ClearContent();
  BindUnitButtons();
}

void DebugWindowController::BindUnitButtons() {
  const auto show = Method(this, &DebugWindowController::DisplayUnitInfo);
  for (int i = 0; i < kSlotsPerSide; ++i) {
    AllyUnitButtons.at(i)->Init(battleManager->AllyUnitManager->GetUnit(i, true), show);
    EnemyUnitButtons.at(i)->Init(battleManager->EnemyUnitManager->GetUnit(i, true), show);
  }
  const auto arena = dynamic_cast<ArenaBattleManager*>(battleManager.Get());
  ExAttackUnitButton->Object()->SetActive(arena != nullptr);
  // Bound only when the sub unit manager exists. AddUnitItems builds on this: it uses that manager
  // without a test when the page was opened from this button.
  if (arena && arena->AllySubUnitManager) ExAttackUnitButton->Init(arena->AllySubUnitManager->GetUnit(0, true), show);
  logListButton->Init(Method(this, &DebugWindowController::DisplayLogList));
  optionButton->Init(Method(this, &DebugWindowController::DispOptionConsole));
  toolButton->Init(Method(this, &DebugWindowController::DispToolConsole));
}

// Appends to header and sets the whole text again, so the pairs pile up until PutBattleInfo clears
// header. Two spaces at the end part one pair from the next.
void DebugWindowController::addBattleInfo(const std::string& infoName, const std::string& infoValue) {
  header += Format("<color=lightblue>{0}: </color>{1}  ", infoName, infoValue);
  battleInfo->SetText(header);
}

void DebugWindowController::PutBattleInfo() {
  header.clear();
  battleInfo->SetText(header);
  switch (battleType) {
    case BattleType::QuestBattle:
    case BattleType::HexaQuestBattle: {
      const auto& quest = dynamic_cast<QuestBattleManagerBase&>(*battleManager);
      addBattleInfo("questBattleDataId", quest.BattleDataId);
      if (quest.BattleData) {
        addBattleInfo("questSceneMstId", quest.BattleData->questPart->questSceneId);
        addBattleInfo("partNum", quest.BattleData->questPart->partNo);
        addBattleInfo("backgroundName", quest.CurrentWaveData().backgroundImageName);
      }
      addBattleInfo("bossPrefab", quest.BossPrefabName());
      break;
    }
    case BattleType::ArenaBattle: {
      const auto& arena = dynamic_cast<ArenaBattleManager&>(*battleManager);
      addBattleInfo("pvpBattleDataId", arena.battleData->arenaBattleDataId);
      addBattleInfo("backgroundName",
                    arena.battleData->arenaStage ? arena.battleData->arenaStage->backgroundImgName : "");
      break;
    }
    case BattleType::RaidBattle: {
      const auto& raid = dynamic_cast<RaidBattleManager&>(*battleManager);
      addBattleInfo("raidBattleDataId", raid.RaidBattleDataId);
      const bool hasStage = raid.RaidBattleData && raid.RaidBattleData->raidStage;
      addBattleInfo("backgroundName", hasStage ? raid.RaidBattleData->raidStage->backgroundImgName : "");
      addBattleInfo("bossPrefab", raid.BossPrefabName());
      break;
    }
    case BattleType::AdventBattle: {
      const auto& advent = dynamic_cast<AdventBattleManager&>(*battleManager);
      addBattleInfo("worldBossBattleDataId", advent.WorldBossBattleDataId);
      // currentWaveCount is counted from 1, so wave 1 gives index 0. A count of 0 or a missing
      // controller gives -1, which hasWave turns into an empty background name, as it does an
      // index past the last wave.
      const int index = advent.AdventWaveController ? advent.AdventWaveController->currentWaveCount - 1 : -1;
      const bool hasWave =
          advent.AdventBattleData && index >= 0 && index < seq::Size(advent.AdventBattleData->adventWaves);
      addBattleInfo("backgroundName",
                    hasWave ? advent.AdventBattleData->adventWaves.at(index)->backgroundImageName : "");
      addBattleInfo("bossPrefab", advent.BossPrefabName());
      break;
    }
    case BattleType::Unknown:
      break;
  }
}

// Every button is set back before the sender's is activated, so the earlier page's button need not
// be known.
void DebugWindowController::ActivateFunctionButton(const Ref<SceneObject>& button) {
  for (const auto& unitButton : AllyUnitButtons) unitButton->Invalidate();
  for (const auto& unitButton : EnemyUnitButtons) unitButton->Invalidate();
  ExAttackUnitButton->Invalidate();
  for (const auto& function : {logListButton, optionButton, toolButton}) function->Invalidate();
  if (const auto lit = button->GetComponent<DebugFunctionButtonController>()) lit->Activate();
}

// Also forgets the shown unit, so that RefreshUnitInfo does nothing while another kind of page is
// open. itemCount drops to 0 at once, although the destroyed children still belong to content
// until the frame ends.
void DebugWindowController::ClearContent() {
  for (const auto& child : content->Children()) child->Destroy();
  itemCount = 0;
  nowDisplayUnitTarget = nullptr;
}

Ref<SceneObject> DebugWindowController::addItemObjectToContent(const ui::Node& itemTemplate) {
  ui::Node copy = itemTemplate;
  const Ref<SceneObject> item = Instantiate(copy.Scale(1), content);
  // Counts each item because showContent compares the number with content's children; an item
  // added some other way could let the page appear too early.
  ++itemCount;
  return item;
}

Ref<SceneObject> DebugWindowController::addItemObjectToContent(const std::string& path) {
  return addItemObjectToContent(Catalogue::Get().Template(path));
}

// Hiding comes first so that a half-built page is not seen. Only showContent turns content on
// again, so every page must end by starting it.
void DebugWindowController::BeginPage(const Ref<SceneObject>& sender) {
  content->SetActive(false);
  ClearContent();
  ActivateFunctionButton(sender);
}

// The cleared items leave only at the end of the frame, so the count of children is waited for.
Routine DebugWindowController::showContent() {
  if (itemCount > 0) {
    // This wait comes before the count is checked, so that the cleared items are gone; otherwise
    // 12 old children would satisfy a page of 5 items at once. itemCount is read anew on each pass
    // and so follows a page begun in the meantime.
    co_await NextFrame();
    while (static_cast<int>(content->Children().size()) < itemCount) co_await NextFrame();
  }
  // An empty page skips the waiting and leaves the scroll position alone; any other, a rebuilt one
  // too, starts from position 1.
  if (itemCount > 0) scrollRect->SetVerticalPosition(1);
  content->SetActive(true);
}

void DebugWindowController::RefreshUnitInfo() {
  if (nowDisplayUnitTarget) DisplayUnitInfo(nowDisplayUnitTarget);
}

void DebugWindowController::DisplayUnitInfo(const Ref<SceneObject>& sender) {
  const Ref<SceneObject> target = sender;  // a rebuild passes nowDisplayUnitTarget, which the page clears
  const auto button = target->GetComponent<DebugUnitButtonController>();
  // Checked before BeginPage, so a sender without a unit leaves the current page as it is.
  if (!button || !button->Unit) return;
  BeginPage(target);
  // Must come after BeginPage, whose ClearContent sets it to null.
  nowDisplayUnitTarget = target;
  AddUnitItems(target, button->Unit);
  StartRoutine(showContent());
}

// The order of the calls is the order of the items: unit data, side data, the parts that debug
// options switch on, and last the merged states, which need no option.
void DebugWindowController::AddUnitItems(const Ref<SceneObject>& sender, const UnitRef& unit) {
  const auto debug = BattleDebugManager::Instance();
  ItemOf<DebugUnitInfoItemController>(addItemObjectToContent(kUnitInfoItem))->Init(unit);
  if (const AllyUnitData* ally = unit->AsAllyData()) {
    displayAllyInfo(*ally);
  } else if (const EnemyUnitData* enemy = unit->AsEnemyData()) {
    displayEnemyInfo(*enemy);
  }
  if (debug->IsOptionValid("DISPLAY_ADD_UNIT_STATE")) {
    const bool byTargets = debug->GetOptionChoiceValue("DISPLAY_ADD_UNIT_STATE") == 1;
    const auto item = addItemObjectToContent(byTargets ? kAddTargetNumUnitStateItem : kAddUnitStateItem);
    // Both templates are reached through the base class; its virtual list methods make the variant
    // by target count offer other entries.
    ItemOf<DebugAddUnitStateController>(item)->Init(*this, unit);
  }
  if (debug->IsOptionValid("DISPLAY_SKILL_DATA")) {
    // Decided by the button, not by the unit: from this one only the sub unit's special attack is
    // listed, and skill slots and action conditions are passed over.
    if (sender == ExAttackUnitButton->Object()) {
      const auto& arena = dynamic_cast<ArenaBattleManager&>(*battleManager);
      if (const auto skill = arena.AllySubUnitManager->GetSpecialAttack()) displayExAttackData(*skill);
    } else {
      // The ally that the friend replaced has no slot left, and an enemy may have none.
      if (unit->skillSlot) {
        for (const auto& slot : unit->skillSlot->SlotList) {
          if (slot && slot->skillData) displaySkillData(*slot);
        }
      }
      for (const auto& condition : unit->actionConditionList) displayConditionalSkillData(*condition);
    }
  }
  if (debug->IsOptionValid("DISPLAY_DAMAGE_TAKEN")) displayDamageTaken(unit);
  if (debug->IsOptionValid("DISPLAY_DAMAGE_ADDED")) displayDamageAdded(unit);
  for (const auto& state : unit->condition.mergedStateList) displayUnitState(*state);
}

void DebugWindowController::displayAllyInfo(const AllyUnitData& record) {
  ItemOf<DebugAllyInfoItemController>(addItemObjectToContent(kAllyInfoItem))->Init(record);
}

void DebugWindowController::displayEnemyInfo(const EnemyUnitData& record) {
  ItemOf<DebugEnemyInfoItemController>(addItemObjectToContent(kEnemyInfoItem))->Init(record);
}

void DebugWindowController::displaySkillData(const SkillUseController& skill) {
  ItemOf<DebugSkillDataItemController>(addItemObjectToContent(kSkillDataItem))->Init(skill);
}

void DebugWindowController::displayConditionalSkillData(const EnemyActionConditionData& condition) {
  ItemOf<DebugConditionalSkillDataItemController>(addItemObjectToContent(kConditionalSkillDataItem))->Init(condition);
}

void DebugWindowController::displayExAttackData(const SpecialAttack& skill) {
  ItemOf<DebugExAttackDataItemController>(addItemObjectToContent(kExAttackDataItem))
      ->Init(skill, dynamic_cast<ArenaBattleManager&>(*battleManager));
}

void DebugWindowController::displayDamageTaken(const UnitRef& unit) {
  ItemOf<DebugDamageTakenItemController>(addItemObjectToContent(kDamageTakenItem))->Init(unit);
}

void DebugWindowController::displayDamageAdded(const UnitRef& unit) {
  ItemOf<DebugDamageAddedItemController>(addItemObjectToContent(kDamageAddedItem))->Init(unit);
}

void DebugWindowController::displayUnitState(const UnitState& state) {
  ItemOf<DebugUnitStateItemController>(addItemObjectToContent(kUnitStateItem))->Init(state);
}

void DebugWindowController::DisplayLogList(const Ref<SceneObject>& sender) {
  BeginPage(sender);
  const auto& log = BattleDebugManager::Instance()->DebugLogList();
  // Goes backwards, so the last record of the log comes first on the page. Records logged later
  // appear only when the page is opened again.
  for (auto record = log.rbegin(); record != log.rend(); ++record) {
    ItemOf<DebugLogItemController>(addItemObjectToContent(kLogItem))->Init(*record);
  }
  StartRoutine(showContent());
}

void DebugWindowController::DispOptionConsole(const Ref<SceneObject>& sender) {
  BeginPage(sender);
  // A reference to the polymorphic object makes typeid below give its actual class rather than
  // BattleManager.
  const BattleManager& battle = *battleManager;
  for (const auto& [key, option] : BattleDebugManager::Instance()->DebugOptionDic()) {
    // An option without a type is listed in every battle. The comparison is exact, so an option
    // tied to a base class is not listed in a battle of a derived class.
    if (option.BattleManagerType() && *option.BattleManagerType() != typeid(battle)) continue;
    ItemOf<DebugOptionItemController>(addItemObjectToContent(kOptionItem))
        ->Init(key, Method(this, &DebugWindowController::ChangedOption),
               Method(this, &DebugWindowController::ChoicedOptionDropdown),
               Method(this, &DebugWindowController::InputOptionValue));
  }
  StartRoutine(showContent());
}

void DebugWindowController::DispToolConsole(const Ref<SceneObject>& sender) {
  BeginPage(sender);
  const auto all = ItemOf<DebugAddStateAllItemController>(addItemObjectToContent(kAddStateAllItem));
  // Sets by hand what DebugAddStateAllItemController::Init also sets, so a step added there is
  // needed here too. The back reference must be in place before an ailment button is clicked, and
  // the button item's Init colours the buttons that are still on.
  all->battleManager = battleManager;
  all->debugAbnormalityButtonItem->debugAddStateAllItemController = all;
  all->debugAbnormalityButtonItem->Init();
  ItemOf<DebugRemoveMusicEffectItemController>(addItemObjectToContent(kRemoveMusicEffectItem))->Init(*battleManager);
  ItemOf<DebugRemoveSpecialAbilityItemController>(addItemObjectToContent(kRemoveSpecialAbilityItem))
      ->Init(*battleManager);
  StartRoutine(showContent());
}

void DebugWindowController::ChangedOption(const Ref<SceneObject>& sender) {
  const auto item = sender->GetComponent<DebugOptionItemController>();
  // Taken by reference so that the change below lands in the shared options; a copy would lose it.
  auto& options = BattleDebugManager::Instance()->DebugOptionDic();
  DebugOptionData& option = options.at(item->OptionKey());
  option.IsOn = item->IsOn();
  Debug::Log("Battle Debug Option : " + item->OptionKey() + " -> " + (option.IsOn ? "True" : "False"));
  item->Refresh(option);
}

// Only stores the index. A unit page reads its options while it is being built, so a new choice
// shows when such a page is next opened or refreshed.
void DebugWindowController::ChoicedOptionDropdown(const Ref<SceneObject>& sender) {
  const auto item = sender->GetComponent<DebugOptionItemController>();
  BattleDebugManager::Instance()->DebugOptionDic().at(item->OptionKey()).ChoiceIndex = item->GetDropdownIndex();
}

void DebugWindowController::InputOptionValue(const Ref<SceneObject>& sender) {
  const auto item = sender->GetComponent<DebugOptionItemController>();
  BattleDebugManager::Instance()->DebugOptionDic().at(item->OptionKey()).InputValue = item->GetInputValue();
}

}  // namespace Lumo
