/*
 * Builds the stage items, tells the controller which one is centred and plays the animations for
 * what has newly opened. MakeList comes first, then the centring, whose end reaches the controller
 * through OnFinishedCenter. After the scene has opened, PlayAnimation goes through the marked
 * stages one by one and then the new difficulty. Two flags tell the controller's set-up routine
 * when it may go on and whether the screen is leaving for the chapter list.
 */
#include "outgame/quest/stage/quest_scene_view.h"

#include "data/entity/quest/quest_query.h"
#include "data/master/quest_repositories.h"
#include "outgame/quest/parts/quest_campaign_prefab.h"
#include "outgame/quest/parts/quest_difficulty_selector.h"
#include "outgame/quest/parts/quest_unlock_animator.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/stage/quest_scene_info_view.h"
#include "outgame/quest/stage/quest_scene_list_controller.h"
#include "screen/scroll/center_on_child.h"
#include "screen/show_picture.h"

namespace Lumo {

using Kind = QuestTransitionData;

void QuestEventItemPrefab::SetUI(const ClassEventItemInfo& data) {
  eventItemInfo = data;
  ShowPicture(imageItemIcon, data.strItemIconPath);
  textNum->SetText(FormatUtility::ToStringNumber(data.iNum));
}

void QuestSceneView::MakeList(const SharedList<QuestSceneEntry>& data) {
  for (const auto& child : transListGrid->Children()) child->DestroyNow();
  objScrollBlock->SetActive(!data.empty());
  infoView->SetActive(!data.empty());
  objNoneQuest->SetActive(data.empty());
  // The old items have just been destroyed, so their references must go before new ones are added.
  listScenePrefab.clear();
  for (const auto& entry : data) {
    const Item item = Instantiate<QuestSceneListPrefab>(
        ui::View<QuestSceneListPrefab>().Named("Stage" + ToText(entry->iQuestId)), transListGrid);
    // Written into the entry before SetUI receives it. A stage without a master row keeps the
    // value it has.
    if (const auto stage = QuestQuery::Stage(entry->iQuestId))
      entry->isLimitQuest = QuestMstModelRepository::Instance()->IsLimitQuest(stage->questMstId);
    item->SetUI(entry);
    item->OnClicked.Add(Method(this, &QuestSceneView::OnClickList));
    listScenePrefab.push_back(item);
  }
  // Done after the items exist, so that centring works on the new children. The controller then
  // picks the target by its index, counted from 0.
  centerOn->ReInit();
  centerOn->onFinished = Method(this, &QuestSceneView::OnFinishedCenter);
}

void QuestSceneView::SetUICenterTarget(int iNo) { centerOn->CenterOnNoAnim(iNo); }

QuestSceneView::Item QuestSceneView::GetObjByQuestSceneMstId(int questSceneMstId) const {
  return seq::Find(listScenePrefab, [&](const Item& item) { return item->GetData()->iQuestId == questSceneMstId; });
}

Ref<SceneObject> QuestSceneView::GetCenterObj() const { return centerOn->GetCenterObj(); }

// Null when nothing is centred, for example with an empty list, so callers that use the item have
// to check it.
QuestSceneView::Item QuestSceneView::CenterItem() const {
  const Ref<SceneObject> center = GetCenterObj();
  return center ? center->GetComponent<QuestSceneListPrefab>() : nullptr;
}

void QuestSceneView::SetActiveSideObj(int iType, bool isRemain) {
  for (const auto& button : {objSideFilter, objSideMission}) button->SetActive(false);
  // The event buttons need an event chapter outside the remain mode, while the hexa button below
  // depends on the type alone.
  for (const auto& button : {objSideEevent, objSideInstruction, questEventMissionButton})
    button->SetActive(iType == Kind::TYPE_EVENT && !isRemain);
  objBtnHexaPlayInfo->SetActive(iType == Kind::TYPE_HEXA);
}

// The list is taken by value because the beginner campaign may be added to it. The controller's
// own CampaignList, which it searches for drop badges, must not gain that entry.
void QuestSceneView::SetUICampaignInfo(std::vector<QuestCampaignData> listData, int questType) {
  transCampaignObj->DestroyChildren();
  if (questType == Kind::TYPE_MAIN && QuestCommonConst::IsBeginnerQuestBadge())
    listData.push_back(QuestCampaignLogic::GetBeginnerCampaign());
  for (const auto& campaign : listData)
    Instantiate<QuestCampaignPrefab>(ui::View<QuestCampaignPrefab>(), transCampaignObj)->SetSceneListUI(campaign);
}

void QuestSceneView::SetEventItemInfo(const std::vector<QuestEventItemPrefab::ClassEventItemInfo>& eventItemList) {
  transEventShop->DestroyChildren();
  for (const auto& info : eventItemList) {
    const auto button = Instantiate<QuestEventItemPrefab>(ui::View<QuestEventItemPrefab>(), transEventShop);
    button->SetUI(info);
    button->SetTapAction.Add(Method(controller, &QuestSceneListController::OnClickEventItem));
  }
}

void QuestSceneView::SetNewOpenDifficulty(QuestCommonConst::Difficulty difficulty) {
  // Kept until PlayAnimation reaches it, after the last stage has been shown.
  newOpenDifficulty = difficulty;
  difficultySelector->SetLockPrevAnimation(difficulty);
}

void QuestSceneView::OnClickList(const Item& item) {
  // Only a tap on the centred stage acts on it. A tap on another one scrolls there, and
  // OnFinishedCenter then updates the info panel, so starting that stage takes a second tap.
  if (item == CenterItem()) {
    OnClickJudgement();
  } else {
    centerOn->CenterOn(Ref<SceneObject>(item->Object()));
  }
}

void QuestSceneView::OnClickJudgement() { controller->OnClickJudgement(CenterItem()); }

void QuestSceneView::OnClickMissionRecieve() { controller->OnClickMissionRecieve(CenterItem()); }

void QuestSceneView::OnFinishedCenter() {
  if (const Item item = CenterItem()) controller->OnFinishScroll(item);
  ShowCarouselArrows(objScrollAllowLeft, objScrollAllowRight, centerOn->iTargetNo, seq::Size(listScenePrefab));
}

void QuestSceneView::OnFinishedSceneOpen() {
  if (IsTransitionToOpenChapter) return;
  IsPlayingOpenAnimation = false;
  // With no centred stage there is nothing to animate. The flag is already down, so the
  // controller's wait can end.
  if (!CenterItem()) return;
  std::vector<Item> marked;
  // Sorted by kind first and by list order within a kind. Stages A (Unlock), B (Step) and C (Free)
  // are played as B, C, A.
  for (EnumAnimSceneType type : {EnumAnimSceneType::Step, EnumAnimSceneType::Free, EnumAnimSceneType::Unlock}) {
    seq::Append(marked,
                seq::Where(listScenePrefab, [&](const Item& item) { return item->GetData()->enumAnimType == type; }));
  }
  StartRoutine(PlayAnimation(marked));
}

// Also runs with no marked stage, since a new difficulty or a new chapter may still have to be
// handled. The flag goes up again so that the controller keeps waiting.
Routine QuestSceneView::PlayAnimation(std::vector<Item> listPrefabs) {
  IsPlayingOpenAnimation = true;
  objDisplayCover->SetActive(true);
  for (const Item& item : listPrefabs) co_await OpenSceneElement(item);
  if (newOpenDifficulty != QuestCommonConst::Difficulty::Undefined) {
    co_await difficultySelector->PlayUnlockAnimation(
        std::exchange(newOpenDifficulty, QuestCommonConst::Difficulty::Undefined));
  }
  IsPlayingOpenAnimation = false;
  // Must be read before TransitionToQuestChapter, which empties the progress it looks at. No wait
  // lies between the two flags, so the controller finds both up to date when it resumes.
  IsTransitionToOpenChapter = controller->IsNewOpenChapter();
  if (IsTransitionToOpenChapter) {
    controller->TransitionToQuestChapter();
  } else {
    infoView->SetActiveUnderWaiIconLast(true);
    // The cover comes off only when the player stays. On the way to the chapter list it remains
    // over the stages.
    objDisplayCover->SetActive(false);
  }
}

Routine QuestSceneView::OpenSceneElement(Item item) {
  centerOn->CenterOn(Ref<SceneObject>(item->Object()));
  // Leaves the scroll a moment to bring the stage to the centre before its effect starts.
  co_await Seconds(0.15f);
  const EnumAnimSceneType type = item->GetData()->enumAnimType;
  if (type == EnumAnimSceneType::Free) {
    co_await Seconds(fAnimStartWateTimeFree);
  } else if (type == EnumAnimSceneType::Unlock) {
    QuestScreen::PlaySe("se_menu_scene_release", "menu_common");
    // The single animator is moved onto the stage so that it plays there. The lock is taken off
    // just before, so the open look is already underneath.
    unlockAnimator->Object()->SetParent(item->Object());
    item->EndAnimUnLock();
    co_await unlockAnimator->StartOpenAnimation();
    // Items are destroyed whenever the list is rebuilt.
    unlockAnimator->Object()->SetParent(objScrollBlock);
  } else if (type == EnumAnimSceneType::Step) {
    // The icon stays hidden through the following stages, until PlayAnimation shows it again at
    // its end.
    infoView->SetActiveUnderWaiIconLast(false);
    infoView->PlayAnimNextStep();
  }
  // Cleared in the shared entry, so the stage is not picked for animation again, and a later SetUI
  // with the same entry does not draw it locked on account of an unlock already played.
  item->GetData()->enumAnimType = EnumAnimSceneType::None;
}

}  // namespace Lumo
