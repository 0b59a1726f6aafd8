/*
 * Fills the panel that describes one stage and keeps its countdown current. SetUI stores the given
 * data in infoData, and the helpers for rewards, missions, step marks and time read that copy, so
 * it has to run before the others. SetUIMission and PlayAnimNextStep then build on the state SetUI
 * left behind. KeepCounting refreshes the time line every second while its routine runs.
 */
#include "outgame/quest/stage/quest_scene_info_view.h"

#include "core/constants/ui_messages.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/quest/quest_query.h"
#include "data/master/quest_repositories.h"
#include "engine/animation/tweener.h"
#include "outgame/quest/parts/quest_info_rows.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/stage/quest_scene_list_prefab.h"
#include "screen/show_picture.h"
#include "screen/transition/quest_transition_data.h"
#include "screen/view_entity.h"

namespace Lumo {

using Kind = QuestTransitionData;

void QuestSceneInfoView::SetUI(const ClassSceneInfo& data) {
  // Stored before anything else, because the SetUI helpers called below take no arguments and read
  // infoData.
  infoData = data;
  const QuestSceneEntry& stage = data.stage;
  objRemainBlock->SetActive(!data.isRemain);
  // A stage that is only a story has no level, battles, drops or enemies to show: its rewards stand in their place.
  const bool hasBattle = stage.iWave > 0;
  SetActiveQuestRewards(!hasBattle);
  // Has to follow SetActiveQuestRewards, which has just shown this button; a story stage has no
  // other side to switch to.
  if (!hasBattle) buttonOpenDropAndEnemies->SetActive(false);
  // In remain mode the lock and open blocks keep whatever state they had.
  if (!data.isRemain) SetActiveLock(!stage.isOpen);
  // TypeIcon returns null for a view type it does not know, and the previous sprite then stays.
  if (const auto icon = QuestSceneListPrefab::TypeIcon(stage.iViewType)) imageTypeIcon->SetSprite(icon);
  ShowPicture(imageScene, stage.strSceneDetailPath);

  textStaminaType->SetText(Localize(CommonConst::AP_NAME));
  textAp->SetText(ToText(stage.iAp));
  textLv->SetText(hasBattle ? ToText(stage.iLv) : "-");
  textWave->SetText(hasBattle ? ToText(stage.iWave) : "-");
  imageRecommendedAttribute->SetSprite(ViewEntity::Instance()->GetAttributeSprite(data.recommendedAttribute));
  textOpenRequirement->SetText(stage.strOpenRequirement);
  objFreeIcon->SetActive(stage.isFree);
  objUnderWayIcon->SetActive(stage.isFree && stage.iClearCount > 0);

  SetUIRewards();
  SetUIQuestMissions();
  SetUIUnderWay();
  // The drop and enemy rows are built for an open stage only.
  if (stage.isOpen) {
    rows->MakeItem(seq::Select(data.listItemMst, QuestSceneInfoItemListPrefab::ClassItemData::Of));
    rows->MakeEnemy(seq::Select(data.listEnemyMst, QuestSceneInfoEnemyListPrefab::ClassEnemyData::Of));
  }
  // The chapter's kind is looked up from the stage's own id, not taken from data.iQuestType, which
  // is the kind of the screen.
  const bool hasConditions =
      QuestConditionsMstModelRepository::Instance()->GetIsSuperEvolutionQuest(stage.iQuestId) ||
      QuestQuery::Chapter(QuestQuery::Stage(stage.iQuestId)->questMstId)->questType == Kind::TYPE_CONDITIONS;
  buttonAttackConditions->SetActive(hasConditions && !data.isRemain);
  CountTime();
  // Off by default; a caller that wants the mission shown calls SetUIMission after SetUI.
  objMissionBlock->SetActive(false);
}

// Must come after SetUI, which hides objMissionBlock. It replaces the lock message, while the open
// block stays hidden as SetUI left it for a locked stage.
void QuestSceneInfoView::SetUIMission(const MissionElementView::ClassMissionElementData& missionData) {
  objLockBlock->SetActive(false);
  objMissionBlock->SetActive(true);
  missionElementView->SetUI(missionData, false, false);
}

void QuestSceneInfoView::LoadImageLoader() { rows->LoadImageLoader(); }

void QuestSceneInfoView::SetActiveLock(bool isLock) {
  objLockBlock->SetActive(isLock);
  objOpenBlock->SetActive(!isLock);
}

// The visible button is the one leading to the other side: with the rewards shown it offers drops
// and enemies, and the reverse.
void QuestSceneInfoView::SetActiveQuestRewards(bool isActive) {
  objQuestMissionBlock->SetActive(isActive);
  buttonOpenDropAndEnemies->SetActive(isActive);
  rows->SetActive(!isActive);
  buttonOpenRewards->SetActive(!isActive);
}

// Clears the row and builds it again, so repeated calls do not pile up items. A first reward and
// three missions give four items, the first reward in front.
void QuestSceneInfoView::SetUIRewards() {
  transRewards->DestroyChildren();
  if (infoData.stage.isExistFirstReward)
    CreateRewardItem(infoData.firstReward, infoData.stage.isGotFirstReward, EnumQuestRewardLabelType::FirstClear);
  for (const auto& mission : infoData.stage.questMissions)
    CreateRewardItem(mission.QuestReward, mission.IsClear, EnumQuestRewardLabelType::Mission);
}

void QuestSceneInfoView::CreateRewardItem(const QuestRewardItem& reward, bool isClear, EnumQuestRewardLabelType label) {
  Instantiate<QuestSceneInfoItemListPrefab>(ui::View<QuestSceneInfoItemListPrefab>(), transRewards)
      ->SetUIData({.presentType = reward.presentType,
                   .iItemId = reward.objectId,
                   .iNum = reward.num,
                   .badgetype = EnumBadgeType::FirstClear,
                   .isClear = isClear,
                   .labelType = label});
}

// More missions than lines is logged as a data error: four missions on three lines report view:3
// data:4. The emptiness check keeps a stage without missions from counting as fully cleared.
void QuestSceneInfoView::SetUIQuestMissions() {
  const auto& missions = infoData.stage.questMissions;
  if (missions.size() > objQuestMissionItems.size()) {
    Debug::LogError(Format("表示最大数を超えているミッションデータが存在します. view:{0} data:{1}",
                           objQuestMissionItems.size(), missions.size()));
  }
  QuestSceneMissionItem::Show(objQuestMissionItems, missions);
  objAllClear->SetActive(!missions.empty() && seq::All(missions, [](const auto& mission) { return mission.IsClear; }));
}

// Shows a slot for each part of the stage and a still icon for each finished one. With
// iUnderWayNum 4 and iPartNum 2, backgrounds 0 to 3 and icons 0 and 1 appear, then icon 2 starts
// to blink as the current step.
void QuestSceneInfoView::SetUIUnderWay() {
  const QuestSceneEntry& stage = infoData.stage;
  for (int step = 0; step < seq::Size(objArrayUnderWayicon); ++step) {
    const Ref<Tweener> icon = objArrayUnderWayicon[step];
    objArrayUnderWayiconBg[step]->SetActive(step < stage.iUnderWayNum);
    // Stops and rewinds a blink left over from the stage shown before.
    icon->SetEnabled(false);
    icon->ResetToBeginning();
    icon->SetActive(step < stage.iPartNum);
  }
  // For a Step entry the blink is held back until PlayAnimNextStep has played its effect.
  if (stage.enumAnimType != EnumAnimSceneType::Step) BlinkCurrentStep();
}

// iPartNum counts finished parts and so is also the index of the current one. Once it reaches the
// number of slots there is no icon left to blink, hence the bounds checks here and in the next
// method.
void QuestSceneInfoView::BlinkCurrentStep() {
  SetActiveUnderWaiIconLast(true);
  if (infoData.stage.iPartNum < seq::Size(objArrayUnderWayicon))
    objArrayUnderWayicon[infoData.stage.iPartNum]->PlayForward();
}

void QuestSceneInfoView::SetActiveUnderWaiIconLast(bool isActive) {
  if (infoData.stage.iPartNum < seq::Size(objArrayUnderWayicon))
    objArrayUnderWayicon[infoData.stage.iPartNum]->SetActive(isActive);
}

// Moves the shared particle onto the current step's slot, then after one second hides it and
// starts the blink. The sound plays even when the step has no slot.
void QuestSceneInfoView::PlayAnimNextStep() {
  QuestScreen::PlaySe("se_menu_scene_advance", "menu_common");
  if (infoData.stage.iPartNum >= seq::Size(objArrayUnderWayiconBg)) return;
  objStepParticle->SetParent(objArrayUnderWayiconBg[infoData.stage.iPartNum]);
  objStepParticle->SetActive(true);
  CallAfter(1, Guard([this] {
              BlinkCurrentStep();
              objStepParticle->SetActive(false);
            }));
}

// The line needs isLockCountDown plus either a clear limit or one of the timed kinds. A limited
// quest shows its clear count even if its kind is also timed, because the limit is tested first.
void QuestSceneInfoView::CountTime() {
  constexpr std::array kTimedKinds = {Kind::TYPE_EVENT, Kind::TYPE_SPECIAL, Kind::TYPE_HEXA};
  const bool isShown =
      infoData.isLockCountDown && (infoData.isLimitQuest || seq::Contains(kTimedKinds, infoData.iQuestType));
  objCloseBlock->SetActive(isShown);
  if (!isShown) return;
  textCloseTime->SetText(infoData.isLimitQuest
                             ? Localize(QuestUIMessage::QUEST_UPPER_LIMIT_CHALLENGE_NUM,
                                        infoData.strLimitQuestClearNowCount, infoData.strLimitQuestClearMaxCount)
                             : Localize("あと{0}", GetRemainTimeFormat(infoData.stage.dateClose)));
}

// Waits before the first update, as SetUI has already called CountTime. The text changes because
// the remaining time is worked out anew from dateClose on each pass.
Routine QuestSceneInfoView::KeepCounting() {
  while (true) {
    co_await Seconds(1);
    CountTime();
  }
}

}  // namespace Lumo
