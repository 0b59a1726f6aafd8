// The memory enhance popup: the before view with the prices of one and of up to five levels, and the result of each
// step that the memory box plays in turn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class Animator;
class MusicBoxController;
class Tweener;
class UiButton;

class MusicPopupEnhance : public Component {
 public:
  struct ClassData {
    std::string strImagePath;
    std::string strMusicTitle;
    std::string strStatusTitle;
    int iLvNow = 0;
    int iLvMax = 0;
    int iLvNext = 0;
    int iGoldHave = 0;
    int iNeedGoldOne = 0;
    int iNeedGoldFive = 0;
    int iMusicId = 0;
    int iSuccessRate = 0;
    std::string strSkill;
    std::string strSkillNext;
    std::string strComment;
    std::optional<std::string> strResultComment;
    bool isLevelMax = false;
  };

  // The states of the success and failure effects' animators.
  static constexpr char kSucceededState[] = "MusicEnhanceSucceeded";
  static constexpr char kFailedState[] = "MusicEnhanceFailed";

  ui::Node Layout();
  void SetUI(const ClassData& classData);
  void SetResultUI(const ClassData& classData, bool isResult, const std::vector<std::string>& subMissionList);
  void OnClickEnhance(int times);
  void PlayMusicEffect(bool isSuccess);
  void SkipMusicEffect(bool isSuccess);
  void StopEnhanceEffect();
  void FinishEnhanceEffect() { isEnhance = false; }
  void ClosePopup();
  bool IsEnhanceEffect() const { return isEnhance; }
  void SetActiveTapArea(bool active);
  void ShowSkipButton(bool active);
  void ShowTouchScreenImage(bool active);

  Ref<MusicBoxController> controler;
  ClassData data;

 private:
  static std::string WithLineBreaks(const std::string& text);
  void ShowBeforeBlocks();

  Ref<UiText> textMusicTitle, textStatusTitle, textLvNow, textLvMax, textLvNext, textLvMax2, textResultLvNow,
      textResultLvMax, textGoldHave, textNeedMoneyOne, textNeedMoneyFive, textSucces, textSkill, textSkillNext,
      textResultSkill, textWarning, textResult, textMission;
  Ref<UiImage> imageMusic, imageButtonOne, imageButtonFive;
  Ref<UiButton> btnExOne, btnExFive;
  Ref<Tweener> tweenScaleTouchScreen;
  Ref<SceneObject> objBeforeStatus, objAfterStatus, objResultStatus, objSuccessBlock, objSkillMark, objMessageBlock,
      objButtonBeforeBlock, objGoldBlock, objTapAreaButton, objTouchScreen, objSkipButton, objSuccessed, objFailed;
  bool isEnhance = false;
};

// The slot for a memory's cover in the enhance animation, which stays empty.
class MusicEnhanceAnimationPrefab : public Component {
 public:
  ui::Node Layout();

  Ref<UiImage> musicCoverImage;
};

}  // namespace Lumo
