// The player's skills, two for each ally, and the music switch: their recast, their reservations' cancelling, and
// the skills of a unit that falls or takes a place. The panels (hud/skill_panel_container_controller.h) show them.
#pragma once

#include "base/event.h"
#include "battle/skill/player_skill_controller.h"
#include "battle/skill/skill_group_controller.h"

namespace Lumo {

class MusicSwitchManager;
class MusicSwitchSkillController;
class UnitManager;

class PlayerSkillGroupController : public SkillGroupController {
 public:
  void Init() override;
  // Empty, with an error logged, when one of the slot's controllers is not the player's.
  static std::vector<Ref<PlayerSkillController>> SkillsOf(const SkillSlot& slot);
  std::vector<Ref<PlayerSkillController>> AllSkills() const;

  // A tap on the skill's panel: cancels its reservation, and says whether the tap is to reserve it.
  bool TakeTap(PlayerSkillController& skill);
  // The skill was reserved by a tap.
  void TapReserved(const PlayerSkillController& skill);
  void SkillPanelCancel(const Ref<PlayerSkillController>& skill) { OnReserveCancelled(skill); }
  void resetCurrentStatus();
  void ResetSelectedMusicSkillTarget() { selectedMusicSkillTarget = nullptr; }
  // Shuts the skills of a unit off when it falls.
  void WatchForDeath(const Shared<SkillSlot>& slot, const UnitRef& unit);

  void RecastEndFromContinue();
  // Lets the slot of a newcomer join the recast under way.
  void AddRecastPanel(const SkillSlot& slot);

  // What the panels and the skill manager hear: an ally takes the slot of its place, or a place stays empty, as the
  // skills are set; they are set; a frame of the recast has counted; a reservation is cancelled, for the manager to
  // take it off its queue.
  Event<int, const UnitRef&> OnAllyPlaced;
  Event<int> OnPlaceEmpty;
  Event<> OnSkillsSet;
  Event<> OnRecastCounted;
  Event<const Ref<PlayerSkillController>&> OnReserveCancelled;

  Ref<UnitManager> allySide;
  Ref<MusicSwitchManager> musicSwitchManager;
  Ref<MusicSwitchSkillController> MusicSwitch;
  bool isImageLoaded = false;  // the panels have their skills' pictures: set by the panels, which the waves wait for

 private:
  void recastWork() override;
  void startRecast() override;
  void endRecast() override;
  void panelSetting();
  static void deadManskillPanelOff(PlayerSkillController& skill);

  UnitRef selectedMusicSkillTarget;
};

}  // namespace Lumo
