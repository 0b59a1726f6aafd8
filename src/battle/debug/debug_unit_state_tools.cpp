/*
 * Changes unit states in a running battle by making up skill effect records and passing them
 * through UnitStateFactory to a unit's condition. The add tools fill two lists with ready records,
 * show them in drop-downs, look the chosen label up again and add the resulting state to one unit;
 * the ailment buttons and removal tools work on both sides at once. Each change to a condition is
 * followed by its Refresh, and the one-unit tools then have the window rebuild its page. The list
 * of lit ailment buttons is static and so shared by every button item.
 */
#include "battle/debug/debug_unit_state_tools.h"

#include "base/format.h"
#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/debug/debug_window_controller.h"
#include "battle/state/unit_state.h"
#include "battle/state/unit_state_factory.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "core/debug.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text_field.h"

namespace Lumo {
namespace {

using Attribute = SkillEffectData::TargetAttribute;
using EntryList = DebugAddUnitStateController::EntryList;

struct Ailment {
  const char* name;
  const char* key;
};

// The three orders in which the lists name the ailments.
const std::vector<Ailment> kAilments12 = {{"毒", "POISON"},     {"火傷", "BURN"},         {"麻痺", "PARALYSIS"},
                                          {"気絶", "STUN"},     {"魅了", "CHARM"},        {"睡眠", "SLEEP"},
                                          {"暗闇", "DARKNESS"}, {"封印", "SILENCE"},      {"狂化", "MADNESS"},
                                          {"挑発", "PROVOKE"},  {"即死", "SUDDEN_DEATH"}, {"常闇", "DEEP_DARKNESS"}};
// PROVOKE is left out here while SLEEP_LIGHT and SLEEP_HEAVY are added, so the families built from
// it offer CAUSE_SLEEP_LIGHT but no CAUSE_PROVOKE.
const std::vector<Ailment> kAilments13 = {{"毒", "POISON"},           {"火傷", "BURN"},           {"麻痺", "PARALYSIS"},
                                          {"気絶", "STUN"},           {"魅了", "CHARM"},          {"暗闇", "DARKNESS"},
                                          {"封印", "SILENCE"},        {"常闇", "DEEP_DARKNESS"},  {"睡眠", "SLEEP"},
                                          {"睡眠 低", "SLEEP_LIGHT"}, {"睡眠 高", "SLEEP_HEAVY"}, {"狂化", "MADNESS"},
                                          {"即死", "SUDDEN_DEATH"}};
const std::vector<Ailment> kAilments14 = {{"毒", "POISON"},           {"火傷", "BURN"},           {"麻痺", "PARALYSIS"},
                                          {"気絶", "STUN"},           {"魅了", "CHARM"},          {"睡眠", "SLEEP"},
                                          {"睡眠 低", "SLEEP_LIGHT"}, {"睡眠 高", "SLEEP_HEAVY"}, {"暗闇", "DARKNESS"},
                                          {"封印", "SILENCE"},        {"狂化", "MADNESS"},        {"挑発", "PROVOKE"},
                                          {"即死", "SUDDEN_DEATH"},   {"常闇", "DEEP_DARKNESS"}};

// The label is the key in EntryList as well as the visible text, so it must be unique within a
// list and must not hold an ASCII colon, at which getSlectedSkillEffectData cuts the text.
struct Entry {
  std::string label;
  std::string effectType;
  float value;
};

// The figure in a label is plain text that the code does not read; value is what reaches the
// record, so the two have to be changed together.
const Entry kPositiveHead[] = {
    {"ATK上昇（100%）", "UP_ATK_RATIO", 100},
    {"物理ATK上昇（100%）", "UP_ATK_PHYSICAL_RATIO", 100},
    {"特殊ATK上昇（100%）", "UP_ATK_PECULIAR_RATIO", 100},
    {"通常攻撃上昇（100%）", "UP_ATK_NORMAL_RATIO", 100},
    {"DEF上昇（100%）", "UP_DEF_RATIO", 100},
    {"物理DEF上昇（100%）", "UP_DEF_PHYSICAL_RATIO", 100},
    {"特殊DEF上昇（100%）", "UP_DEF_PECULIAR_RATIO", 100},
    {"CTR上昇（100%）", "UP_CTR_RATIO", 100},
    {"CTD上昇（100%）", "UP_CTD_RATIO", 100},
    {"物理CTD上昇（100%）", "UP_CTD_PHYSICAL_RATIO", 100},
    {"特殊CTD上昇（100%）", "UP_CTD_PECULIAR_RATIO", 100},
    {"ダメージアップ（100%）", "RCV_DMG_UP", 100},
    {"物理ダメージ上昇（100%）", "GIV_DMG_UP_PHYSICAL_RATIO", 100},
    {"特殊ダメージ上昇（100%）", "GIV_DMG_UP_PECULIAR_RATIO", 100},
    {"物理追加ダメージ（CRT後）", "ADD_DMG_PHYSICAL_RATIO", 100},
    {"特殊追加ダメージ（CRT後）", "ADD_DMG_PECULIAR_RATIO", 100},
    {"物理追加ダメージ（必ず）", "ADD_DMG_PHYSICAL_RATIO_ANY", 100},
    {"特殊追加ダメージ（必ず）", "ADD_DMG_PECULIAR_RATIO_ANY", 100},
    {"ダメージカット（50%）", "RCV_DMG_CUT", 50},
    {"物理ダメージカット（50%）", "RCV_DMG_CUT_PHYSICAL", 50},
    {"特殊ダメージカット（50%）", "RCV_DMG_CUT_PECULIAR", 50},
    {"カットダメージ反射（50%）", "REFLECT_CUT_DMG", 50},
    {"ダメージカットを受けない", "INVALID_DMG_CUT", 0},
    {"全ダメージ無効（回数）", "INVALID_DMG_COUNT", 0},
    {"物理ダメージ無効（回数）", "INVALID_DMG_PHYSICAL_COUNT", 0},
    {"特殊ダメージ無効（回数）", "INVALID_DMG_PECULIAR_COUNT", 0},
    {"反射", "REFLECT", 50},
    {"防御無視ダメージ半減", "DWN_INVALID_DEF_DMG", 50},
    {"付与ダメージカット", "RCV_ATTACH_DMG_CUT_FIXED", 500},
    {"回復量増加（50%）", "UP_RECOVERY_RATIO", 50},
    {"HP継続回復（50%）", "CONTINUE_RECOVERY", 50},
    {"自動回復（50%）", "AUTO_RECOVERY", 50},
    {"撃破回復（50%）", "DEFEAT_RECOVERY", 50},
    {"攻撃回復（50%）", "ATTACK_RECOVERY", 50},
    {"自動復活（50%）", "AUTO_REVIVAL", 50},
    {"ボス優先攻撃(100%)", "PRIORITY_BOSS", 100},
    {"ザコ優先攻撃(100%)", "PRIORITY_MINION", 100},
    {"ブロック(50%)", "BLOCK", 50},
    {"ブロック無視", "INVALID_BLOCK", 100},
    {"反撃攻撃可能", "COUNTER_ATTACK", 0},
    {"反撃攻撃率(必ず)", "UP_COUNTER_ATTACK", 100},
    {"追加攻撃可能", "ADDITIONAL_ATTACK", 0},
    {"追加攻撃率(必ず)", "UP_ADDITIONAL_ATTACK", 100},
};

const Entry kNegativeTail[] = {
    {"ATK減少（50%）", "DWN_ATK_RATIO", 50},
    {"物理ATK減少（50%）", "DWN_ATK_PHYSICAL_RATIO", 50},
    {"特殊ATK減少（50%）", "DWN_ATK_PECULIAR_RATIO", 50},
    {"通常攻撃減少（50%）", "DWN_ATK_NORMAL_RATIO", 50},
    {"ATK減少（100固定）", "DWN_ATK_FIXED", 100},
    {"物理ATK減少（100固定）", "DWN_ATK_PHYSICAL_FIXED", 100},
    {"特殊ATK減少（100固定）", "DWN_ATK_PECULIAR_FIXED", 100},
    {"通常攻撃減少（100固定）", "DWN_ATK_NORMAL_FIXED", 100},
    {"DEF減少（50%）", "DWN_DEF_RATIO", 50},
    {"物理DEF減少（50%）", "DWN_DEF_PHYSICAL_RATIO", 50},
    {"特殊DEF減少（50%）", "DWN_DEF_PECULIAR_RATIO", 50},
    {"DEF減少（100固定）", "DWN_DEF_FIXED", 100},
    {"物理DEF減少（100固定）", "DWN_DEF_PHYSICAL_FIXED", 100},
    {"特殊DEF減少（100固定）", "DWN_DEF_PECULIAR_FIXED", 100},
    {"CTR減少（50%）", "DWN_CTR_RATIO", 50},
    {"CTR減少（100固定）", "DWN_CTR_FIXED", 100},
    {"CTD減少（50%）", "DWN_CTD_RATIO", 50},
    {"物理CTD減少（50%）", "DWN_CTD_PHYSICAL_RATIO", 50},
    {"特殊CTD減少（50%）", "DWN_CTD_PECULIAR_RATIO", 50},
    {"通常攻撃CTD減少（50%）", "DWN_CTD_NORMAL_RATIO", 50},
    {"CTD減少（100固定）", "DWN_CTD_FIXED", 100},
    {"物理CTD減少（100固定）", "DWN_CTD_PHYSICAL_FIXED", 100},
    {"特殊CTD減少（100固定）", "DWN_CTD_PECULIAR_FIXED", 100},
    {"通常攻撃CTD減少（100固定）", "DWN_CTD_NORMAL_FIXED", 100},
    {"回復量減少（50%）", "DWN_RECOVERY_RATIO", 50},
};

// One row stands for five entries, one for each count from 1 to 5, so the eleven rows below make
// 55.
struct CountedFamily {
  const char* label;  // "{0}" is the count of units
  const char* effectType;
  float value;
};

const CountedFamily kCountedFamilies[] = {
    {"ダメージカット {0}体(50%)", "RCV_DMG_CUT_T", 50},
    {"ダメージカット(物理) {0}体(50%)", "RCV_DMG_CUT_PHYSICAL_T", 50},
    {"ダメージカット(特殊) {0}体(50%)", "RCV_DMG_CUT_PECULIAR_T", 50},
    {"無敵(物理) {0}体", "INVINCIBLE_PHYSICAL_T", 0},
    {"無敵(特殊) {0}体", "INVINCIBLE_PECULIAR_T", 0},
    {"ダメージ上昇 {0}体(100%)", "GIV_DMG_UP_RATIO_T", 100},
    {"ダメージ上昇(物理) {0}体(100%)", "GIV_DMG_UP_PHYSICAL_RATIO_T", 100},
    {"ダメージ上昇(特殊) {0}体(100%)", "GIV_DMG_UP_PECULIAR_RATIO_T", 100},
    {"ダメージ上昇 {0}体(200固定)", "GIV_DMG_UP_FIXED_T", 200},
    {"ダメージ上昇(物理) {0}体(200固定)", "GIV_DMG_UP_PHYSICAL_FIXED_T", 200},
    {"ダメージ上昇(特殊) {0}体(200固定)", "GIV_DMG_UP_PECULIAR_FIXED_T", 200},
};

// Sits at index 0 of both effect drop-downs, which the handlers take as nothing chosen, so it has
// to be the first entry of each list.
constexpr char kNoEntry[] = "----";
constexpr int kSelfTarget = -1;
constexpr int kStartTurnEntry = 2;
constexpr int kTurnEntries = 11;

// Assigning through the label means that a second entry with the same label replaces the first
// instead of adding a line.
void Add(EntryList& list, const std::string& label, const std::string& effectType, float value, int target) {
  list[label] = DebugAddUnitStateController::CreateDummySkillEffectData(effectType, value, target, Attribute::None, 0);
}

// Both patterns are filled from the same ailment: "UP_{0}_RATIO" with POISON gives
// UP_POISON_RATIO, listed as 発動上昇-毒. A pattern of just "{0}" gives the bare key.
void AddOver(EntryList& list, const std::vector<Ailment>& ailments, const char* labelFormat, const char* typeFormat,
             float value, int target) {
  for (const Ailment& ailment : ailments)
    Add(list, Format(labelFormat, ailment.name), Format(typeFormat, ailment.key), value, target);
}

UnitList AllUnits(const BattleManager& battle, bool onlyAlive) {
  return Joined(battle.AllyUnitManager->GetUnitList(onlyAlive), battle.EnemyUnitManager->GetUnitList(onlyAlive));
}

}  // namespace

// ---- the two add tools

Shared<SkillEffectData> DebugAddUnitStateController::CreateDummySkillEffectData(const std::string& effectType,
                                                                                float effectValue, int target,
                                                                                Attribute targetAttribute,
                                                                                int targetTribe) {
  // Each call makes a new record, so no two entries of a list share one and a turn count written
  // to one leaves the others alone.
  auto record = MakeShared<SkillEffectData>();
  record->skillEffectId = 1;
  record->effectType = effectType;
  record->effectValue = effectValue;
  record->target = target;
  record->targetAttribute = targetAttribute;
  record->targetTribe = targetTribe;
  // A default only: getSlectedSkillEffectData overwrites it with the chosen number of turns before
  // the add tools use the record.
  record->effectTurn = 2;
  record->probability = 100;
  return record;
}

// Each list has to be filled before Fill reads it. The two list methods are virtual, so the
// subclass supplies its own entries while the rest of the set-up stays the same.
void DebugAddUnitStateController::Init(DebugWindowController& window, const UnitRef& shownUnit) {
  debugWindowController = &window;
  unit = shownUnit;
  InitPositiveStatusList();
  Fill(*positiveDropdown, positiveList);
  InitNegativeStatusList();
  Fill(*negativeDropdown, negativeList);
  std::vector<std::string> turns;
  // The options run from 0 to 10, so the index of an option equals its number of turns and can be
  // stored as effectTurn without conversion.
  for (int turn = 0; turn < kTurnEntries; ++turn) turns.push_back(ToText(turn));
  turnDropdown->SetOptions(turns);
  turnDropdown->SetValue(kStartTurnEntry);
}

void DebugAddUnitStateController::InitPositiveStatusList() {
  positiveList[kNoEntry] = nullptr;
  for (const Entry& entry : kPositiveHead) Add(positiveList, entry.label, entry.effectType, entry.value, kSelfTarget);
  // Only this family in the positive list is given target 1; all other entries here use
  // kSelfTarget.
  AddOver(positiveList, kAilments12, "状態無視-{0}", "INVALID_{0}", 0, 1);
  AddOver(positiveList, kAilments12, "発動減少-{0}", "DWN_{0}_RATIO", 50, kSelfTarget);
  AddOver(positiveList, kAilments12, "発動上昇-{0}", "UP_{0}_RATIO", 50, kSelfTarget);
  AddOver(positiveList, kAilments13, "状態誘発-{0}(必ず)", "CAUSE_{0}", 100, kSelfTarget);
  AddOver(positiveList, kAilments13, "状態誘発-通常で{0}(必ず)", "CAUSE_{0}_NORMAL", 100, kSelfTarget);
  AddOver(positiveList, kAilments12, "状態異常割合ダメージ-{0}", "ATTACH_DMG_RATIO_{0}", 10, kSelfTarget);
  AddOver(positiveList, kAilments12, "状態異常固定ダメージ-{0}", "ATTACH_DMG_FIXED_{0}", 500, kSelfTarget);
}

void DebugAddUnitStateController::InitNegativeStatusList() {
  negativeList[kNoEntry] = nullptr;
  AddOver(negativeList, kAilments14, "{0}", "{0}", 0, 1);
  for (const Entry& entry : kNegativeTail) Add(negativeList, entry.label, entry.effectType, entry.value, 1);
}

void DebugAddTargetNumUnitStateController::InitPositiveStatusList() {
  positiveList[kNoEntry] = nullptr;
  for (const CountedFamily& family : kCountedFamilies) {
    for (int count = 1; count <= 5; ++count) {
      // The count enters the label through {0} but is appended to the type: RCV_DMG_CUT_T with 3
      // becomes RCV_DMG_CUT_T3, shown as ダメージカット 3体(50%).
      Add(positiveList, Format(family.label, count), family.effectType + ToText(count), family.value, kSelfTarget);
    }
  }
}

// With only the blank entry the negative choice stays at index 0, so a record can come from the
// positive list alone.
void DebugAddTargetNumUnitStateController::InitNegativeStatusList() { negativeList[kNoEntry] = nullptr; }

void DebugAddUnitStateController::Fill(UiDropDown& dropDown, const EntryList& entries) {
  std::vector<std::string> texts;
  // A record puts its effect type behind the label, as in 毒:[POISON]; the blank entry has no
  // record and shows just its label. getSlectedSkillEffectData undoes this by cutting at the first
  // colon.
  for (const auto& [label, record] : entries) texts.push_back(record ? label + ":[" + record->effectType + "]" : label);
  dropDown.SetOptions(texts);
  dropDown.SetValue(0);
}

// At most one of the two drop-downs may hold a choice, and the latest one wins. Should SetValue
// call the other handler, its test fails because one value is already 0, so the two cannot go on
// resetting each other.
void DebugAddUnitStateController::OnPositiveDropdownValueChanged() {
  if (positiveDropdown->Value() != 0 && negativeDropdown->Value() != 0) negativeDropdown->SetValue(0);
}

void DebugAddUnitStateController::OnNegativeDropdownValueChanged() {
  if (positiveDropdown->Value() != 0 && negativeDropdown->Value() != 0) positiveDropdown->SetValue(0);
}

Shared<SkillEffectData> DebugAddUnitStateController::getSlectedSkillEffectData() {
  const bool isPositive = positiveDropdown->Value() != 0;
  if (!isPositive && negativeDropdown->Value() == 0) {
    Debug::Log("どちらも未指定");
    return nullptr;
  }
  Debug::Log(isPositive ? "ポジティブ効果追加" : "ネガティブ効果追加");
  const UiDropDown& dropDown = isPositive ? *positiveDropdown : *negativeDropdown;
  const std::string& text = dropDown.Options().at(dropDown.Value());
  // For 毒:[POISON] this leaves 毒, the key in the list. Without a colon, find gives npos and the
  // whole text is kept.
  const std::string key = text.substr(0, text.find(':'));
  const Shared<SkillEffectData>* record = (isPositive ? positiveList : negativeList).Find(key);
  // Two cases end here: a key that is not in the list gives a null pointer, and the blank entry
  // gives a pointer to an empty record.
  if (!record || !*record) return nullptr;
  (*record)->effectTurn = turnDropdown->Value();
  Debug::Log("[effectType] " + (*record)->effectType);
  return *record;
}

void DebugAddUnitStateController::AddState(int sourceType) {
  const Shared<SkillEffectData> record = getSlectedSkillEffectData();
  if (!record || !unit) return;
  const auto state = UnitStateFactory::Create(static_cast<StateSource>(sourceType), record, unit);
  // The factory has no state for a few keys; the page is rebuilt all the same.
  if (state) unit->condition.AddUnitState(state, {}, false);
  unit->condition.Refresh();
  // Comes last because rebuilding the page clears the content, this item included; the new item
  // starts with both effect drop-downs at the blank entry.
  debugWindowController->RefreshUnitInfo();
}

// RemoveState is given only a source, so it cannot tell a state added by this tool from one that
// the battle gave under the same source.
void DebugAddUnitStateController::ResetStates(int sourceType) {
  if (!unit) return;
  unit->condition.RemoveState(static_cast<StateSource>(sourceType));
  unit->condition.Refresh();
  debugWindowController->RefreshUnitInfo();
}

void DebugAddUnitStateController::OnClickAddSpecialAttackButton() {
  AddState(static_cast<int>(StateSource::SpecialAttack));
}
void DebugAddUnitStateController::OnClickAddPassiveSkillButton() {
  AddState(static_cast<int>(StateSource::PassiveSkill));
}
void DebugAddUnitStateController::OnClickResetSpecialAttackButton() {
  ResetStates(static_cast<int>(StateSource::SpecialAttack));
}
void DebugAddUnitStateController::OnClickResetPassiveSkillButton() {
  ResetStates(static_cast<int>(StateSource::PassiveSkill));
}

// ---- ailments for every unit

const std::array<const char*, 11> DebugAbnormalityButtonItem::abnormalityStateList = {
    "POISON",   "BURN",    "PARALYSIS", "STUN",    "CHARM",       "SLEEP",
    "DARKNESS", "SILENCE", "MADNESS",   "PROVOKE", "SUDDEN_DEATH"};
// Holds indexes into abnormalityStateList, in the order in which the buttons were lit. An index is
// in here at most once, since a click on a lit button takes it out.
std::vector<int> DebugAbnormalityButtonItem::abnormalityEnabledList;

void DebugAbnormalityButtonItem::Init() {
  for (const int index : abnormalityEnabledList) abnormalityButtonList.at(index)->color = OnNormalColor;
}

// An index has to mean the same ailment in abnormalityStateList and in abnormalityButtonList: 0 is
// POISON, 1 is BURN. An index outside either one makes at throw std::out_of_range.
void DebugAbnormalityButtonItem::OnClickAbnormalityButton(int index) {
  const char* effectType = abnormalityStateList.at(index);
  if (seq::Contains(abnormalityEnabledList, index)) {
    abnormalityButtonList.at(index)->color = OffNormalColor;
    debugAddStateAllItemController->DeleteAbnormality(effectType);
    // std::erase removes the elements equal to index, not the element at that position: from {4,
    // 0, 7} with index 0 it leaves {4, 7}.
    std::erase(abnormalityEnabledList, index);
  } else {
    abnormalityButtonList.at(index)->color = OnNormalColor;
    debugAddStateAllItemController->AddAbnormality(effectType);
    abnormalityEnabledList.push_back(index);
  }
}

void DebugAbnormalityButtonItem::OnClickResetButton() {
  for (const int index : abnormalityEnabledList) {
    abnormalityButtonList.at(index)->color = OffNormalColor;
    debugAddStateAllItemController->DeleteAbnormality(abnormalityStateList.at(index));
  }
  abnormalityEnabledList.clear();
}

void DebugAddStateAllItemController::Init(BattleManager& battle) {
  battleManager = &battle;
  debugAbnormalityButtonItem->debugAddStateAllItemController = this;
  debugAbnormalityButtonItem->Init();
}

// unit may be null, as DeleteAbnormality calls this only to learn the class of state. The effect
// value, target attribute and tribe stay as SkillEffectData sets them.
Shared<UnitState> DebugAddStateAllItemController::getUnitState(const UnitRef& unit, const std::string& effectType) {
  auto record = MakeShared<SkillEffectData>();
  record->skillEffectId = 1;
  record->effectType = effectType;
  record->effectTurn = 5;
  record->target = kSelfTarget;
  record->probability = 100;
  return UnitStateFactory::Create(StateSource::SpecialAttack, record, unit);
}

void DebugAddStateAllItemController::AddAbnormality(const std::string& effectType) {
  for (const UnitRef& unit : AllUnits(*battleManager, true)) {
    if (const auto state = getUnitState(unit, effectType)) unit->condition.AddUnitState(state, {}, false);
    unit->condition.Refresh();
  }
}

// Every state of the ailment's class goes, whoever gave it.
void DebugAddStateAllItemController::DeleteAbnormality(const std::string& effectType) {
  // A throwaway state made without a unit tells which class belongs to the effect type. If the
  // factory gives none, there is nothing to look for.
  const auto sample = getUnitState(nullptr, effectType);
  if (!sample) return;
  const StateClass& type = sample->Class();
  for (const UnitRef& unit : AllUnits(*battleManager, true)) {
    if (!unit->condition.HasUnitState(type, false)) continue;
    // Walks the list that GetUnitStateList returns while erasing from stateList, so the two must
    // be separate containers. Erasing single states rather than calling RemoveState with a source
    // spares states of other classes under that source.
    for (const auto& state : unit->condition.GetUnitStateList(type, false))
      std::erase(unit->condition.stateList, state);
    unit->condition.Refresh();
  }
}

// ---- removal of memory effects and special abilities, also from the fallen

void DebugRemoveMusicEffectItemController::Init(BattleManager& battle) { battleManager = &battle; }

// Does not rebuild a page, since the tool page lists no unit states; a unit page opened later
// reads the conditions afresh.
void DebugRemoveMusicEffectItemController::RemoveMusicEffect() {
  for (const UnitRef& unit : AllUnits(*battleManager, false)) {
    unit->condition.RemoveState(StateSource::MusicEffect);
    unit->condition.Refresh();
  }
}

void DebugRemoveSpecialAbilityItemController::Init(BattleManager& battle) { battleManager = &battle; }

void DebugRemoveSpecialAbilityItemController::RemoveSpecialAbility() {
  for (const UnitRef& unit : AllUnits(*battleManager, false)) {
    unit->condition.RemoveState(StateSource::SpecialAbility);
    unit->condition.Refresh();
  }
}

}  // namespace Lumo
