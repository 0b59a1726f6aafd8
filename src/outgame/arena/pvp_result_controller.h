// The regular arena's result: the points that the battle earned, counted up stage by stage, then the rank change when
// there was one, the missions that the battle achieved, and the way back to the arena.
#pragma once

#include <string>
#include <vector>

#include "outgame/arena/arena_result_count_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class Animator;
class PvpRankParts;
class ShowCharacterView;
class TweenPosition;
class TweenScale;
class UiText;
struct PvpResultTransitionData;

// Its ClassData is copied into `data` and counted up in stages tracked by enumViewing. The tap
// handler that Layout attaches, OnClickScreen, is not declared here and comes from
// ArenaResultCountView, so a change to what a tap does also concerns that base.
class PvpResultView : public ArenaResultCountView {
 public:
  // The stages are not in the order of the panel's rows: Layout puts the total above the friend
  // points and the buster row above both, while here Friend precedes Buster and All comes last.
  enum class EnumViewing { Title, Arena, Bonus, Friend, Buster, All, End };

  struct ClassData {
    int iAreanaPBefore = 0;
    int iAreanaPAfter = 0;
    int iAreanaPoint = 0;
    int iWinContinue = 0;
    int iBuster = 0;
    int iBonus = 0;
    int iFriend = 0;
    int iAllBattle = 0;
    bool isBuster = false;
    bool isWinContinue = false;
    bool isWin = false;
  };

  ui::Node Layout();
  void SetStartUI();
  void SetUI(const ClassData& data);
  void EndAnim();
  void SkipAnim() override;

  int iCountNum = 3;
  // Layout hands this to the points panel's tween as its duration in seconds.
  float resultMotion = 0.8f;
  EnumViewing enumViewing = EnumViewing::Title;

  Ref<UiText> textArenaPoint, textWinContinue, textBuster, textFriend, textAll, textAdded;
  Ref<SceneObject> objBuster, objWinContinue, objWin, objLose;
  std::vector<Ref<TweenPosition>> slideIns;  // each comes in from the right
  // Built as a manual tween, so it has to be started by code; when it finishes it calls EndAnim.
  Ref<TweenScale> titleTween;

 protected:
  void OnFrame() override;

 private:
  void playAnim();
  void CountArena();
  void CountWinConte();
  void CountFriend();
  void CountBuster();
  void CountAll();
  // The friend points and iBonus stay out of this sum: with 100 arena points, 20 for the streak,
  // 50 for the boost and 30 from friends it gives 170.
  int BonusSum() const { return data.iAreanaPoint + data.iWinContinue + data.iBuster; }

  ClassData data;
  // Apart from the flags in ClassData: this isBuster and data.isBuster are two variables and can
  // differ.
  bool isArena = false, isWinConte = false, isFriend = false, isBuster = false, isAll = false;
  int iCounter = 0;
  int iCounterAllP = 0;
  bool isCountUpPlaying = false;
};

// The rank change, shared with the cup's result.
class PvpResultRankView : public Component {
 public:
  struct ClassData {
    bool isUpRank = false;
    std::string strRank;
    Callback<> OnClickedClose;
  };

  ui::Node Layout();
  // Takes its data by value because it is a routine: the copy lives in the routine's frame, where
  // a reference could dangle once the routine has been suspended.
  Routine SetUI(ClassData data);
  void Open();
  void SetUIRankIcon(const std::string& rank);
  Routine LoadCharacterSpine(int sceneCode);
  void OnClickScreen();

  Ref<SceneObject> objUpIcon, objDownIcon, objUpArrow, objDownArrow;
  Ref<UiText> textComment;
  Ref<PvpRankParts> rankParts;
  Ref<ShowCharacterView> showCharacterView;
  Ref<Animator> animator;

 private:
  // Lasts as long as the view, whereas the ClassData given to SetUI ends with that routine.
  Callback<> onClickedClose;
};

class PvpResultController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void ResultPointPage();
  void ResultRankPage();
  void CheckLevelUpOrDown();
  bool CheckMissionClear();
  void ShowPvpPage(float delay);

 private:
  void SetUI();
  void RefreshHeader();

  Shared<PvpResultTransitionData> resultData;
  bool isPlayRank = false;
  bool isMissionOpen = false;
  bool isLeaving = false;
  // Layout binds view and scorePannel to one node, and rankView and levelUpPannel to the other:
  // the first of each pair is for calling the component, the second for showing or hiding its
  // object.
  Ref<PvpResultView> view;
  Ref<PvpResultRankView> rankView;
  Ref<SceneObject> scorePannel, levelUpPannel;
};

}  // namespace Lumo
