/*
 * Shows a chapter's stages as a carousel and keeps the information around it in step with the
 * centred stage. MakeList builds one row per entry and hooks up the carousel. When a row settles
 * in the centre, OnFinishedCenter refills the stage information, reward songs, read button and
 * arrows from that row's entry. The index in listPrefab and centerOn's iTargetNo have to mean the
 * same row. PlayUnlocks needs the rows of MakeList and uses up the animation types stored in their
 * entries.
 */
#include "outgame/story/story_scene_view.h"

#include "base/format.h"
#include "base/seq.h"
#include "data/entity/quest/quest_query.h"
#include "data/master/music_repositories.h"
#include "engine/animation/tweener.h"
#include "outgame/quest/parts/quest_campaign_prefab.h"
#include "outgame/quest/parts/quest_unlock_animator.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/stage/quest_scene_list_prefab.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/scroll/center_on_child.h"
#include "screen/show_picture.h"

namespace Lumo {

void StorySceneListPrefab::SetUI(const Shared<ClassSceneList>& data) {
  sceneData = data;
  // An open stage whose unlock is still to play keeps its lock on show, so that PlayUnlocks has
  // one to take away through EndAnimUnLock.
  objLock->SetActive(!data->isOpen || data->enumAnimType == EnumAnimSceneType::Unlock);
  textName->SetText(data->strName);
  textLock->SetText(data->strOpenRequirement);
  objNew->SetActive(data->isNew && !data->isClear);
  objClear->SetActive(data->isClear);
  ShowPicture(imageScene, data->strSceneDetailPath);
}

void StoryRewardMusicListView::SetupList(const std::vector<ViewData>& songs) {
  cellParent->DestroyChildren();
  for (const ViewData& song : songs) Instantiate(Cell(song), cellParent);
  tween->Play(!songs.empty());
}

void StorySceneInfoView::SetUI(const QuestSceneEntry& entry) {
  // Kept as a copy for SetActiveUnderWaiIconLast. When PlayUnlocks later clears the animation type
  // in the row's entry, this copy does not change.
  current = MakeShared<QuestSceneEntry>(entry);
  const auto stage = QuestQuery::Stage(entry.iQuestId);
  ShowPicture(imageScene, entry.strSceneDetailPath);
  if (const auto icon = QuestSceneListPrefab::TypeIcon(entry.iViewType)) imageSceneIcon->SetSprite(icon);
  ShowUnderWay(entry);
  objOpenBlock->SetActive(entry.isOpen);
  objLockBlock->SetActive(!entry.isOpen);
  textName->SetText(entry.strName);
  textSummary->SetText(stage->summaryText);
  textOpenRequirement->SetText(entry.strOpenRequirement);
  ShowReward(entry, *stage);
}

// One mark per part: those played are lit, and the next one blinks.
void StorySceneInfoView::ShowUnderWay(const QuestSceneEntry& entry) {
  // With iUnderWayNum 4 and iPartNum 2, backgrounds 0 to 3 show, marks 0 and 1 are lit, and mark 2
  // is started below the loop. Each background needs a mark at the same index, or at() throws.
  for (int step = 0; step < seq::Size(objArrayUnderWayiconBg); ++step) {
    const Ref<Tweener> icon = objArrayUnderWayicon.at(step);
    objArrayUnderWayiconBg[step]->SetActive(step < entry.iUnderWayNum);
    // The same marks serve each centred stage in turn, so a blink left from the last one is
    // stopped and rewound before the mark is used again.
    icon->SetEnabled(false);
    icon->ResetToBeginning();
    icon->SetActive(step < entry.iPartNum);
  }
  // After a Step the next mark stays hidden until PlayUnlocks ends. When iPartNum has reached the
  // number of marks, there is none left to blink and the index would run past the end.
  if (entry.enumAnimType == EnumAnimSceneType::Step || entry.iPartNum >= seq::Size(objArrayUnderWayicon)) return;
  objArrayUnderWayicon[entry.iPartNum]->SetActive(true);
  objArrayUnderWayicon[entry.iPartNum]->PlayForward();
}

void StorySceneInfoView::SetActiveUnderWaiIconLast(bool flag) {
  // Does nothing before the first SetUI, or when the played parts already take up all the marks.
  if (current && current->iPartNum < seq::Size(objArrayUnderWayicon))
    objArrayUnderWayicon[current->iPartNum]->SetActive(flag);
}

void StorySceneInfoView::ShowReward(const QuestSceneEntry& entry, const QuestSceneMstRecord& stage) {
  objFirstReward->SetActive(!entry.isRemain && entry.isExistFirstReward);
  // Emptied before the early return, so that a stage without a first reward does not keep the icon
  // of the one shown before it.
  transRewardIcon->DestroyChildren();
  if (!entry.isExistFirstReward) return;
  // Once received, the mark says so and the amount goes.
  const auto icon = ItemIconData::Of(stage.presentType, stage.objectId, stage.num);
  icon->isDisableNum = entry.isGotFirstReward;
  ItemIconGenerator::GenerateGeneralIcon(transRewardIcon, icon);
  objComplete->SetActive(entry.isGotFirstReward);
}

void StorySceneView::MakeList(const SharedList<QuestSceneEntry>& rows) {
  for (const Ref<SceneObject>& child : transListGrid->Children()) child->DestroyNow();
  listPrefab.clear();
  for (const Shared<QuestSceneEntry>& data : rows) {
    const auto row = Instantiate<StorySceneListPrefab>(
        ui::View<StorySceneListPrefab>().Named(Format("Stage{0}", data->iQuestId)), transListGrid);
    row->SetUI(data);
    // The size is read before the row is pushed, so it is this row's own index: 0 for the first, 1
    // for the second.
    row->OnClicked.Add(Guard([this, index = seq::Size(listPrefab)] { OnClickList(index); }));
    listPrefab.push_back(row);
  }
  centerOn->ReInit();
  centerOn->onFinished = Method(this, &StorySceneView::OnFinishedCenter);
}

void StorySceneView::SetUICenterTarget(int index) { centerOn->CenterOnNoAnim(index); }

void StorySceneView::OnFinishedCenter() {
  const QuestSceneEntry& entry = listPrefab.at(centerOn->iTargetNo)->GetData();
  infoView->SetUI(entry);
  SetupRewardMusicList(entry);
  readButton->SetActive(entry.isOpen);
  onFinishScroll(entry);
  ShowCarouselArrows(objScrollAllowLeft, objScrollAllowRight, centerOn->iTargetNo, seq::Size(listPrefab));
}

void StorySceneView::OnClickList(int index) {
  // A tap on a row at the side only brings it to the centre; a tap on the centred one chooses it.
  // isOpen is not looked at here, so a locked stage is passed on as well.
  index == centerOn->iTargetNo ? onClickJudgement(listPrefab.at(index)->GetData()) : centerOn->CenterOn(index);
}

void StorySceneView::OnClickRead() {
  if (centerOn->iTargetNo >= 0 && centerOn->iTargetNo < seq::Size(listPrefab))
    onClickJudgement(listPrefab.at(centerOn->iTargetNo)->GetData());
}

void StorySceneView::SetupRewardMusicList(const QuestSceneEntry& entry) {
  std::vector<StoryRewardMusicListView::ViewData> songs;
  // A reprint leaves the stage null and so lists no songs. Ids of 0 or less and songs that the
  // master lacks are skipped; if nothing remains, the empty list still goes to SetupList, which
  // clears the previous stage's songs.
  if (const auto stage = entry.isRemain ? nullptr : QuestQuery::Stage(entry.iQuestId)) {
    for (const int id : stage->GetFirstRewardMusicMstIdList()) {
      if (const auto song = id > 0 ? MusicMstModelRepository::Instance()->GetByMstId(id) : nullptr)
        songs.push_back({entry.iClearCount > 0, Format("Asset/Image/Music/mini/{0}.png", song->fileName)});
    }
  }
  rewardMusicList->SetupList(songs);
}

void StorySceneView::SetUICampaignInfo(const std::vector<QuestCampaignData>& campaigns) {
  transCampaignObj->DestroyChildren();
  for (const QuestCampaignData& campaign : campaigns)
    Instantiate<QuestCampaignPrefab>(ui::View<QuestCampaignPrefab>(), transCampaignObj)->SetSceneListUI(campaign);
}

// The animator stands over the carousel's centre, where each row is brought in turn.
Routine StorySceneView::PlayUnlocks() {
  IsPlayingOpenAnimation = true;
  // The cover is also what IsPlayingUnlocks reads. With no row to unlock, the routine reaches its
  // end without waiting and takes the cover off again.
  objDisplayCover->SetActive(true);
  for (int index = 0; index < seq::Size(listPrefab); ++index) {
    const Ref<StorySceneListPrefab> row = listPrefab[index];
    // Every row's type is reset, not only an Unlock, so a second run replays nothing and a Step
    // stage blinks its next mark when it is centred again.
    if (std::exchange(row->GetData().enumAnimType, EnumAnimSceneType::None) != EnumAnimSceneType::Unlock) continue;
    centerOn->CenterOn(index);
    co_await Seconds(0.15f + 0.4f);
    QuestScreen::PlaySe("se_menu_scene_release", "menu_common");
    row->EndAnimUnLock();
    co_await unlockAnimator->StartOpenAnimation();
  }
  // Brings out the mark that ShowUnderWay held back for a Step entry, once the unlocks are over.
  infoView->SetActiveUnderWaiIconLast(true);
  objDisplayCover->SetActive(false);
  IsPlayingOpenAnimation = false;
}

}  // namespace Lumo
