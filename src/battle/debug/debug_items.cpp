/*
 * Turns battle objects into the texts of the console's items. Most Init methods read their object
 * once and write each value through Show, passing enumerations through the name tables and marking
 * zero or absent values with a dash or a grey word. The two damage items take their numbers from
 * BattleDebugManager, which creates a slot's counters on request. The option item also works the
 * other way: it reports the developer's changes through callbacks and uses isFilling to keep its
 * own writes out of them.
 */
#include "battle/debug/debug_items.h"

#include "base/enum_names.h"
#include "base/format.h"
#include "base/strings.h"
#include "battle/data/unit_data.h"
#include "battle/mode/arena_battle_manager.h"
#include "battle/skill/skill_use_controller.h"
#include "battle/skill/special_attack.h"
#include "battle/state/unit_state.h"
#include "battle/unit/general_unit_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"

namespace Lumo {
namespace {

// Our enumerations are numbers on the wire, so their names for the console live here.
const EnumTable kAttributes("None, Fire, Water, Wind, Soil, Light, Dark, Warrior, DodUvEdadu, DuvUvIvada, ZuvUvOvoro");
// Names are matched to numbers by their order, so a new name must stand where its enumerator does;
// one put in the middle shifts those after it.
const EnumTable kSources(
    "None, SpecialAttack, PassiveSkill, MusicEffect, LeaderSkill, SupportCard, Campaign, AssistParty, MusicSwitch, "
    "SpecialAbility, FieldEffect");
const EnumTable kBattles(
    "None, NormalQuest, HexaQuest, BattleArena, ChallengeCup, MultiBattle, AdventBattle, LimitedArena");
// This table and the three below start at 1, so size 2 reads "Medium".
const EnumTable kSizes("Small = 1, Medium, Large, ExtraLarge");
const EnumTable kEnemyTypes("Minion = 1, Boss");
const EnumTable kConditions("HpOver = 1, HpUnder, Turn, ReceivedState, PlayerUsedSkill, DamageScore, WaveStart");
const EnumTable kTimes("Once = 1, Every");

// The number decides, not the name: a tribe of 0 would be named "0" but shows as None.
std::string NoneOr(const std::string& name, int value) { return value == 0 ? "<color=silver>None</color>" : name; }

std::string DashIfZero(int value) { return value == 0 ? "-" : std::to_string(value); }

// The text handle is used unchecked, so an item's fields must be bound before its Init runs.
void Show(const Ref<UiText>& text, const std::string& value) { text->SetText(value); }

}  // namespace

namespace DebugItem {

std::string AttributeName(int value) { return kAttributes.NameOf(value); }
// Tribes and characters have no name table here and show as their numbers.
std::string TribeName(int value) { return std::to_string(value); }
std::string CharacterName(int value) { return std::to_string(value); }

}  // namespace DebugItem

std::string DebugUnitInfoItemController::getNotableText(const std::string& text) {
  return Format("<color={0}>{1}</color>", NotableTextColor, text);
}

void DebugUnitInfoItemController::Init(const UnitRef& unit) {
  const UnitData& record = *unit->unitData;
  const int maxHp = unit->MaxHp();
  const int spd = unit->Spd();
  Show(TextAvater, record.prefabName);
  Show(TextName, record.name);
  Show(TextLevel, ToText(unit->level));
  // The maximum is coloured when it differs from the unit's record. With 800 HP left, a maximum of
  // 1200 and a record of 1000, the text is "800 / <color=#ffd700>1200</color>".
  Show(TextHp, Format("{0} / {1}", unit->Hp(), maxHp != record.hp ? getNotableText(maxHp) : std::to_string(maxHp)));
  Show(TextAtk, ToText(unit->atk));
  Show(TextDef, ToText(unit->def));
  // Speed is compared with the record in the same way; attack and defence are shown plain.
  Show(TextSpd, spd != record.speed ? getNotableText(spd) : std::to_string(spd));
  Show(TextCtr, Format("{0}%", unit->ctr));
  Show(TextCtd, Format("{0}%", unit->ctd));
  Show(TextAttribute, DebugItem::AttributeName(static_cast<int>(unit->Attribute())));
  Show(TextTribe, DebugItem::TribeName(unit->tribe));
}

void DebugAllyInfoItemController::Init(const AllyUnitData& record) {
  Show(TextId, ToText(record.id));
  Show(TextCharacter, DebugItem::CharacterName(record.characterAttribute));
  // Spd stands for special damage here, not for speed as in the unit item. The ratio is a
  // fraction: 0.25 shows as 25 percent.
  Show(TextSpdRatio, Format("+{0}%", record.specialDamageRatio * 100.0f));
  Show(TextSpdFixed, Format("+{0}", record.specialDamageFixed));
  Show(TextCardImage, record.cardImageName);
}

void DebugEnemyInfoItemController::Init(const EnemyUnitData& record) {
  Show(TextId, ToText(record.id));
  Show(TextSize, kSizes.NameOf(static_cast<int>(record.size)));
  Show(TextEnemyType, kEnemyTypes.NameOf(static_cast<int>(record.EType)));
  Show(TextElite, ToText(record.isElite));
}

void DebugSkillDataItemController::Init(const SkillUseController& skill) {
  const SkillData& record = *skill.skillData;
  Show(TextId, ToText(record.skillId));
  Show(TextName, record.name);
  Show(TextSkillLevel, DashIfZero(record.skillLevel));
  // Shows the time left, not the time passed: a coolTime of 12 with 4.5 passed gives "7.5 / 12".
  Show(TextCoolTime, skill.isCooling ? Format("{0:F1} / {1}", skill.coolTime - skill.coolPassTime, skill.coolTime)
                                     : Format("OFF / {0}", skill.coolTime));
  Show(TextRecastTime, skill.isPanelRecast ? Format("{0:F1}", skill.RemainingRecastTime()) : "OFF");
}

void DebugConditionalSkillDataItemController::Init(const EnemyActionConditionData& condition) {
  // A condition may come without its skill's data; then its own skillId is shown and the name
  // stays empty.
  Show(TextId, condition.skillData ? ToText(condition.skillData->skillId) : ToText(condition.skillId));
  Show(TextName, condition.skillData ? condition.skillData->name : "");
  Show(TextConditions, kConditions.NameOf(static_cast<int>(condition.conditions)));
  Show(TextValue, DashIfZero(condition.value));
  Show(TextPattern, condition.pattern.empty() ? "-" : condition.pattern);
  Show(TextTimes, kTimes.NameOf(static_cast<int>(condition.times)));
  Show(TextPriority, ToText(condition.priority));
}

void DebugExAttackDataItemController::Init(const SpecialAttack& skill, const ArenaBattleManager& arena) {
  using Status = ArenaBattleManager::ExAttackStatus;
  const OrderedMap<Status, std::string> statuses = {{Status::None, "条件未達成"},
                                                    {Status::Achievement, "使用可能"},
                                                    {Status::ExAttackWait, "待機中"},
                                                    {Status::Use, "発動"},
                                                    {Status::AfterUse, "発動済"}};
  Show(TextId, ToText(skill.skillMstId));
  Show(TextName, skill.skillName);
  // The percentage and the status belong to the arena battle; the skill gives just its id and
  // name.
  Show(TextDamageMagnification, Format("{0}%", arena.exAttackDamage));
  const std::string* status = statuses.Find(arena.exAttackStatus);
  // A status that the table above lacks shows as "--".
  Show(TextStatus, status ? *status : "--");
}

void DebugDamageTakenItemController::Init(const UnitRef& unit) {
  // A slot without hits gets a new record here, so the item shows zeros instead of failing. The
  // unit must exist, since it is dereferenced.
  debugDamageTaken = BattleDebugManager::Instance()->GetDebugDamageTakenData(*unit);
  Show(targetCountText, ToText(debugDamageTaken->TargetCount, "N0"));
  Show(criticalCountText, ToText(debugDamageTaken->CriticalCount, "N0"));
  Show(counterAttackCountText, ToText(debugDamageTaken->CounterAttackCount, "N0"));
}

void DebugDamageAddedItemController::Init(const UnitRef& unit) {
  // The item keeps its handle, so this record outlives a resetDamageAdded, with the counts it had.
  debugDamageAdded = BattleDebugManager::Instance()->GetDebugDamageAddedData(*unit);
  Show(attackCountText, ToText(debugDamageAdded->AttackCount, "N0"));
  Show(additionalAttackCountText, ToText(debugDamageAdded->AdditionalAttackCount, "N0"));
}

void DebugUnitStateItemController::Init(const UnitState& state) {
  std::string from = "---";
  // A state may have no giver, or one that no longer exists; the dashes then stay.
  if (const UnitRef& giver = state.userUnit) {
    if (giver->IsPlayer()) {
      // The EX-Unit label needs both an ally controller and a sub-unit on the player's side; other
      // givers show their position.
      from =
          giver->IsAllyController() && giver->IsSubUnit() ? "EX-Unit" : Format("Ally-{0}", giver->unitData->position);
    } else {
      from = Format("Enemy-{0}", giver->unitData->position);
    }
  }
  // Dereferenced without a test, so the state must have its effect data.
  const SkillEffectData& effect = *state.GetSkillEffectData();
  Show(TextSource, kSources.NameOf(static_cast<int>(state.source)));
  Show(TextFrom, from);
  Show(TextId, ToText(effect.skillEffectId));
  Show(TextType, effect.effectType);
  const int attribute = static_cast<int>(state.targetAttribute);
  // The number is passed beside its name because NoneOr tests the number for 0.
  Show(TextAttribute, NoneOr(kAttributes.NameOf(attribute), attribute));
  Show(TextTribe, NoneOr(DebugItem::TribeName(state.targetTribe), state.targetTribe));
  Show(TextCharacter, NoneOr(DebugItem::CharacterName(state.targetCharacter), state.targetCharacter));
  const int battle = static_cast<int>(state.targetBattle);
  Show(TextBattle, NoneOr(kBattles.NameOf(battle), battle));
  Show(TextBoss, state.targetBoss.empty() ? "<color=silver>---</color>" : state.targetBoss);
  Show(TextValue, ToText(state.effectValue));
  // Permanent is tested first and wins over instant; the remaining turns show when neither is set.
  Show(TextTurn, state.isPermanent ? "PERMANENT" : state.isInstant ? "INSTANT" : ToText(state.remainingTurn));
}

void DebugLogItemController::Init(const DebugLogData& log) {
  Show(TextTimestamp, log.Timestamp().ToString("yyyy-MM-dd hh:mm:ss"));
  Show(TextLog, log.LogString());
}

// The key must be in the table. Handlers are added, not replaced, so a second Init on the same
// item would report a change twice.
void DebugOptionItemController::Init(const std::string& key, Action onSwitch, Action onChoice, Action onNumber) {
  optionKey = key;
  const DebugOptionData& option = BattleDebugManager::Instance()->DebugOptionDic().at(key);
  // Raised before the controls are filled and lowered at the very end, so that a value set here
  // does not reach the callbacks as the developer's choice.
  isFilling = true;
  Refresh(option);
  // Handed to the callbacks so that the receiver can tell which item changed.
  const Ref<SceneObject> self = Object();
  toggle->onValueChanged.Add(Guard([this, self, onSwitch](bool) {
    if (!isFilling) onSwitch(self);
  }));
  dropDown->onValueChanged.Add(Guard([this, self, onChoice](int) {
    if (!isFilling) onChoice(self);
  }));
  inputField->onValueChanged.Add(Guard([this, self, onNumber](const std::string&) {
    if (!isFilling) onNumber(self);
  }));
  // Hidden first and shown again just for an option with choices; the number field below follows
  // the same pattern.
  dropDown->Object()->SetActive(false);
  if (option.Choices() && !option.Choices()->empty()) {
    std::vector<std::string> labels;
    for (const DebugOptionChoiceData& choice : *option.Choices()) labels.push_back(choice.Lable());
    dropDown->SetOptions(labels);
    // Set after the labels, because the index points into them.
    dropDown->SetValue(option.ChoiceIndex);
    dropDown->Object()->SetActive(true);
  }
  inputField->Object()->SetActive(false);
  if (!option.DefaultText().empty()) {
    // The default text decides that the field appears, while the stored number fills it: a default
    // of "0" with an InputValue of 500 shows 500.
    inputField->SetText(std::to_string(option.InputValue));
    inputField->Object()->SetActive(true);
  }
  isFilling = false;
}

void DebugOptionItemController::Refresh(const DebugOptionData& optionData) {
  // Keeps the earlier flag and puts it back at the end. Init calls this while filling, and plainly
  // clearing the flag here would let the rest of its filling through to the callbacks. The choice
  // and the number are left as they are.
  const bool wasFilling = std::exchange(isFilling, true);
  label->SetText(optionData.Label());
  toggle->SetOnSilently(optionData.IsOn);
  isFilling = wasFilling;
}

// A place in the list, as ChoiceIndex expects, not the choice's value.
int DebugOptionItemController::GetDropdownIndex() const { return dropDown->Value(); }

// Text that does not parse as a number, such as an empty field, counts as 0.
int DebugOptionItemController::GetInputValue() const { return str::TryParseInt(inputField->Text()).value_or(0); }

bool DebugOptionItemController::IsOn() const { return toggle->IsOn(); }

}  // namespace Lumo
