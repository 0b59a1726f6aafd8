/*
 * Shows the cards that a select step-up offers and sends the player's choice to the server.
 * Initialize keeps the transition data and SetUp fills the scroll list one frame later. A tap on a
 * card opens the confirm popup, whose OK button calls SetDesiredCard, and a long tap opens the
 * card's details. The request runs outside the controller and ends by going back to the previous
 * scene.
 */
#include "outgame/gacha/gacha_card_select_controller.h"

#include "api/answer.h"
#include "api/endpoints/gacha_api.h"
#include "base/seq.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "screen/coroutine_manager.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

// A free function that takes its ids by value, so it does not depend on the controller, whose
// scene it closes at the end.
Routine SendDesiredCard(int gachaMstId, int cardMstId) {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  const auto answer =
      co_await Answer(GachaApi::GachaSetDesiredCard, gachaMstId, cardMstId, kErrorsHere).ResumeOnCancel();
  if (!answer.errors.empty()) {
    // An error without a reason shows no alert, but the wait of one second and the return still
    // follow.
    if (!answer.errors.front()->reason.empty()) AlertMessageManager::Instance()->Show(answer.errors.front()->reason);
    co_await Seconds(1);
  }
  co_await SceneLoader::Instance()->BackScene();
}

}  // namespace

// A null card leaves the item as it was. The handlers hold the card themselves, so they work after
// data is gone.
void GachaSelectableCardPrefab::SetUI(const ClassData& data) {
  const Shared<ClassCardCommonData> card = data.cardData;
  if (!card) return;
  cardBase->SetUI(card);
  cardBase->SetActiveLv(false);
  cardNo->SetText(Format("No.{0}", card->iNo));
  // Cleared first because an item can be filled again: without this, one that disallows the tap
  // would keep the handler of its previous card.
  longtap->actionClick = nullptr;
  if (!data.disallowSingleTap) longtap->actionClick = Guard([this, card] { controller->OnClickIcon(card); });
  longtap->actionLogTap = Guard([this, card] { controller->OnLongTapIcon(card); });
}

void GachaCardSelectPopupConfirm::SetUI(const ClassPopupData& data) {
  cardIcon->controller = controller;
  // The icon inside the popup ignores single taps, which would otherwise open the same popup
  // again; the long tap still works.
  cardIcon->SetUI({data.cardIconData, true});
  // The label's text is the format, and SetText overwrites its placeholders. Keeping the first
  // text lets the popup be filled again for another card.
  if (messageFormat.empty()) messageFormat = message->Text();
  message->SetText(Format(messageFormat, data.cardName, data.maxStepUpCount));
  desiredCardMstid = data.cardIconData->iCardMstId;
}

void GachaCardSelectPopupConfirm::OnClickOkButton() { controller->SetDesiredCard(desiredCardMstid); }

void GachaCardSelectController::Initialize(const Shared<BaseInitialData>& data) {
  parameters = data.As<GachaCardSelectTransitionData>();
  // Missing or invalid data is replaced by an empty record, so the other methods can use
  // parameters without a null check.
  if (!parameters || !parameters->IsValid()) parameters = MakeShared<GachaCardSelectTransitionData>();
  HeaderFooterController::Instance()->SetExplainText(
      Localize(GachaUIMassage::GACHA_SELECT_CONFIRM_POPUP_CONTENTS, parameters->MaxStepUpCount));
  StartRoutine(SetUp());
}

Routine GachaCardSelectController::SetUp() {
  co_await NextFrame();
  auto possibleCardList = seq::Select(parameters->StepUpCardMstIdList, &NewCardPreview);
  // Ids without a preview are dropped before the list is shown, since each item needs a card.
  std::erase(possibleCardList, nullptr);
  scrollLoopLogic.Show<GachaSelectableCardPrefab>(
      scrollLoop, possibleCardList,
      Guard([this](GachaSelectableCardPrefab& item, const Shared<CardDetailParamEntity>& card) {
        item.controller = this;
        item.SetUI({ClassCardCommonData::Of(card)});
      }));
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void GachaCardSelectController::OnClickIcon(const Shared<ClassCardCommonData>& card) {
  const CardDetailParamEntity& entity = *card->cardDetailParamEntity;
  cardSelectPopupConfirm->controller = this;
  // The name is put together from skill and card: skill "A" and card "B" give 【A】B.
  cardSelectPopupConfirm->SetUI(
      {card, Format("【{0}】{1}", entity.cardSkillName, entity.cardName), parameters->MaxStepUpCount});
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, cardSelectPopupConfirm->Object());
}

void GachaCardSelectController::OnLongTapIcon(const Shared<ClassCardCommonData>& card) {
  PopupManager::Instance()->ShowPopUp(card->cardDetailParamEntity, CardDetailRoute::RouteC);
}

void GachaCardSelectController::SetDesiredCard(int cardMstId) {
  // Nothing is sent without a gacha id. The CoroutineManager runs the routine rather than this
  // controller, so it isn't tied to a screen that is about to close.
  if (parameters->GachaMstId > 0)
    CoroutineManager::Instance()->InvokeCoroutine(SendDesiredCard(parameters->GachaMstId, cardMstId));
}

}  // namespace Lumo
