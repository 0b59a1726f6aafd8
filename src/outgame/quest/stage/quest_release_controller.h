// Announces the stages of other kinds that a play has opened, such as a story after a battle, and offers to go there.
#pragma once

#include <string>
#include <vector>

#include "data/master/records/quest.h"
#include "engine/ui/node.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

class ShowCharacterView;
class Tweener;
class UiGroup;

class QuestReleaseView : public Component {
 public:
  Ref<SceneObject> listContentParent;
  Callback<> onClickClose;

  ui::Node Layout();
  Routine SetupCharacter();
  void SetInteractable(bool isInteractable);
  void OpenAnimation();
  void CloseAnimation(Callback<> callback);

 private:
  Ref<ShowCharacterView> characterView;
  std::vector<Ref<Tweener>> tweenAnimations;
  Ref<UiGroup> interactableGroup;
};

// It covers the screen on a canvas of its own, so it goes anywhere under a screen's root.
class QuestReleaseController : public Component {
 public:
  ui::Node Layout();
  // The callback runs when the player stays on this screen; at once when there is nothing to announce.
  void PlayRelease(const Shared<QuestProgressTransitionData>& transitionData, Callback<> onClosedStayScene);
  // Loads the popup's character while the screen's opening plays before it.
  static void LoadCharacterAhead();

 private:
  static constexpr float waitInteractable = 0.5f;

  void InstantiateStoryListPrefab(const QuestSceneMstRecord& stage, const std::string& questChapterName);
  void InstantiateBattleListPrefab(const QuestSceneMstRecord& stage, const std::string& questChapterName);
  Routine Setup();
  void OnClickedStoryQuest(int questSceneMstId);
  void OnClickedBattleQuest(int questSceneMstId);
  void OnClickedClose();
  void TransitionScene(const std::string& sceneName, const Shared<QuestSceneTransitionData>& transitionData);
  void OnClose(Callback<> onCloseAnimationFinished);

  Ref<QuestReleaseView> view;
  Callback<> onStay;
};

}  // namespace Lumo
