// The player's skill panels, two for each ally, and the music switch's: it draws the recast on their covers, lets the
// waves know once their pictures are in, opens their explanation balloon and hands their taps to the skill manager.
// It holds the allies' status panels too, by place, and hands each to the unit that takes its place. The skills
// themselves are the group's (skill/player_skill_group_controller.h), on the same object.
#pragma once

#include "battle/skill/player_skill_group_controller.h"
#include "engine/scene/component.h"

namespace Lumo {

class BattleSkillManager;
class SkillPanelController;
class SkillPanelPopupController;
class StatusPanelController;
class UnitManager;

class SkillPanelContainerController : public Component {
 public:
  void Hear(const Ref<PlayerSkillGroupController>& shown);

  // Reserves the skill, or cancels its reservation.
  void SkillPanelTap(const Ref<PlayerSkillController>& skill);
  void SkillExplanationPopupOpen(const SkillPanelController& panel);
  void SkillPanelPopupOpen(const SkillPanelController& panel, const std::string& message);
  void SkillPanelPopupClose();

  Ref<BattleSkillManager> SkillManager;
  Ref<SkillPanelPopupController> skillPanelPopup;
  std::vector<Ref<StatusPanelController>> statusPanels;  // by place

 private:
  std::vector<Ref<SkillPanelController>> AllPanels() const;
  void ShowRecast();
  // Draws the recast on the cover of the skill's panel, while the skill waits for it.
  void recastWorkPanel(const PlayerSkillController& skill) const;
  void PlaceAlly(int place, const UnitRef& unit);
  void EmptyPlace(int place);
  void GivePanel(UnitManager& side, const UnitRef& unit, int place);
  Routine observeImageLoading();

  Ref<PlayerSkillGroupController> group;
};

}  // namespace Lumo
