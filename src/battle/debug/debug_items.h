// The items that the developers' console of a battle puts in its content area, one template each under
// "Prefabs/Battle/Debug/". Each shows what it is given once, at Init; the unit page is rebuilt to show changes.
#pragma once

#include <string>

#include "battle/data/unit_list.h"
#include "battle/debug/battle_debug_manager.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class ArenaBattleManager;
class SpecialAttack;
class SkillUseController;
class UiDropDown;
class UiText;
class UiTextField;
class UiToggle;
class UnitState;
struct AllyUnitData;
struct EnemyActionConditionData;
struct EnemyUnitData;

// Shared by the items: their look, and the names of the numbers they show.
namespace DebugItem {
// A label's text of "<color=…>" tags.
std::string Notable(const std::string& text);
ui::Node Field(const char* name, Ref<UiText>& value, float width = 200);
ui::Node Box(const char* title, std::vector<ui::Node> fields);
std::string AttributeName(int value);
std::string TribeName(int value);
std::string CharacterName(int value);
}  // namespace DebugItem

class DebugUnitInfoItemController : public Component {
 public:
  static constexpr char NotableTextColor[] = "#ffd700";
  ui::Node Layout();
  void Init(const UnitRef& unit);
  static std::string getNotableText(const std::string& text);
  static std::string getNotableText(int value) { return getNotableText(std::to_string(value)); }

  Ref<UiText> TextAvater, TextName, TextLevel, TextHp, TextAtk, TextDef, TextSpd, TextCtr, TextCtd, TextAttribute,
      TextTribe;
};

class DebugAllyInfoItemController : public Component {
 public:
  ui::Node Layout();
  void Init(const AllyUnitData& record);

  Ref<UiText> TextId, TextCharacter, TextSpdRatio, TextSpdFixed, TextCardImage;
};

class DebugEnemyInfoItemController : public Component {
 public:
  ui::Node Layout();
  void Init(const EnemyUnitData& record);

  Ref<UiText> TextId, TextSize, TextEnemyType, TextElite;
};

class DebugSkillDataItemController : public Component {
 public:
  ui::Node Layout();
  void Init(const SkillUseController& skill);

  Ref<UiText> TextId, TextName, TextSkillLevel, TextCoolTime, TextRecastTime;
};

class DebugConditionalSkillDataItemController : public Component {
 public:
  ui::Node Layout();
  void Init(const EnemyActionConditionData& condition);

  Ref<UiText> TextId, TextName, TextConditions, TextValue, TextPattern, TextTimes, TextPriority;
};

class DebugExAttackDataItemController : public Component {
 public:
  ui::Node Layout();
  void Init(const SpecialAttack& skill, const ArenaBattleManager& arena);

  Ref<UiText> TextId, TextName, TextDamageMagnification, TextStatus;
};

class DebugDamageTakenItemController : public Component {
 public:
  ui::Node Layout();
  void Init(const UnitRef& unit);

  Ref<UiText> targetCountText, criticalCountText, counterAttackCountText;
  Shared<DebugDamageTakenData> debugDamageTaken{nullptr};
};

class DebugDamageAddedItemController : public Component {
 public:
  ui::Node Layout();
  void Init(const UnitRef& unit);

  Ref<UiText> attackCountText, additionalAttackCountText;
  Shared<DebugDamageAddedData> debugDamageAdded{nullptr};
};

class DebugUnitStateItemController : public Component {
 public:
  ui::Node Layout();
  void Init(const UnitState& state);

  Ref<UiText> TextSource, TextFrom, TextId, TextType, TextAttribute, TextTribe, TextCharacter, TextBattle, TextBoss,
      TextValue, TextTurn;
};

class DebugLogItemController : public Component {
 public:
  ui::Node Layout();
  void Init(const DebugLogData& log);

  Ref<UiText> TextTimestamp, TextLog;
};

// One option of the table, with its switch and, where it has them, a choice list or a number field.
class DebugOptionItemController : public Component {
 public:
  using Action = Callback<void(const Ref<SceneObject>&)>;

  ui::Node Layout();
  void Init(const std::string& optionKey, Action onSwitch, Action onChoice, Action onNumber);
  void Refresh(const DebugOptionData& optionData);
  int GetDropdownIndex() const;
  int GetInputValue() const;
  const std::string& OptionKey() const { return optionKey; }
  bool IsOn() const;

  Ref<UiToggle> toggle;
  Ref<UiText> label;
  Ref<UiDropDown> dropDown;
  Ref<UiTextField> inputField;

 private:
  std::string optionKey;
  bool isFilling = false;  // set while code fills the controls, whose changes then are not the developer's
};

}  // namespace Lumo
