/*
 * Shows one chapter card and keeps it up to date. SetUI copies the data and sets texts, badges and
 * lock; OnFrame then refreshes the countdown or the plays left, and UpdateScrollFactor sizes and
 * dims the card by its distance from the centre. The copy in chapterData is working state: the
 * lock and countdown flags in it change after SetUI. Taps are passed on to the view, which gets
 * the card itself.
 */
#include "outgame/quest/chapter/quest_chapter_list_prefab.h"

#include <cmath>

#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "outgame/quest/chapter/quest_chapter_view.h"
#include "outgame/quest/parts/quest_campaign_prefab.h"
#include "outgame/quest/parts/quest_unlock_animator.h"
#include "resource/loader/image_loader.h"
#include "screen/show_picture.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

using Kind = QuestTransitionData;

void QuestChapterListPrefab::SetUI(const QuestChapterData& data) {
  // Copied first, because SetUICampaign and IsDailyWithRequirement read chapterData and not the
  // argument.
  chapterData = data;
  const bool isSpecial = data.iQuestType == Kind::TYPE_SPECIAL;
  if (!data.isRemain) SetUICampaign(data.campaignList);
  textChapterTitle->SetText(data.strName);
  textOpenRequirement->SetText(data.strOpenRequirement);
  objNew->SetActive(data.isNew);
  objClear->SetActive(data.isClear);
  SetActiveLock(data.isLock);
  objLockIconClose->SetActive(!data.isOpenButton);
  objLockIconOpen->SetActive(data.isOpenButton);
  // Only special chapters and events can be opened with an item, so the button needs the right
  // kind as well as the flag.
  SetActiveOpenButton(data.isOpenButton && (isSpecial || data.iQuestType == Kind::TYPE_EVENT));
  objOpenBlock->SetActive(data.isLockCountDown && data.isLock);
  objCloseBlock->SetActive(data.isLockCountDown && !data.isLock);
  objOpenRequirement->SetActive(isSpecial ? IsDailyWithRequirement() : !data.strOpenRequirement.empty());
  // This only queues the picture. LoadImageLoader shows it later, after the controller has waited
  // for the queue.
  ImageLoader::Instance()->AddImagePath(data.strSpriteName);
}

void QuestChapterListPrefab::SetActiveLock(bool isLock) {
  chapterData.isLock = isLock;
  objLock->SetActive(isLock);
}

// Taken by value because a badge may be added: a main chapter without campaigns gets the beginner
// one while that applies. Old badges are destroyed first, so a repeated call doesn't pile them up.
void QuestChapterListPrefab::SetUICampaign(std::vector<QuestCampaignData> campaigns) {
  transCampaignObj->DestroyChildren();
  if (campaigns.empty() && chapterData.iQuestType == Kind::TYPE_MAIN && QuestCommonConst::IsBeginnerQuestBadge()) {
    campaigns.push_back(QuestCampaignLogic::GetBeginnerCampaign());
  }
  for (const auto& campaign : campaigns) {
    Instantiate<QuestCampaignPrefab>(ui::View<QuestCampaignPrefab>(), transCampaignObj)->SetChapterListUI(campaign);
  }
}

void QuestChapterListPrefab::LoadImageLoader() { ShowPicture(imageIcon, chapterData.strSpriteName); }

void QuestChapterListPrefab::OnFrame() {
  const QuestChapterData& data = chapterData;
  if (data.IsLimitQuest() && data.isOpen) {
    // The player's count is used only when isLimitQuestPlay says that it applies. With a base of 3
    // and a count of 1 the text says 2 plays are left; without the flag it says 3.
    const int used = data.isLimitQuestPlay ? data.userLimitQuestClearCount : 0;
    textCloseTime->SetText(Localize("あと{0}回プレイ可能", data.baseLimitClearCount - used));
  } else if (!data.isLockCountDown || QuestCommonConst::IsTicketLimitQuestType(data.questType)) {
    return;
  } else if (data.isLock) {
    CountDown(textOpenTime, "開放まで あと{0}", data.dateTimeOpen);
  } else if (QuestCommonConst::IsCloseUnlimitedQuest(data.iQuestType) &&
             data.dateTimeClose >= CommonConst::UnlimitedTime) {
    objCloseBlock->SetActive(false);
  } else {
    CountDown(textCloseTime, "終了まで あと{0}", data.dateTimeClose);
  }
}

void QuestChapterListPrefab::CountDown(const Ref<UiText>& text, const char* pattern, DateTime until) {
  // Once the time is no longer active the flag goes false, OnFrame returns early from then on, and
  // the last text stays until SetUI is called again.
  chapterData.isLockCountDown = FormatUtility::IsActiveTime(until);
  if (chapterData.isLockCountDown) text->SetText(Localize(pattern, GetRemainTimeFormat(until)));
}

void QuestChapterListPrefab::UpdateScrollFactor(int order) {
  // Half the card's width is the unit of distance: at a width of 476, a centre 119 away gives 0.5.
  // The lower bound of 1 avoids a division by zero while the card has no size.
  const float halfRow = std::max(Object()->Size().x / 2, 1.0f);
  const float distance = std::abs(Object()->WorldToLocal(transCenterTarget->WorldPosition()).x) / halfRow;
  IsCenter = distance < centerDistance;
  rectScale->sortingOrder = IsCenter ? sortingOrderFrontmost : std::max(order, 0);
  UpdateScrollPositionEffect(distance);
}

void QuestChapterListPrefab::UpdateScrollPositionEffect(float distance) {
  // The scale falls evenly from 1 at the centre to 0.72 at a distance of 2 and stays there; at 1
  // it is 0.72 + 0.5 * 0.28 = 0.86. The picture reaches its full fade at the same distance.
  const float scale = fScaleMin + std::max(0.0f, 1 - distance / fScaleSide) * (fScaleMax - fScaleMin);
  rectScale->SetLocalScale({scale, scale, 1});
  imageIcon->color = LerpUnclamped(Color(), fadeColor, std::min(distance / fadeFactor, 1.0f));
}

Routine QuestChapterListPrefab::PlayUnlockAnimation() {
  // The lock is put back for the animation and taken off after it. This changes chapterData too,
  // so a tap counts as one on a locked chapter until the animation is over.
  SetActiveLock(true);
  objLockIconClose->SetActive(false);
  co_await unlockAnimator->StartOpenAnimation();
  SetActiveLock(false);
}

bool QuestChapterListPrefab::IsDailyWithRequirement() const {
  return QuestCommonConst::IsDailyLimitQuestType(chapterData.questType) && !chapterData.strOpenRequirement.empty();
}

void QuestChapterListPrefab::OnClick() {
  // A tap is dropped only for an unlocked daily chapter that shows a requirement. A locked one
  // still passes it on, so that the guide can open.
  if (chapterData.isLock || !IsDailyWithRequirement()) listview->OnClickChapter(this);
}

void QuestChapterListPrefab::OnClickOpen() { listview->OnClickOpen(this); }

}  // namespace Lumo
