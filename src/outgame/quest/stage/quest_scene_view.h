// The stage list's carousel with its side buttons and banners, and the animations that show what a play has opened.
#pragma once

#include <string>
#include <vector>

#include "outgame/quest/quest_campaign_logic.h"
#include "outgame/quest/stage/quest_scene_list_prefab.h"
#include "theme/art.h"

namespace Lumo {

class CenterOnChild;
class QuestDifficultySelector;
class QuestSceneInfoView;
class QuestSceneListController;
class QuestUnlockAnimator;

// An event's item with the player's count of it. A tap leads to its shop.
class QuestEventItemPrefab : public Component {
 public:
  struct ClassEventItemInfo {
    int iItemMstId = 0;
    int iNum = 0;
    std::string strItemIconPath;
  };

  Event<const ClassEventItemInfo&> SetTapAction;

  ui::Node Layout();
  void SetUI(const ClassEventItemInfo& data);

 private:
  void OnClickItem() { SetTapAction(eventItemInfo); }

  Ref<UiImage> imageItemIcon;
  Ref<UiText> textNum;
  ClassEventItemInfo eventItemInfo;
};

class QuestSceneView : public Component {
 public:
  using Item = Ref<QuestSceneListPrefab>;

  Ref<QuestSceneListController> controller;
  Ref<QuestDifficultySelector> difficultySelector;
  Ref<QuestSceneInfoView> infoView;
  // True from the start, so that the screen can wait for animations that have not begun yet.
  bool IsPlayingOpenAnimation = true;
  bool IsTransitionToOpenChapter = false;

  ui::Node Layout();
  void MakeList(const SharedList<QuestSceneEntry>& data);
  void SetUICenterTarget(int iNo);
  Item GetObjByQuestSceneMstId(int questSceneMstId) const;
  Ref<SceneObject> GetCenterObj() const;

  void SetActiveStoryButton(bool isActive) { storyButton->SetActive(isActive); }
  void SetActiveSideObj(int iType, bool isRemain);
  void SetUICampaignInfo(std::vector<QuestCampaignData> listData, int questType);
  void SetEventItemInfo(const std::vector<QuestEventItemPrefab::ClassEventItemInfo>& eventItemList);
  // It shows as locked until its animation has played.
  void SetNewOpenDifficulty(QuestCommonConst::Difficulty difficulty);

  // Plays what the entries are marked for, each once.
  void OnFinishedSceneOpen();
  void OnClickJudgement();
  void OnClickMissionRecieve();

 private:
  static constexpr float fAnimStartWateTimeFree = 0.5f;

  ui::Node SideButton(Glyph glyph, std::string text, void (QuestSceneListController::*action)());
  Item CenterItem() const;
  void OnClickList(const Item& item);
  void OnFinishedCenter();
  Routine PlayAnimation(std::vector<Item> listPrefabs);
  Routine OpenSceneElement(Item item);

  Ref<CenterOnChild> centerOn;
  Ref<SceneObject> transListGrid, transCampaignObj, transEventShop, objScrollBlock, objNoneQuest, objScrollAllowLeft,
      objScrollAllowRight, objDisplayCover;
  Ref<SceneObject> storyButton, objSideFilter, objSideEevent, objSideInstruction, objSideMission, objBtnHexaPlayInfo,
      questEventMissionButton;
  Ref<QuestUnlockAnimator> unlockAnimator;
  std::vector<Item> listScenePrefab;
  QuestCommonConst::Difficulty newOpenDifficulty = QuestCommonConst::Difficulty::Undefined;
};

}  // namespace Lumo
