// The world-boss result window: the boss's title, the score counting up, the experience gauge filling, the level-up,
// the score rank's reward boxes and the bonus badges; then, a touch at a time, the offer to follow the helper, the
// missions achieved, and the way back. It stands on the quest result's level-up panel, boxes, badges and follow popup.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "outgame/quest/result/quest_result_data.h"

namespace Lumo {

class QuestResultFriendPopup;
class QuestResultItemListPrefab;
class QuestResultLvUpView;
class QuestResultPointFadeAnime;
class Tweener;
class UiSlider;
class UiText;
class WorldBossResultController;
class WorldBossResultView;

class WorldBossResultStatusView : public Component {
 public:
  struct ClassStatusData {
    std::string strStageName;
    int iScore = 0;
    QuestResultGrowth exp;
    int iExpMusicSkill = 0;
    int iExpPassiveSkill = 0;
    int iExpBonus = 0;  // never filled
    std::vector<AutoLapRewardClassItemData> listRewardData;
    QuestResultLevelUpData levelUp;
  };
  enum class EnumAnimViewing { Score, Exp, ExpUp, Item, End };

  ui::Node Layout();
  void SetUI(const ClassStatusData& data);
  void InitAnim() { enumAnimViewing = EnumAnimViewing::Score; }
  void PlayAnimStart();
  // Ends the present step and starts the next.
  void EndAnim();
  void OnClickAnimSkip();
  void PlayFadeAnim();
  static std::string GetTextExpRemain(const std::string& number);
  static std::string GetTextMaxExpRemain();

  Ref<WorldBossResultView> resultView;
  float fStatusAnimDuration = 1;

 private:
  using Step = EnumAnimViewing;

  void Enter(Step step);
  void OnFrame() override;
  void CountScore();
  void FillGauge();
  void ShowRemaining(int remaining, bool isAtCap);
  void PlayAnimItem();
  void EndAnimItem();
  void ShowFinalExp();

  Ref<UiText> textStageName, textScore, textLv, textNextExp, textExpAdd, textMusicSkill, textPassiveSkill;
  Ref<UiSlider> sliderExp;
  Ref<SceneObject> transItemGrid, objSkipButton, objTouchBlock;
  Ref<QuestResultPointFadeAnime> expFadeAnime;
  std::vector<Ref<QuestResultItemListPrefab>> listItemPrafab;

  ClassStatusData viewData;
  Step enumAnimViewing = Step::Score;
  float animationValue = 0;
  int iViewScore = 0, iScoreAddCount = 1;
  int iAddNum = 1, iExpCount = 0, iExpAddCount = 0, iExpMax = 0, iExpNow = 0;
  bool isScore = false, isExpGuage = false, isPlayLvUpAnimed = false;
  size_t iItemAnimCount = 0;
};

class WorldBossResultView : public Component {
 public:
  struct ClassRsultViewData {
    WorldBossResultStatusView::ClassStatusData viewStatusData;
    QuestResultFriendData viewFriendData;
    bool isMission = false;
    std::vector<std::string> strMission;
  };
  enum class EnumViewing { Title, Status, StatusAll, LvUp, Friend, Mission, End };

  ui::Node Layout();
  void SetUI(const ClassRsultViewData& data);
  // Starts the present step.
  void PlayAnim();
  void OnClickTouchScreen();
  void PlayAnimLvUp(Callback<> endCallback);
  void ViewStatusAll();
  void EndAnimTitle();
  void EndAnimStatus();
  // The missions that following the helper achieved.
  void FriendMissionMessage(const std::vector<std::string>& titles) { friendMissionMessage = titles; }
  void SetUILvUpImage(const std::string& name);
  void InitAnim();

  Ref<WorldBossResultController> controller;
  Ref<WorldBossResultStatusView> statusView;

 private:
  void Enter(EnumViewing step);
  void GoFollow();
  void OpenMissions();
  void GoToMissionsOrEnd();
  void Finish();

  Ref<Tweener> tweenTitle;
  Ref<SceneObject> objTouchScreen;
  Ref<QuestResultLvUpView> lvUpView;
  Ref<QuestResultFriendPopup> friendPopup;

  ClassRsultViewData viewData;
  EnumViewing enumViewing = EnumViewing::Title;
  std::vector<std::string> friendMissionMessage;
};

}  // namespace Lumo
