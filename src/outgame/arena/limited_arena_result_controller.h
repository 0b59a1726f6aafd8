// The scene "LimitedArenaResult": whether the limited-arena battle was won, the arena points counted up from the total
// before it to the total after it, the conditions that earned points, and the ways on: the limited arena's screen, the
// day's next battle, or the detail of the conditions.
#pragma once

#include <string>
#include <vector>

#include "screen/scene/base_controller.h"

namespace Lumo {

class TweenScale;
class UiText;
struct LimitedArenaResultTransitionData;

class LimitedArenaResultView : public Component {
 public:
  enum class eViewMode { Title, Arena, All, End };
  enum class eAnimType { Anim, End };

  struct AccumulationPointData {
    std::string bonusText;
    int bonusPoint = 0;
  };
  struct ClassData {
    bool isWin = false;
    int totalPoint = 0;
    int getDistPoint = 0;
    int iBeforeBattle = 0, iBeforeAccumBattle = 0;
    int battleNo = 0;
    std::vector<AccumulationPointData> accumulationPointList;
    bool isWinContinue = false;
    // These take the after total too and show nowhere.
    int iAreanaPoint = 0, afterAccumulationPoint = 0, iAccumulationPoint = 0, iWinAccContinue = 0, iAccBuster = 0;
  };

  static constexpr int MAX_BATTLE_NO = 3;

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void OnClickSkip();
  // The step of both counters: small gains count slowly.
  static int StepOf(int gain) { return gain < 501 ? 6 : 20; }

  float resultMotion = 0.8f;
  Ref<SceneObject> skipAnimationButton, getDetailArenaPointButton, topButton, nextBattleButton;
  Ref<SceneObject> GetConditionDetailPopup;

 protected:
  void OnFrame() override;

 private:
  void playAnim();

  ClassData data;
  eViewMode viewMode = eViewMode::Title;
  eAnimType animType = eAnimType::Anim;
  bool isCounting = false;
  int step = 6;
  int runningTotal = 0, runningGain = 0;

  Ref<UiText> totalArenaPointText, getPointText;
  Ref<SceneObject> winImage, loseImage, objWinContinue, conditionListScrollContent, notExistText;
  Ref<TweenScale> tweenScaleTitle;
};

class LimitedArenaResultController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickDetail();
  void TransitionLimitedArenaTop();
  void LimitedArenaStartBattle();

 private:
  Shared<LimitedArenaResultTransitionData> resultData;
  Ref<LimitedArenaResultView> view;
};

}  // namespace Lumo
