// The console's tools that change the unit states of a running battle. They go through the unit condition's own
// admission rules, so a unit that resists or nullifies a state does not get it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/math.h"
#include "base/ordered_map.h"
#include "battle/data/skill_effect_data.h"
#include "battle/data/unit_list.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class BattleManager;
class DebugWindowController;
class UiDropDown;
class UiImage;
class UnitState;

// Adds one state, picked from a list of buffs and one of debuffs, to the unit whose page is shown.
class DebugAddUnitStateController : public Component {
 public:
  using EntryList = OrderedMap<std::string, Shared<SkillEffectData>>;

  ui::Node Layout();
  void Init(DebugWindowController& window, const UnitRef& unit);
  static Shared<SkillEffectData> CreateDummySkillEffectData(const std::string& effectType, float effectValue,
                                                            int target,
                                                            SkillEffectData::TargetAttribute targetAttribute,
                                                            int targetTribe);
  void OnPositiveDropdownValueChanged();
  void OnNegativeDropdownValueChanged();
  Shared<SkillEffectData> getSlectedSkillEffectData();
  void OnClickAddSpecialAttackButton();
  void OnClickAddPassiveSkillButton();
  void OnClickResetSpecialAttackButton();
  void OnClickResetPassiveSkillButton();

  Ref<UiDropDown> positiveDropdown, negativeDropdown, turnDropdown;
  Ref<DebugWindowController> debugWindowController;
  UnitRef unit;
  EntryList positiveList, negativeList;

 protected:
  virtual void InitPositiveStatusList();
  virtual void InitNegativeStatusList();
  static void Fill(UiDropDown& dropDown, const EntryList& entries);

 private:
  void AddState(int sourceType);
  void ResetStates(int sourceType);
};

// The same over the states that count their targets.
class DebugAddTargetNumUnitStateController : public DebugAddUnitStateController {
 protected:
  void InitPositiveStatusList() override;
  void InitNegativeStatusList() override;
};

class DebugAddStateAllItemController;

// Eleven ailment buttons, each putting its ailment on every living unit of both sides or taking it off again. Which
// are on is kept for the whole run, across pages and battles.
class DebugAbnormalityButtonItem : public Component {
 public:
  static const std::array<const char*, 11> abnormalityStateList;
  static std::vector<int> abnormalityEnabledList;
  static constexpr Color OnNormalColor{1, 200 / 255.0f, 0, 1};
  static constexpr Color OffNormalColor{1, 1, 1, 1};

  ui::Node Layout();
  void Init();
  void OnClickAbnormalityButton(int index);
  void OnClickResetButton();

  Ref<DebugAddStateAllItemController> debugAddStateAllItemController;
  std::vector<Ref<UiImage>> abnormalityButtonList;
};

class DebugAddStateAllItemController : public Component {
 public:
  ui::Node Layout();
  void Init(BattleManager& battle);
  void AddAbnormality(const std::string& effectType);
  void DeleteAbnormality(const std::string& effectType);
  static Shared<UnitState> getUnitState(const UnitRef& unit, const std::string& effectType);

  Ref<DebugAbnormalityButtonItem> debugAbnormalityButtonItem;
  Ref<BattleManager> battleManager;
};

class DebugRemoveMusicEffectItemController : public Component {
 public:
  ui::Node Layout();
  void Init(BattleManager& battle);
  void RemoveMusicEffect();

  Ref<BattleManager> battleManager;
};

class DebugRemoveSpecialAbilityItemController : public Component {
 public:
  ui::Node Layout();
  void Init(BattleManager& battle);
  void RemoveSpecialAbility();

  Ref<BattleManager> battleManager;
};

}  // namespace Lumo
