// The result screen's smaller views: the mission stars and their window, the level-up, the follow offer and the
// first-clear reward.
#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "outgame/quest/result/quest_result_data.h"
#include "screen/item/item_icon_data.h"

namespace Lumo {

class QuestFriendListPrefab;
class QuestSceneMissionItem;
class ShowCharacterView;
class Tweener;
class UiButton;

// The first layers of a battle's result: the veil, the sparkles, the screen-wide tap that is shown once the result can
// be left, and the window, which scales in and then calls `onShown`.
std::vector<ui::Node> ResultStage(ui::Node window, Ref<SceneObject>& touchScreen, Callback<> onTouch,
                                  Ref<Tweener>& tweenTitle, Callback<> onShown);

// One star for each battle mission. Those won now appear one by one.
class QuestResultBattleMissionIconsView : public Component {
 public:
  Callback<> OnClickButton;

  ui::Node Layout();
  void Setup(int missionCount, const std::vector<int>& clearedIndexs, const std::vector<int>& clearIndexs,
             Callback<> onFinish);
  void PlayAnim() { StartRoutine(Play(), OnFinishCallback); }
  void SkipAnim();
  void SetButtonAcitve(bool isActive) { button->SetActive(isActive && !battleMissionIcons.empty()); }

 private:
  ui::Node Star();
  Routine Play();

  Ref<SceneObject> button, transStars;
  std::vector<Ref<Tweener>> battleMissionIcons;
  std::vector<int> ClearIndexList;
  Callback<> OnFinishCallback;
};

class QuestResultMissionWindow : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::vector<QuestMissionViewData>& missionDatas);
  void Open();
  void Close();

 private:
  void OnTweenFinished();

  std::vector<Ref<QuestSceneMissionItem>> missions;
  Ref<UiButton> closeButton;
  Ref<Tweener> tween;
};

class QuestResultLvUpView : public Component {
 public:
  using ViewData = QuestResultLevelUpData;

  ui::Node Layout();
  void SetUI(const ViewData& data);
  // Starts loading the character who congratulates.
  void SetUIUnitImage(const std::string& strFileName);
  // Opens once that character is there.
  void PlayAnim(Callback<> onEnded);

 private:
  static constexpr float waitTime = 2;

  struct Line {
    Ref<UiText> before, after;
  };

  Routine LoadCharacterSpine();
  Routine OpenCroutine();
  void OnClickLvUpViewScreen();

  Line lv, ap, cost, follow, follower;
  Ref<ShowCharacterView> showCharacterView;
  Ref<SceneObject> objWindow, objTouchScreen;
  bool isCharacterSpineLoaded = false;
  Callback<> onEndedCallback;
};

// The opener reads the choice when the popup has closed.
class QuestResultFriendPopup : public Component {
 public:
  bool IsSelectedFollow = false;

  ui::Node Layout();
  void SetUI(const QuestResultFriendData& data);

 private:
  void OnClickFollow() { IsSelectedFollow = true; }
  void OnClickCancel() { IsSelectedFollow = false; }

  Ref<QuestFriendListPrefab> friendRow;
  Ref<UiText> textFollow, textContents;
  Ref<SceneObject> objOkNo, objNext;
};

// The result sequence leaves this reward to the stage list, and never opens the view.
class QuestResultFirstClearView : public Component {
 public:
  struct ClassData {
    Shared<ItemIconData> itemData = MakeShared<ItemIconData>();
    std::string strItemName;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void OpenPopup();
  void ClosePopup() { SetActive(false); }

 private:
  void EndAnim() { objTouchScreen->SetActive(true); }

  Ref<SceneObject> objCover, objTouchScreen;
  Ref<UiText> textName;
  Ref<Tweener> tweenScaleTitle;
};

}  // namespace Lumo
