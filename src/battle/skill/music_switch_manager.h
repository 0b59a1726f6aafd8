// The music switch, which has an ally sing its song for a two-turn state; and the battle's own music.
#pragma once

#include "base/event.h"
#include "base/shared.h"
#include "battle/data/unit_list.h"
#include "engine/scene/component.h"

namespace Lumo {

class MusicSwitchSkillController;
class PlayerSkillController;
class PlayerSkillGroupController;
class UnitState;
struct AllyUnitData;
struct MusicData;
struct QuestBattleSaveSkillGroupData;

class MusicSwitchManager : public Component {
 public:
  static constexpr int MusicSwitchEffectTurn = 2;
  static constexpr float FirstWaitTimeMusicSwitch = 30;
  static constexpr float DefaultFadeSeconds = 2;
  static constexpr float DefaultFadeMilliseconds = DefaultFadeSeconds * 1000;

  void Init();
  void SetFirstLock();
  void ClearFirstLock() { isFirstLocking = false; }
  // How long the switch has been cooling; -1 when it is not, or when it is `panel` itself.
  float RestFirstRecastTime(const PlayerSkillController* panel) const;
  // Turns the panel off and cancels its reservation.
  void CloseSwitchPanel();

  // `afterAction` follows a second after the cut-in, whatever the song lacks.
  void SwitchMusic(const UnitRef& unit, Callback<> afterAction);
  // The singer's cut-in is to be shown: its listener calls the callback once it has ended.
  Event<const UnitRef&, Callback<>> OnCutin;
  // Null for an unknown key.
  static Shared<UnitState> CreateEffectUnitState(const std::string& effectType, float effectValue);

  static void StartBgm(const std::string& cue);
  static void ChangeBgmIfNeeded(const std::string& cue);
  void RestoreFromSaveData(const QuestBattleSaveSkillGroupData& skillGroupRecord);

  Ref<PlayerSkillGroupController> skillPanelContainer;  // the player's skills, whose MusicSwitch is the switch
  bool isFirstLocking = false;
  bool isNextLocking = false;  // only saved and restored
  Ref<MusicSwitchSkillController> playingMusicSwitch;
  Shared<MusicData> FixedBgmMusic;

 private:
  static void buffEffect(GeneralUnitController& targetUnit, const Shared<UnitState>& unitState);
};

}  // namespace Lumo
