// The developers' console of a battle: a header of the battle's identifiers, a button per unit slot of each side (and
// the arena's EX unit), three page buttons (log, options, tools) and a scrolling content area that each button fills
// with items. It sits on the left of the field, hidden until Show.
#pragma once

#include <array>
#include <string>

#include "base/lifetime.h"
#include "battle/data/unit_list.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class BattleManager;
class SkillUseController;
class SpecialAttack;
class UnitState;
struct AllyUnitData;
struct EnemyActionConditionData;
struct EnemyUnitData;
class UiButton;
class UiScroll;
class UiText;

class DebugFunctionButtonController : public Component {
 public:
  using ClickAction = Callback<void(const Ref<SceneObject>&)>;

  void Init(ClickAction onClick);
  // The lit outline marks the button whose page is shown.
  void Activate() { SetLit(true); }
  void Invalidate() { SetLit(false); }

  Ref<UiButton> button;

 private:
  void SetLit(bool isLit);

  ClickAction clickAction;
};

class DebugUnitButtonController : public DebugFunctionButtonController {
 public:
  // A button without a unit, or whose unit is gone, cannot be clicked.
  void Init(const UnitRef& unit, ClickAction onClick);

  UnitRef Unit;
};

class DebugWindowController : public Component {
 public:
  static constexpr int kSlotsPerSide = 5;
  enum class BattleType {
    Unknown = 0,
    QuestBattle = 1,
    ArenaBattle = 2,
    RaidBattle = 3,
    AdventBattle = 4,
    HexaQuestBattle = 5
  };

  ui::Node Layout();
  void Show(BattleManager& battle) { init(battle); }
  void Hide() { ClearContent(); }
  void RefreshUnitInfo();

  void DisplayUnitInfo(const Ref<SceneObject>& sender);
  void DisplayLogList(const Ref<SceneObject>& sender);
  void DispOptionConsole(const Ref<SceneObject>& sender);
  void DispToolConsole(const Ref<SceneObject>& sender);

  void ChangedOption(const Ref<SceneObject>& sender);
  void ChoicedOptionDropdown(const Ref<SceneObject>& sender);
  void InputOptionValue(const Ref<SceneObject>& sender);

  void PutBattleInfo();
  void addBattleInfo(const std::string& infoName, const std::string& infoValue);
  void addBattleInfo(const std::string& infoName, int64_t infoValue) {
    addBattleInfo(infoName, std::to_string(infoValue));
  }
  void ActivateFunctionButton(const Ref<SceneObject>& button);
  void ClearContent();
  Ref<SceneObject> addItemObjectToContent(const ui::Node& itemTemplate);
  Ref<SceneObject> addItemObjectToContent(const std::string& path);

  BattleType CurrentBattleType() const { return battleType; }
  int ItemCount() const { return itemCount; }

  Ref<BattleManager> battleManager;
  Ref<UiText> battleInfo;
  std::array<Ref<DebugUnitButtonController>, kSlotsPerSide> AllyUnitButtons;
  std::array<Ref<DebugUnitButtonController>, kSlotsPerSide> EnemyUnitButtons;
  Ref<DebugUnitButtonController> ExAttackUnitButton;
  Ref<DebugFunctionButtonController> logListButton, optionButton, toolButton;
  Ref<UiScroll> scrollRect;
  Ref<SceneObject> content;

 private:
  void init(BattleManager& battle);
  void BindUnitButtons();
  // Every page begins so, and ends by starting showContent.
  void BeginPage(const Ref<SceneObject>& sender);
  Routine showContent();
  void AddUnitItems(const Ref<SceneObject>& sender, const UnitRef& unit);
  // One maker per kind of item of the unit page.
  void displayAllyInfo(const AllyUnitData& record);
  void displayEnemyInfo(const EnemyUnitData& record);
  void displaySkillData(const SkillUseController& skill);
  void displayConditionalSkillData(const EnemyActionConditionData& condition);
  void displayExAttackData(const SpecialAttack& skill);
  void displayDamageTaken(const UnitRef& unit);
  void displayDamageAdded(const UnitRef& unit);
  void displayUnitState(const UnitState& state);

  std::string header;
  int itemCount = 0;
  Ref<SceneObject> nowDisplayUnitTarget;
  BattleType battleType = BattleType::Unknown;
};

}  // namespace Lumo
