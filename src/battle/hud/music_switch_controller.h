// The music switch's panel. The player picks an ally on its status panel, and that ally sings: the panel hands the
// choice to the switch's skill (skill/music_switch_skill_controller.h), which sits on the same object.
#pragma once

#include "battle/hud/skill_panel_controller.h"
#include "battle/skill/music_switch_skill_controller.h"

namespace Lumo {

class FixedAllyStatusPanelController;
class StatusPanelController;

class MusicSwitchController : public SkillPanelController {
 public:
  ui::Node Layout();
  // The allies' status panels, on which the player picks the singer. A unit that one shows cancels, as it falls, the
  // song it was to sing.
  void WatchStatusPanels(const std::vector<Ref<StatusPanelController>>& statusPanels);

  // Choosing the singer.
  void selectUnit();
  void finishSelect();
  void onUnitSelected(const UnitRef& ally);
  void ButtonClicked();

  void DispReserveNum() override;
  void coolTimeDraw() override;
  // It has no cover.
  void PanelDispCtr(float) override {}

 private:
  void OnFirstFrame() override {}  // it has no tap animation
  void Show(PlayerSkillChange change) override;
  void ShowState();
  MusicSwitchSkillController& Switch() const;

  Ref<SceneObject> coolingCountDownStateRoot;
  Ref<UiImage> remainingTimeGageImage;
  Ref<SceneObject> readyStateRoot;
  Ref<UiButton> selectStartButton;
  Ref<SceneObject> selectStateRoot;
  Ref<UiButton> selectCancelButton;
  std::vector<Ref<FixedAllyStatusPanelController>> allyStatusPanels;
};

}  // namespace Lumo
