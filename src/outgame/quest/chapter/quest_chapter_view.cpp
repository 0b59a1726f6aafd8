/*
 * Builds the two chapter carousels, one for open chapters and one for the rest, and keeps the
 * title, arrows and empty note in step with the one on show. Make fills a carousel and registers
 * OnFinishedCenter, which refreshes those parts whenever the centring ends. ActiveList decides
 * from the tabs which carousel counts, so code that changes the tab or the lists has to end in a
 * refresh. Taps on rows come back here and reach the controller only when the tapped row is the
 * centred one.
 */
#include "outgame/quest/chapter/quest_chapter_view.h"

#include "base/seq.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "outgame/quest/chapter/quest_chapter_list_controller.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "screen/item/item_icon_generator.h"
#include "screen/scroll/center_on_child.h"
#include "screen/ui_sound.h"

namespace Lumo {

using Kind = QuestTransitionData;

void QuestChapterPopupSpOpen::SetUI(const ClassPopupSpOpen& data, Callback<> onOk) {
  actionOk = std::move(onOk);
  // Clears the icon of an earlier showing first, or a second SetUI would put a new icon beside the
  // old one.
  objItemIcon->DestroyChildren();
  ItemIconGenerator::GenerateGeneralIcon(objItemIcon, ItemIconData::Of("item", data.iItemMstId, data.iBeforeItemNum));
  textContents->SetText(data.strContents);
  textBeforeItemNum->SetText(FormatUtility::ToStringNumber(data.iBeforeItemNum));
  textAfterItemNum->SetText(FormatUtility::ToStringNumber(data.iAfterItemNum));
}

void QuestChapterView::SetUIType(int questType, bool isRemain) {
  QuestType = questType;
  IsRemain = isRemain;
}

void QuestChapterView::SetTabName(int questType) {
  const auto name = [this](int tab, const char* text) {
    // Sets all the labels found under the tab, so that they cannot show different texts.
    for (const auto& label : spQuestTabs.at(tab)->Object()->GetComponentsInChildren<UiText>(true))
      label->SetText(Localize(text));
  };
  // Any type other than the event type gets the wording for special quests.
  const bool isEvent = questType == Kind::TYPE_EVENT;
  name(0, isEvent ? QuestUIMessage::QUEST_BOARD_EVENT_OPEN_TAB : QuestUIMessage::QUEST_BOARD_SPECIAL_OPEN_TAB);
  name(1, isEvent ? QuestUIMessage::QUEST_BOARD_EVENT_CLOSE_TAB : QuestUIMessage::QUEST_BOARD_SPECIAL_CLOSE_TAB);
}

void QuestChapterView::Make(const std::vector<QuestChapterData>& listData, List& list) {
  // The old rows go at once, before the new ones are added, so the grid holds only the new rows
  // when ReInit looks at it.
  for (const auto& child : list.grid->Children()) child->DestroyNow();
  list.rows.clear();
  for (const QuestChapterData& data : listData) {
    const Row row = Instantiate<QuestChapterListPrefab>(
        ui::View<QuestChapterListPrefab>().Named("Chapter" + ToText(data.iQuestMstId)), list.grid);
    row->listview = this;
    row->transCenterTarget = transCenterTarget;
    row->SetUI(data);
    // Rows are stored in the order in which they join the grid. OnFinishedCenter relies on this
    // when it uses the carousel's target number as an index into rows.
    list.rows.push_back(row);
  }
  list.centerOn->ReInit();
  list.centerOn->onFinished = Method(this, &QuestChapterView::OnFinishedCenter);
  list.centerOn->CenterOnNoAnim(0);
}

// Make does not start the rows' images. This separate step covers both lists, but only rows that
// exist when it runs, so it belongs after both have been made.
void QuestChapterView::LoadImageLoader() {
  for (const List* list : {&noOpenList, &openList}) {
    for (const Row& row : list->rows) row->LoadImageLoader();
  }
}

void QuestChapterView::SetUIChangeTabOpen(bool isOpen) {
  spQuestTabs.at(isOpen ? 0 : 1)->SetOn(true);
  for (const List* list : {&openList, &noOpenList}) list->centerOn->CenterOnNoAnim(0);
  // Called directly as well, so the scales and texts are right even if the tab was already on and
  // reports no change.
  SetScaleListBlock();
}

void QuestChapterView::SetUICenterTarget(bool isOpen, int iNo) {
  // A number of 0 or less leaves the carousel where it stands; the texts and arrows are still
  // refreshed.
  if (iNo > 0) (isOpen ? openList : noOpenList).centerOn->CenterOnNoAnim(iNo);
  OnFinishedCenter();
}

QuestChapterView::List& QuestChapterView::ActiveList() {
  // With the tab block hidden the open list counts as active, whatever the tabs say.
  return spQuestTabs.at(0)->IsOn() || !objTabBlock->IsActiveSelf() ? openList : noOpenList;
}

// A change of tab turns one off and one on: the one turned on speaks for it. The first change, the screen's own or
// the player's first after opening, is silent.
void QuestChapterView::OnClickTabOpen(bool isOn) {
  SetScaleListBlock();
  // The exchange runs only when isOn is true, so the tab being turned off does not use up the one
  // silent change.
  if (isOn && !std::exchange(isOpenFirst, false)) UiSound::PlayConfirm();
}

// The other list is scaled away, not switched off: it must still be able to measure itself.
void QuestChapterView::SetScaleListBlock() {
  for (const List* list : {&openList, &noOpenList})
    list->block->SetLocalScale(list == &ActiveList() ? Vec3::One() : Vec3());
  OnFinishedCenter();
}

void QuestChapterView::OnFinishedCenter() {
  const List& list = ActiveList();
  const int count = seq::Size(list.rows);
  const int center = list.centerOn->iTargetNo;
  objNoneList->SetActive(count == 0);
  objStageNameBlock->SetActive(count > 0);
  if (count == 0) textNoneList->SetText(EmptyNote());
  // The test keeps an empty list from being indexed: with no rows and target 0, 0 < 0 fails and
  // the old name stays in its hidden block.
  if (center < count) textStoryName->SetText(list.rows.at(center)->GetData().strName);
  ShowCarouselArrows(objScrollAllowLeft, objScrollAllowRight, center, count);
}

std::string QuestChapterView::EmptyNote() {
  using Text = QuestUIMessage;
  if (&ActiveList() == &openList) {
    return Localize(Text::REINFORCE_QUEST_CHALLENGE_TAB_NONE_MESSAGE,
                    Localize(IsRemain ? Text::REINFORCE_QUEST_CHALLENGE_TAB_NONE_REMAIN
                                      : Text::REINFORCE_QUEST_CHALLENGE_TAB_NONE_PLAY));
  }
  return Localize(Text::REINFORCE_QUEST_CHALLENGED_TAB_NONE_MESSAGE,
                  Localize(QuestType == Kind::TYPE_EVENT ? Text::REINFORCE_QUEST_CHALLENGED_TAB_NONE_EVENT
                                                         : Text::REINFORCE_QUEST_CHALLENGED_TAB_NONE_QUEST));
}

// Rows are drawn in rising order up to the centred one, and in falling order after it.
void QuestChapterView::OnFrame() {
  const std::vector<Row>& rows = ActiveList().rows;
  bool isPastCenter = false;
  for (int index = 0; index < seq::Size(rows); ++index) {
    // With five rows and the third centred, the rows get 0, 1, 2, 2, 1: index 3 gives 5 - 3 = 2
    // and index 4 gives 1.
    rows[index]->UpdateScrollFactor(isPastCenter ? seq::Size(rows) - index : index);
    // Set after the call above, so the centred row itself still takes its rising number.
    isPastCenter |= rows[index]->IsCenter;
  }
}

bool QuestChapterView::IsCentered(const Row& row) {
  // Asks the carousel that the row belongs to, which need not be the active one.
  return ListOf(row).centerOn->GetCenterObj() == Ref<SceneObject>(row->Object());
}

void QuestChapterView::OnClickChapter(const Row& row) {
  // A tap on a side row only brings it to the centre; a second tap, once it is there, opens it.
  if (IsCentered(row)) {
    controller->OnClickChapterList(row->GetData());
  } else {
    ListOf(row).centerOn->CenterOn(Ref<SceneObject>(row->Object()));
  }
}

void QuestChapterView::OnClickOpen(const Row& row) {
  if (!IsCentered(row)) return;
  // Types other than special and event do nothing here.
  if (QuestType == Kind::TYPE_SPECIAL) controller->OnClickOpenSP(row->GetData());
  if (QuestType == Kind::TYPE_EVENT) controller->OnClickOpenOldEvent(row->GetData());
}

void QuestChapterView::OnClickArrowLeft() { ActiveList().centerOn->CenterOnBack(); }

void QuestChapterView::OnClickArrowRight() { ActiveList().centerOn->CenterOnNext(); }

Ref<SceneObject> QuestChapterView::GetCenterObj() const { return openList.centerOn->GetCenterObj(); }

QuestChapterView::Row QuestChapterView::GetQuestChapterListPrefab(int questMstId) const {
  // Searches the open list only. An unknown id gives an empty Ref, which both callers in this
  // class test for.
  return seq::Find(openList.rows, [&](const Row& row) { return row->GetData().iQuestMstId == questMstId; });
}

void QuestChapterView::SetPrevAnimation(int newOpenQuestMstId) {
  if (const Row row = GetQuestChapterListPrefab(newOpenQuestMstId)) {
    row->SetActiveLock(true);
    row->SetActiveOpenButton(false);
  }
}

Routine QuestChapterView::PlayOpenNewChapter(int newOpenQuestMstId) {
  const Row row = GetQuestChapterListPrefab(newOpenQuestMstId);
  // Leaves before the cover is raised, so a chapter that is not in the list cannot leave the
  // screen covered.
  if (!row) co_return;
  // The move is started but not awaited, so the unlock animation may begin while the carousel is
  // still moving.
  openList.centerOn->CenterOn(Ref<SceneObject>(row->Object()));
  displayCover->SetActive(true);
  co_await row->PlayUnlockAnimation();
  displayCover->SetActive(false);
}

}  // namespace Lumo
