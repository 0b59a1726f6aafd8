// The scene "PvpEventResult": the cup battle's points counted up, for the season and for the accumulated points
// (battle points, streak bonus, boost), the new totals and the medals of taking part; after a tap the rank change, the
// achieved missions and the presentation of the crossed point achievements, then back to the cup's screen.
#pragma once

#include <string>
#include <vector>

#include "data/player/records/obtained_stuffs.h"
#include "outgame/arena/arena_result_count_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class PvpResultRankView;
class TweenScale;
class UiText;
struct ChallengeCupResultTransitionData;

class ChallengeCupResultView : public ArenaResultCountView {
 public:
  enum class EnumViewing { Title, Arena, Bonus, Medal, Buster, All, End };

  struct ClassData {
    int iAreanaPoint = 0, iWinContinue = 0, iBuster = 0;
    int iAccumulationPoint = 0, iWinAccContinue = 0, iAccBuster = 0;
    bool isBuster = false, isWinContinue = false, isAccBuster = false, isAccWinContinue = false;
    bool isWin = false;
    int iMedal = 0;
    int iAllBattle = 0, iAllAccumBattle = 0;
    int iBeforeBattle = 0, iBeforeAccumBattle = 0;
    int medalMstId = 0;
    std::string strItemName;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);
  // Ends the phase under way; the title's tween ends the first one.
  void EndAnim();
  void SkipAnim() override;

  int iCountNum = 2;
  int iAccumCountNum = 2;
  EnumViewing enumViewing = EnumViewing::Title;

 protected:
  void OnFrame() override;

 private:
  struct Counter {
    bool isOn = false;
    int season = 0, accumulated = 0;
  };

  void playAnim();
  // One step of a rising count; true once it stands at its target.
  bool Rise(int& counter, int step, int target, const Ref<UiText>& text) const;
  void CountArena();
  void CountPair(int seasonTarget, int accumulatedTarget, const Ref<UiText>& seasonText,
                 const Ref<UiText>& accumulatedText);
  void CountMedal();
  void CountAll();
  int SeasonGain() const { return data.iAreanaPoint + data.iWinContinue + data.iBuster; }
  int AccumulatedGain() const { return data.iAccumulationPoint + data.iWinAccContinue + data.iAccBuster; }

  ClassData data;
  Counter counter;
  int allBattle = 0, allAccumBattle = 0;

  Ref<UiText> textAreanaP, textAccumulationP, textWinContinue, textWinContinueAccum, textBuster, textBusterAccum,
      textAllBattleP, textAddBattleP, textAllAccumulationP, textAddAccumulationP, textMedal, textItemName;
  Ref<SceneObject> objWinContinue, objWinContinueAccum, objBuster, objBusterAccum, objIconWin, objIconLose, imageMedal;
  Ref<TweenScale> tweenScaleTitle;
};

class ChallengeCupResultController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ResultPointPage();

 private:
  void SetUI();
  void RewardItemData();
  Routine ResultSequence();
  Routine ShowRankResult();
  Routine MissionSequence();
  Routine ShowRewardAnimation();
  void ShowPvpPage(float delay);

  Shared<ChallengeCupResultTransitionData> resultData;
  std::vector<RewardData> pointAchievementRewardList;
  bool isFinishedPointResult = false, isFinishedRankResult = false, isFinishedMissionResult = false;
  bool isCompletedReward = false;
  bool isLeaving = false;
  Ref<ChallengeCupResultView> view;
  Ref<PvpResultRankView> rankView;
  Ref<SceneObject> levelUpPannel;
};

}  // namespace Lumo
