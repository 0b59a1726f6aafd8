// The player's skill panels, two for each ally, and the music switch. It hands their taps to the skill manager.
#pragma once

#include "battle/skill/skill_group_controller.h"
#include "battle/skill/skill_panel_controller.h"

namespace Lumo {

class BattleSkillManager;
class MusicSwitchController;
class MusicSwitchManager;
class SkillPanelPopupController;

class SkillPanelContainerController : public SkillGroupController {
 public:
  void Init() override;
  // Empty, with an error logged, when one of the slot's controllers is no panel.
  static std::vector<Ref<SkillPanelController>> PanelsOf(const SkillSlot& slot);
  std::vector<Ref<SkillPanelController>> AllPanels() const;

  // Reserves the panel, or cancels its reservation.
  void SkillPanelTap(const Ref<SkillPanelController>& panel);
  void SkillPanelCancel(const Ref<SkillPanelController>& panel);
  void resetCurrentStatus();
  void ResetSelectedMusicSkillTarget() { selectedMusicSkillTarget = nullptr; }
  // Covers the panels of a unit when it falls.
  void WatchForDeath(const Shared<SkillSlot>& slot, const UnitRef& unit);

  void RecastEndFromContinue();
  // Lets the slot of a newcomer join the recast under way.
  void AddRecastPanel(const SkillSlot& slot);

  void SkillExplanationPopupOpen(const SkillPanelController& panel);
  void SkillPanelPopupOpen(const SkillPanelController& panel, const std::string& message);
  void SkillPanelPopupClose();

  Ref<BattleSkillManager> SkillManager;
  Ref<MusicSwitchManager> musicSwitchManager;
  Ref<MusicSwitchController> MusicSwitch;
  Ref<SkillPanelPopupController> skillPanelPopup;
  bool isImageLoaded = false;

 private:
  void recastWork() override;
  void startRecast() override;
  void endRecast() override;
  void recastWorkPanel(SkillPanelController& panel) const;
  void panelSetting();
  Routine observeImageLoading();
  static void deadManskillPanelOff(SkillPanelController& panel);

  UnitRef selectedMusicSkillTarget;
};

}  // namespace Lumo
