// The panel under the stage list: what the centred stage costs, holds and gives.
#pragma once

#include <string>
#include <vector>

#include "data/master/records/card.h"
#include "data/master/records/enemy.h"
#include "engine/ui/node.h"
#include "outgame/mission/mission_element_view.h"
#include "outgame/quest/quest_scene_logic.h"

namespace Lumo {

class QuestDropAndEnemyView;
class QuestSceneMissionItem;
class QuestSceneView;
class Tweener;

// Keeps its own copy of the stage data and redraws from it. Taps that start something, such as the
// challenge button, are passed on to sceneView.
class QuestSceneInfoView : public Element {
 public:
  struct ClassSceneInfo {
    QuestSceneEntry stage;
    int iQuestType = 0;  // of the screen
    // Hides the rewards, drops and conditions button, and leaves the lock state untouched.
    bool isRemain = false;
    // Must be set for the time or clear count line to appear at all.
    bool isLockCountDown = false;
    Attribute recommendedAttribute{};
    QuestRewardItem firstReward;
    std::vector<QuestDropItem> listItemMst;
    SharedList<EnemyMstRecord> listEnemyMst;
    bool isLimitQuest = false;
    // Ready-made texts, read only while isLimitQuest is set.
    std::string strLimitQuestClearNowCount, strLimitQuestClearMaxCount;
  };

  // Layout does not bind this; the button handlers call through it, so the owner must set it
  // before the player can tap.
  Ref<QuestSceneView> sceneView;

  ui::Node Layout();
  void SetUI(const ClassSceneInfo& data);
  // Shows the mission that opens a locked stage.
  void SetUIMission(const MissionElementView::ClassMissionElementData& missionData);
  // Passed straight on to rows.
  void LoadImageLoader();
  void PlayAnimNextStep();
  void SetActiveUnderWaiIconLast(bool isActive);

 private:
  ui::Node PictureLayout();
  ui::Node FiguresLayout();
  ui::Node DetailsLayout();

  // Each time the element is enabled the once-a-second refresh starts again.
  void OnEnable() override { StartRoutine(KeepCounting()); }
  void SetActiveLock(bool isLock);
  // Switches between the rewards and the drops and enemies.
  void SetActiveQuestRewards(bool isActive);
  void SetUIRewards();
  void CreateRewardItem(const QuestRewardItem& reward, bool isClear, EnumQuestRewardLabelType label);
  void SetUIQuestMissions();
  void SetUIUnderWay();
  void BlinkCurrentStep();
  void CountTime();
  Routine KeepCounting();

  // Written by SetUI alone; the private helpers read it.
  ClassSceneInfo infoData;
  Ref<UiImage> imageScene, imageTypeIcon, imageRecommendedAttribute;
  Ref<UiText> textStaminaType, textAp, textLv, textWave, textOpenRequirement, textCloseTime;
  Ref<SceneObject> objOpenBlock, objLockBlock, objRemainBlock, objCloseBlock, objFreeIcon, objUnderWayIcon,
      objMissionBlock;
  Ref<SceneObject> objQuestMissionBlock, transRewards, objAllClear, objStepParticle;
  Ref<SceneObject> buttonOpenRewards, buttonOpenDropAndEnemies, buttonAttackConditions;
  Ref<QuestDropAndEnemyView> rows;
  Ref<MissionElementView> missionElementView;
  // Its size is the number of mission lines available, which SetUIQuestMissions checks the data
  // against.
  std::vector<Ref<QuestSceneMissionItem>> objQuestMissionItems;
  // This list and the next are read with the same index: entry n of each belongs to step n.
  std::vector<Ref<SceneObject>> objArrayUnderWayiconBg;
  std::vector<Ref<Tweener>> objArrayUnderWayicon;
};

}  // namespace Lumo
