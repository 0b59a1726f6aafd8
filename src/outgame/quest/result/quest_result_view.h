// The result sequence: title, stamp, mission stars, gains, the follow offer and the missions achieved. Animations and
// taps move it on; at its end every tap goes to the controller.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/routine/wait_marks.h"
#include "outgame/quest/result/quest_result_panels.h"

namespace Lumo {

class OverMaxCardPopupView;
class QuestResultAutoLapTotalRewardPopup;
class QuestResultController2;
class QuestResultStatusView;

class QuestResultView : public Component {
 public:
  using ClassRsultViewData = QuestResultViewData;
  enum class EnumViewing {
    Title,
    ClearStamp,
    BattleMission,
    Status,
    StatusAll,
    LvUp,
    Friend,
    FirstClear,
    Mission,
    End
  };

  Ref<QuestResultController2> controller;
  Ref<QuestResultStatusView> statusView;

  ui::Node Layout();

  void SetUI(const ClassRsultViewData& data);
  void SetUIWin(bool isWin);
  // Starts loading the character of the level-up view; which picture is named does not matter to it.
  void SetUILvUpImage(const std::string& strFileName);
  // Starts the present step.
  void PlayAnim();
  void OnClickTouchScreen();
  // The missions that following the helper has achieved.
  void FriendMissionMessage(const std::vector<std::string>& titles) { friendMissionMessage = titles; }

  // For the status view.
  void PlayAnimLvUp(Callback<> endCallback);
  void ViewStatusAll();

  // Closing it clears the run's totals.
  void OpenPopupAutoLapTotalResult(Callback<> onClose);
  // The totals popup follows it.
  void OpenPopupOverMaxCard(Callback<> onClose, Callback<void(const std::string&)> onClickTransitionButton);

 private:
  void Enter(EnumViewing step);
  void EndAnimTitle() {
    titleShowing.reset();
    Enter(EnumViewing::ClearStamp);
  }
  void EndAnimClearStamp();
  void EndAnimBattleMission() { Enter(EnumViewing::Status); }
  void OfferFollow();
  void GoFollow();
  void OpenMissions();
  void GoToMissionsOrEnd();
  void Finish();

  Ref<Tweener> tweenTitle, tweenClearStamp;
  std::optional<WaitMarks::OnPurpose> titleShowing;  // the sequence's opening, which takes no tap
  Ref<SceneObject> objTouchScreen, objWin, objLose;
  Ref<QuestResultBattleMissionIconsView> battleMissionIconsView;
  Ref<QuestResultMissionWindow> missionWindowView;
  Ref<QuestResultLvUpView> lvUpView;
  Ref<QuestResultFriendPopup> friendPopup;
  Ref<QuestResultAutoLapTotalRewardPopup> autoLapTotalPopup;
  Ref<OverMaxCardPopupView> overMaxCardPopup;

  ClassRsultViewData viewData;
  EnumViewing enumViewing = EnumViewing::Title;
  bool IsStatusAll = false;
  std::vector<std::string> friendMissionMessage;
};

}  // namespace Lumo
