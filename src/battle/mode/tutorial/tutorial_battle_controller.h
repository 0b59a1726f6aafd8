// Leads the player through the tutorial battle, one step at a time. A step shows a caption with the guide, points at a
// control, or makes something happen in the battle; a tap or the battle itself moves on to the next.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class MusicSwitchController;
class MusicSwitchSkillController;
class OutgameRichSpineView;
class PlayerSkillController;
class PlayerSkillGroupController;
class QuestBattleTutorialManager;
class SkillPanelController;

class TutorialBattleController : public Component {
 public:
  enum class SpecialWork {
    ResumeBattle,
    AutoBattle,
    MusicAnimation,
    GarrecCutinSkillAnimation,
    GuideCursorMusicSwitchUnitSelect,
    GuideCursorToGarrecCutinSkillPanel,
    SkillPanelDispOn,
    SkillPanelRecast,
    None,
    AfterSkill,
    GoNextWave,
    TutorialFinish,
    GuideCursorToMusicSwitchReady,
    GuideCursorToAldricCutinSkill,
    AldricCutinSkillAnimation,
  };
  // The controls that the player is asked to tap.
  enum FeatureSupportObjectIndies { GarrecCutinSkill, MusicSwitchReady, MusicSwitchUnitSelectAldric, AldricCutinSkill };

  struct StepData {
    SpecialWork SpecialWorkId = SpecialWork::None;
    std::string DispText;
    std::string RichSpinePresetName;
    std::string VoiceCueName;
    std::string ImageName;
  };

  static constexpr int GarrecUnitIndex = 0;
  static constexpr int AldricUnitIndex = 1;
  static constexpr int SkillSlotSpecialMoveSkillIndex = 1;
  // The steps during which a scripted normal attack runs; the fight stops after each.
  static constexpr int BrindlecurBNormalAttackStepCnt = 3;
  static constexpr int GarrecNormalAttackStepCnt = 6;
  static constexpr int CoilmawNormalAttackStepCnt = 12;
  static constexpr std::array BattlePauseStepCntList = {BrindlecurBNormalAttackStepCnt, GarrecNormalAttackStepCnt,
                                                        CoilmawNormalAttackStepCnt};

  ui::Node Layout();
  // Loads the guide and the pictures.
  Routine Initialize();
  // Shows the current step.
  void TutorialPlay();
  // Leaves it and shows the next.
  void ButtonWork();

  Ref<QuestBattleTutorialManager> battleManager;
  int nowStepCnt = 0;

 private:
  ui::Node CaptionLayout();
  ui::Node GuideLayout(int index);

  const StepData& Step() const { return tutorialStepData.at(nowStepCnt); }
  void ShowCaption();
  void StartSpecialWork();
  void nextTutorial();
  void DisableButtons();

  PlayerSkillGroupController& Panels() const;
  Ref<PlayerSkillController> PanelOf(int unitIndex, int skillSlotIndex) const;
  Ref<MusicSwitchSkillController> musicSwitchController() const;
  Ref<MusicSwitchController> musicSwitchPanel() const;
  void featureCutinSkill(int unitIndex) { featureSkill(unitIndex, SkillSlotSpecialMoveSkillIndex); }
  void featureSkill(int unitIndex, int skillSlotIndex);
  void featureCoolTimeCtr(bool isStop);
  void featureMusicSwitchReadyLeadArrow();
  void featureMusicSwitchUnitSelectLeadArrow();
  Routine featureMusicSwitchAnimation();
  Routine featureSkillPanelRecast();

  // Copies of the HUD's parts, which stand above the dimming.
  Ref<SceneObject> Highlight(const SceneObject& original);
  Ref<SkillPanelController> HighlightPanel(int unitIndex, int skillSlotIndex);
  Ref<SceneObject> CreateFocusSkillIcon(int skillSlotListIndex, int slotListIndex);
  void featureObjectsClear();
  // Brings the arrow, and the button and tap mark of that index, to the control.
  void PointAt(FeatureSupportObjectIndies index, const Ref<SceneObject>& control);
  void ShowLeadArrow(int index);
  // -1 hides all.
  void dispCtrTapPanelGuid(int index);

  std::vector<StepData> tutorialStepData;
  std::string richSpineAssetName;
  std::string voiceCueSheetName;
  Ref<SceneObject> TutorialObj, BlackRect, CaptionObj, CaptionImageObj, FeatureObjParent, GameTapLockRect;
  Ref<UiText> CaptionText;
  Ref<UiImage> CaptionImage;
  Ref<OutgameRichSpineView> richSpineView;
  Ref<SceneObject> fullScreenButton, leadArrowObj;
  // By FeatureSupportObjectIndies.
  std::vector<Ref<SceneObject>> leadArrowParentTransforms, featureObjectButtons, TapPanelGuide;
  std::vector<Ref<SceneObject>> createFeatureObjects;
};

}  // namespace Lumo
