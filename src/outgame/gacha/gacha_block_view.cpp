/*
 * Fills the block of one gacha from its GachaBlockData, fades it in and out, and turns taps into
 * calls on asks or gachaView. SetUI is the way in: it stores the record, and the Show methods and
 * the tap handlers read it from there, so they need SetUI to have run. The nodes, the styles list
 * and the fade used here are bound while Layout's nodes are built, which has to come before SetUI.
 * The view mode and the cost types decide which of the draw buttons are used.
 */
#include "outgame/gacha/gacha_block_view.h"

#include "base/seq.h"
#include "base/strings.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_logic.h"
#include "engine/animation/tweener.h"
#include "outgame/gacha/gacha_view.h"
#include "screen/card/card_icon_generator.h"
#include "screen/format/format_utility.h"
#include "screen/show_picture.h"

namespace Lumo {

namespace {

constexpr Color kAppealOutline = Color::Hex(0xFF5141);

// A price below 1 reads as free: 0 gives 無料, while 5 gives "5".
std::string PriceText(int price) { return price < 1 ? Localize("無料") : ToText(price); }

}  // namespace

// One of the two icons is on at a time, so a button never shows a stone and a ticket together.
void GachaBlockDrawButton::SetCostIcon(bool isTicket) {
  objCostIcon->SetActive(!isTicket);
  objTicketIcon->SetActive(isTicket);
}

void GachaBlockView::SetUI(const Shared<ClassData>& record) {
  data = record;
  // ShownIn filled styles while the nodes were built, one entry for each part that belongs to a
  // single mode.
  for (const GachaBlockViewStyle& style : styles) style.objVisible->SetActive(style.mode == data->enumViewMode);
  ShowPicture(imageTitle, data->strBannerPath);
  objImageArrows->SetActive(data->strMainImagePathList.size() > 1);
  ShowTexts();
  ShowAppeal();
  ShowTickets();
  // Only buttons of the chosen kind are switched on; Template creates them all hidden.
  data->enumViewMode == EnumViewMode::Friend ? ShowFriendButtons() : ShowStoneButtons();
  ShowStepUp();
  // Layout starts with input off. It is allowed only once data is set, because the tap handlers
  // dereference data without a check.
  group->interactable = true;
  fade->PlayForward();
}

void GachaBlockView::HideAndDestroy() {
  group->catchesPointer = false;
  fade->PlayReverse();
  // Destruction is delayed by the length of the fade, so that the block can fade out first.
  Object()->Destroy(fade->duration);
}

void GachaBlockView::ShowTexts() {
  textCommentTen->SetText(str::Replace(data->strCommentTen, "\n", ""));
  // With the line breaks gone, a comment made only of blanks would leave an empty label, so it is
  // hidden.
  objCommentTen->SetActive(!str::Trim(textCommentTen->Text()).empty());
  textDisplay->SetText(data->strDisplay);
  objDisplay->SetActive(!data->strDisplay.empty());
  // The popup gets both the list and the rule, so either of them is enough to offer the button.
  obj11renListButton->SetActive(!data->strCommentTenList.empty() || !data->strRule.empty());
  objCardInfoButton->SetActive(data->isPickUp);
  objGachaInfoButton->SetActive(data->enumViewMode == EnumViewMode::RareSelectStepUp && data->hasInformationLink);
  objPeriod->SetActive(data->isDisplayPeriod);
  if (data->isDisplayPeriod) StartRoutine(RefreshPeriod());
}

Routine GachaBlockView::RefreshPeriod() {
  // The loop has no end of its own; it rewrites the text each second to keep the remaining time
  // current.
  while (true) {
    textPeriod->SetText(Localize("期間: {0}まで あと{1}", data->datePeriod.ToString("yyyy/MM/dd HH:mm"),
                                 FormatUtility::GetRemainTimeFormatDayOnly(data->datePeriod)));
    co_await Seconds(1);
  }
}

void GachaBlockView::ShowAppeal() {
  objAppeal->SetActive(!data->strAppealText.empty());
  textAppeal->SetText(data->strAppealText);
  if (data->iAppealEffect != 0) textAppeal->SetOutlineColor(kAppealOutline);
  // Effect 1 turns on entry 0 and effect 2 entry 1. Effect 0 compares with -1, which matches no
  // entry, so all stay off.
  for (int i = 0; i < seq::Size(buttonParticles); ++i) buttonParticles[i]->SetActive(i == data->iAppealEffect - 1);
}

void GachaBlockView::ShowTickets() {
  const bool hasSingle = data->iGachaIdOneTicket > 0;
  objTicket->SetActive(hasSingle || data->iGachaIdTenTicket > 0);
  // When the gacha has both ticket draws, the count shown is that of the single draw's tickets.
  textTicketNum->SetText(Format("×{0}", hasSingle ? data->iTicketNumOwned : data->iTicketNumTenOwned));
}

// Null until SetUI has stored a record. ShowStoneButtons and ShowStepUp both ask here, so they
// work on the same button.
Ref<SceneObject> GachaBlockView::MultiDrawButton() const {
  if (!data) return nullptr;
  if (data->enumViewMode == EnumViewMode::Friend) return buttonFriendTen->Object();
  return (data->costTypeTen == CostType::onerousCoin ? buttonOnerousTen : buttonTen)->Object();
}

void GachaBlockView::ShowStoneButtons() {
  // A ticket draw replaces both the icon and the amount: with ticket draw id 12 and one ticket
  // needed, the button shows the ticket icon and "1", not the price. A draw id of 0 hides the
  // button.
  const auto show = [](GachaBlockDrawButton& button, int drawId, int ticketDrawId, int price, int tickets) {
    button.SetActive(drawId > 0);
    button.SetCostIcon(ticketDrawId > 0);
    button.SetPayNumText(ticketDrawId > 0 ? ToText(tickets) : PriceText(price));
  };
  GachaBlockDrawButton& multi = *MultiDrawButton()->GetComponent<GachaBlockDrawButton>();
  show(*(data->costTypeOne == CostType::onerousCoin ? buttonOnerousOne : buttonOne), data->OneDrawId(),
       data->iGachaIdOneTicket, data->iPayOne, data->iTicketNum);
  show(multi, data->TenDrawId(), data->iGachaIdTenTicket, data->iPayTen, data->iTicketNeedTen);
  multi.SetDrawNumText(ToText(data->iGachaDrawNum));
}

void GachaBlockView::ShowFriendButtons() {
  textFriendPoint->SetText(FormatUtility::ToStringNumber(data->iFriendPoint));
  buttonFriendOne->SetActive(true);
  buttonFriendOne->SetPayNumText(PriceText(data->iFriendOne));
  buttonFriendTen->SetActive(data->iGachaDrawNum > 1);
  buttonFriendTen->SetPayNumText(FormatUtility::ToStringNumber(data->iFriendTen));
  buttonFriendTen->SetDrawNumText(ToText(data->iGachaDrawNum));
}

void GachaBlockView::ShowStepUp() {
  if (data->isOutOfService) {
    // This changes only the look of the two buttons; GachaButtons::RefuseIfExhausted is what turns
    // a draw down.
    CardLogic::updateButtonAlpha(MultiDrawButton()->GetComponentInChildren<UiImage>(true), true);
    CardLogic::updateButtonAlpha(imageDesiredCardButton, true);
  }
  // The default of -1 keeps the step tag hidden for a gacha without steps.
  objStepCount->SetActive(data->maxStepUpCount > 0);
  textStepCount->SetText(Format(textStepCount->Text(), data->maxStepUpCount));

  const bool isChosen = data->desiredCardData && data->desiredCardData->iCardMstId > 0;
  objSelected->SetActive(isChosen);
  objNotSelected->SetActive(!isChosen);
  objEmptyFrame->SetActive(!isChosen);
  if (isChosen) CardIconGenerator::GenerateCard(transDesiredCard, data->desiredCardData);
}

void GachaBlockView::OnClickOne() { asks.draw(data->OneDrawId()); }

void GachaBlockView::OnClickTen() { asks.draw(data->TenDrawId()); }

void GachaBlockView::OnClickCardInfo() { asks.cardInfo(data->CardInfoDrawId()); }

void GachaBlockView::OnClickGachaInfo() { asks.gachaInfo(data->TenDrawId()); }

void GachaBlockView::OnClickSetDesiredCard() { asks.setDesiredCard(data->TenDrawId()); }

void GachaBlockView::OnClickOffer() {
  // Plain draws come before ticket draws here, the reverse of OneDrawId and TenDrawId; 0 is passed
  // on when neither exists.
  asks.offer(data->iGachaIdOne != 0 ? data->iGachaIdOne : data->iGachaIdOneTicket,
             data->iGachaIdTen != 0 ? data->iGachaIdTen : data->iGachaIdTenTicket);
}

void GachaBlockView::OnClick11renList() {
  // The rule holds its line breaks as a backslash followed by n, which become real line breaks
  // here.
  gachaView->OnClick11renList(data->strCommentTenList, str::Replace(data->strRule, "\\n", "\n"));
}

}  // namespace Lumo
