// The story stage list as it is seen: the carousel of stages, the centred one's information, and its reward songs.
#pragma once

#include "base/event.h"
#include "engine/ui/node.h"
#include "outgame/quest/quest_campaign_logic.h"
#include "outgame/quest/quest_scene_logic.h"
#include "screen/widget/element.h"

namespace Lumo {

class CenterOnChild;
class QuestUnlockAnimator;
class Tweener;

class StorySceneListPrefab : public Component {
 public:
  using ClassSceneList = QuestSceneEntry;

  Event<> OnClicked;

  ui::Node Layout();
  void SetUI(const Shared<ClassSceneList>& data);
  void EndAnimUnLock() { objLock->SetActive(false); }
  ClassSceneList& GetData() const { return *sceneData; }

 private:
  Shared<ClassSceneList> sceneData;
  Ref<UiImage> imageScene;
  Ref<UiText> textName, textLock;
  Ref<SceneObject> objNew, objClear, objLock;
};

class StoryRewardMusicListView : public Component {
 public:
  struct ViewData {
    bool IsCleared = false;
    std::string MusicThumbnailPath;
  };

  ui::Node Layout();
  // It fades away without a song.
  void SetupList(const std::vector<ViewData>& songs);

 private:
  static ui::Node Cell(const ViewData& song);

  Ref<SceneObject> cellParent;
  Ref<Tweener> tween;
};

class StorySceneInfoView : public Element {
 public:
  ui::Node Layout();
  void SetUI(const QuestSceneEntry& entry);
  // The mark of the part to be played next, which the unlock animation holds back.
  void SetActiveUnderWaiIconLast(bool flag);

 private:
  void ShowReward(const QuestSceneEntry& entry, const QuestSceneMstRecord& stage);
  void ShowUnderWay(const QuestSceneEntry& entry);

  Shared<QuestSceneEntry> current;
  Ref<UiImage> imageScene, imageSceneIcon;
  std::vector<Ref<SceneObject>> objArrayUnderWayiconBg;
  std::vector<Ref<Tweener>> objArrayUnderWayicon;
  Ref<UiText> textName, textSummary, textOpenRequirement;
  Ref<SceneObject> objOpenBlock, objLockBlock, objFirstReward, transRewardIcon, objComplete;
};

class StorySceneView : public Component {
 public:
  Callback<void(const QuestSceneEntry&)> onFinishScroll, onClickJudgement;
  Callback<> onClickBattle, onClickConditions;
  // Until the screen has opened and the new stages have been unlocked.
  bool IsPlayingOpenAnimation = true;
  // The unlocks of the stages just opened are playing, under the cover that keeps taps from the list meanwhile.
  bool IsPlayingUnlocks() const { return objDisplayCover->IsActiveSelf(); }

  ui::Node Layout();
  void MakeList(const SharedList<QuestSceneEntry>& rows);
  void SetUICenterTarget(int index);
  void SetUICampaignInfo(const std::vector<QuestCampaignData>& campaigns);
  // The songs that the stage gives, shown whether it is open or not.
  void SetupRewardMusicList(const QuestSceneEntry& entry);
  void OnFinishedSceneOpen() { StartRoutine(PlayUnlocks()); }
  void OnClickConditionsInfo() { onClickConditions(); }
  void OnClickRead();

 private:
  void OnClickList(int index);
  void OnFinishedCenter();
  Routine PlayUnlocks();

  std::vector<Ref<StorySceneListPrefab>> listPrefab;
  Ref<StorySceneInfoView> infoView;
  Ref<StoryRewardMusicListView> rewardMusicList;
  Ref<CenterOnChild> centerOn;
  Ref<QuestUnlockAnimator> unlockAnimator;
  Ref<SceneObject> transListGrid, transCampaignObj, objScrollAllowLeft, objScrollAllowRight, objDisplayCover;
  Ref<SceneObject> readButton;  // Starts the centred stage, as a second tap on it does.
};

}  // namespace Lumo
