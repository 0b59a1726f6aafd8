// Reserves and runs the special attacks of both sides.
#pragma once

#include "battle/data/skill_effect_data.h"
#include "battle/unit/unit_list.h"
#include "engine/scene/component.h"

namespace Lumo {

class SkillEnemyGroupController;
class SkillPanelContainerController;
class SkillPanelController;

class BattleSkillManager : public Component {
 public:
  bool CanUseSkillFirstReserve() const {
    Unbuilt();
    return false;
  }
  Ref<SkillPanelController> CurrentSkillPanel() const {
    Unbuilt();
    return {};
  }
  void SkillStart() { Unbuilt(); }
  void AutoSkillStart(const UnitRef& skillUser) { Unbuilt(); }
  void MusicSwitchStart() { Unbuilt(); }
  void ForceStopCutinSkill() { Unbuilt(); }
  // Deactivates the parent of the cut-in animation controller, if there is one.
  void HideCutinStage() { Unbuilt(); }
  void ActivateSkillPanel(const UnitRef& unit) { Unbuilt(); }
  void SkillPanelRenew(int allyIndex, const UnitRef& changeUnit) { Unbuilt(); }
  bool ConvertSkillIfValid(const UnitRef& unit, SkillEffectData::ConvertCategory convertCategory, int beforeSkillMstId,
                           int afterSkillMstId) {
    Unbuilt();
    return false;
  }

  Ref<SkillPanelContainerController> skillPanelContainerController;
  Ref<SkillEnemyGroupController> skillEnemyGroupController;
  bool isAllySkillUsedNow = false;
  bool isSkillReserve = false;
  bool IsNowConditionalSkill = false;
};

}  // namespace Lumo
