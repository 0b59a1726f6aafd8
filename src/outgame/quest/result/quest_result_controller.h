// The scene "QuestResult". It works out what a won battle brought, follows the helper on request, and decides what
// comes next: another lap, the story after the battle, or the stage list.
#pragma once

#include "screen/scene/base_controller.h"
#include "screen/transition/quest_result_transition_data.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

class QuestResultView;

class QuestResultController2 : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OnClickFollow(int userId);
  // A tap at the end of the sequence. Before another lap the first one starts a count, and a second cuts it short.
  void OnClickTouch();
  // For a level-up: the picture of the main party's leader, for the view that congratulates.
  void LoadLeaderCard();
  // That picture's name, or empty.
  static std::string LeaderCardImage();

 private:
  void PlayAnim();
  Routine AutoLapRemainSecondsCount();
  void OpenTotalResultPopupOrTransitionScene();
  void TransitionNextScene();
  void StopLapsForFullCardBox(const Shared<QuestSceneTransitionData>& stageList);
  void StartNextLap();

  Ref<QuestResultView> resultView;
  Shared<QuestResultTransitionData> Parameter;
  bool isOnClickTouch = false;
  RoutineHandle remainCountRoutine;
};

}  // namespace Lumo
