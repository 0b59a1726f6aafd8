/*
 * Runs the present page's two lists, its bulk buttons and its popups together with
 * PresentController. Rows come in through the Init methods, which build a loop on the first call
 * and refresh it later; the loop's callbacks bind a view to a row and report rows refilled at the
 * lower end, so that the controller can extend the list through the Expand methods. Taps on
 * receive buttons go to the controller. After a receive, the Complete popups make it reload
 * exactly once, however early they are closed.
 */
#include "outgame/present/present_view.h"

#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "engine/render/graphic.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/button_ext.h"

namespace Lumo {

namespace {

void PlayAcquisition() { MdwSoundMng::Instance()->PlaySe("common", "se_acquisition"); }

}  // namespace

void PresentView::SortTypeText(const std::string& text) const { textSortTtype->SetText(text); }

void PresentView::SortListText(PresentController::ListType shown) const {
  // The caption names the list a tap leads to, not the one on screen: while the history is shown
  // it offers the presents not yet received.
  listButtonText->SetText(Localize(shown == PresentController::ListType::History ? "未受け取り" : "受け取り履歴"));
}

void PresentView::presentListUI(const Ref<SceneObject>& view, const Row& row, bool isNextBelow) {
  const Ref<PresentElementView> element = view->GetComponentInChildren<PresentElementView>(true);
  element->SetUI(row);
  // Views are reused as the list scrolls. Without the two Clear calls a view bound three times
  // would send three receives for one tap.
  element->OnRecieveBtnAction.Clear();
  element->OnRecieveBtnAction.Add(Method(this, &PresentView::OnRowRecieve));
  element->OnShowCardDetailAction.Clear();
  element->OnShowCardDetailAction.Add(&PresentView::longtapIcon);
  // Only a row refilled below the others may ask for the next page.
  if (isNextBelow) controller->OnPresentScrollUp(row);
}

void PresentView::FillHistory(const Ref<SceneObject>& view, const HistoryRow& row, bool isNextBelow) {
  view->GetComponentInChildren<PresentHistoryElementView>(true)->SetUI(row);
  if (isNextBelow) controller->OnHistoryScrollUp(row);
}

// The first call takes the last branch whatever isReset says: with isReset true and isPresentInit
// false the first test fails, then exchange returns false and sets the flag. Later calls refresh,
// passing on whether to reset.
void PresentView::InitPresentLoop(const std::vector<Row>& rows, bool isReset) {
  if (isReset && isPresentInit) {
    presentLogic.Refresh(rows, true);
  } else if (std::exchange(isPresentInit, true)) {
    presentLogic.Refresh(rows, false);
  } else {
    presentLogic.Initialize(ui::View<PresentElementView>().Height(150), presentLoop, rows);
    // Both callbacks bind the row in the same way and differ in the last argument. They are
    // attached before FillViews, so that the views it fills can be bound.
    presentLogic.OnScrollUp =
        Guard([this](const Ref<SceneObject>& view, const Row& row) { presentListUI(view, row, true); });
    presentLogic.OnScrollDown =
        Guard([this](const Ref<SceneObject>& view, const Row& row) { presentListUI(view, row, false); });
    presentLogic.FillViews();
  }
  // Needed on each path, since a refresh can empty the list or fill it again.
  emptyPresentText->SetActive(rows.empty());
}

void PresentView::SetButtons(const std::vector<Row>& rows) {
  // Looks the caption up on first use and keeps it, through the reference, in the caller's member
  // for later calls.
  const auto caption = [](Ref<UiText>& text, const Ref<UiImage>& button, bool isLit) {
    if (!text) text = button->Object()->GetComponentInChildren<UiText>(true);
    text->color = isLit ? Color{1, 1, 1, 1} : Color{0.6f, 0.6f, 0.6f, 1};
  };
  // False for an empty list too. With two cards and nothing else, the first button is lit and the
  // second dimmed; one item more lights both.
  const bool anyButCards = std::ranges::any_of(rows, [](const Row& row) { return row.entity->presentType != "card"; });
  Light(allRecieveButton, !rows.empty());
  caption(allRecieveBtnText, allRecieveButton, !rows.empty());
  // The second button's caption dims with it, so that an empty box shows both as out of use.
  Light(allRecieveButton2, anyButCards);
  caption(allRecieveBtnText2, allRecieveButton2, anyButCards);
}

void PresentView::InitHistoryLoop(const std::vector<HistoryRow>& rows) {
  // The flag is set in the same step that tests it, so Initialize runs once and later calls
  // refresh.
  if (std::exchange(isHistoryInit, true)) {
    historyLogic.Refresh(rows, false);
  } else {
    historyLogic.Initialize(ui::View<PresentHistoryElementView>().Height(130), historyLoop, rows);
    historyLogic.OnScrollUp =
        Guard([this](const Ref<SceneObject>& view, const HistoryRow& row) { FillHistory(view, row, true); });
    historyLogic.OnScrollDown =
        Guard([this](const Ref<SceneObject>& view, const HistoryRow& row) { FillHistory(view, row, false); });
    historyLogic.FillViews();
  }
  emptyHistoryText->SetActive(rows.empty());
}

void PresentView::ScrollExpand(const std::vector<Row>& rows) { presentLogic.Expand(rows); }

void PresentView::HistoryScrollExpand(const std::vector<HistoryRow>& rows) { historyLogic.Expand(rows); }

void PresentView::PresentListView() {
  recieveButtons->SetActive(true);
  presentList->SetActive(true);
  historyList->SetActive(false);
  // Both grids go transparent, and Reveal brings back the chosen one a moment later, so the list
  // is not seen while it is being switched on. A Reveal still waiting for the other list then
  // touches a grid whose list is inactive.
  presentGrid->alpha = historyGrid->alpha = 0;
  StartRoutine(Reveal(presentGrid));
}

void PresentView::HistoryListView() {
  recieveButtons->SetActive(false);
  presentList->SetActive(false);
  historyList->SetActive(true);
  presentGrid->alpha = historyGrid->alpha = 0;
  StartRoutine(Reveal(historyGrid));
}

// Takes the Ref by value on purpose: a coroutine keeps its own copy across the wait, while a
// reference could outlive what it refers to.
Routine PresentView::Reveal(Ref<UiGroup> shown) {
  co_await Seconds(0.01f);
  shown->alpha = 1;
}

// Dimmed buttons still answer taps.
void PresentView::Light(const Ref<UiImage>& button, bool isLit) {
  // The two calls take opposite flags: this one wants to know whether to dim, the next whether the
  // button is active.
  CardLogic::updateButtonAlpha(button, !isLit);
  button->GetComponent<ButtonExt>()->SetActiveMaterial(isLit);
}

void PresentView::TapAllPresentRecieve() {
  controller->SetPresentRecieve(PresentController::RecieveType::All, recieveMessage);
}

void PresentView::TapExceptCardRecieve() {
  controller->SetPresentRecieve(PresentController::RecieveType::ExceptCard, recieveMessage);
}

void PresentView::OnRowRecieve(const RecieveData& data) {
  // Goes first, so that the loading mark is already up when the controller starts to save.
  PopupManager::Instance()->SetActiveMiniLoading(true);
  controller->SaveRecievePresent(data);
}

// Static because it needs nothing from the view; SetUI has already put the card's detail in the
// event.
void PresentView::longtapIcon(const Shared<CardDetailParamEntity>& cardDetailData) {
  PopupManager::Instance()->ShowPopUp(cardDetailData, CardDetailRoute::RouteE);
}

void PresentView::OpenConfirmPopup(const std::string& text, const std::vector<int64_t>& ids) {
  // The ids are captured by copy, since the answer comes after this call has returned and the
  // caller's list may be gone.
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, text, Localize("プレゼント受け取り"),
                                          Guard([this, ids] { controller->TapRecieveButton(ids); }));
}

// The popup's opening step runs when its opening animation ends. A popup closed sooner has not run it, and its close
// runs it then, so that the list never keeps presents that have been received.
void PresentView::OpenCompletePopup(const std::string& text, const std::vector<std::string>& titles, bool playSound) {
  // The callback is copied into onClose and also given to the popup. A shared flag lets the copies
  // agree: if the opening step has run, the copy run at the close returns at once. A plain bool
  // captured by value would let both reload.
  const auto opened = MakeShared<bool>(false);
  const Callback<> onOpen = Guard([this, playSound, opened] {
    if (std::exchange(*opened, true)) return;
    if (playSound) PlayAcquisition();
    controller->ReloadAndSetUI(nullptr);
  });
  // Captures no view, just copies. The missions open after onOpen, so the reload has been asked
  // for before another popup covers the page.
  const auto onClose = Unowned([titles, onOpen] {
    onOpen();
    if (!titles.empty()) PopupManager::Instance()->OpenMission(titles);
  });
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, text, Localize("プレゼント受け取り"), onClose, onOpen);
}

void PresentView::OpenCompleteIndividualPopup(const PresentReceiveResultView::ClassRecieveData& row,
                                              const std::vector<std::string>& titles, bool isFreeCoin,
                                              const std::vector<int64_t>& ids) {
  // The panel is filled before the popup takes its object, so it does not open with the last
  // present's name and icon.
  resultView->SetUI(row);
  const auto opened = MakeShared<bool>(false);
  // Works like the step in OpenCompletePopup, but plays the sound in every case and tells the
  // reload which presents were received. The pointer leads to the closure's own copy of ids, which
  // must not be kept beyond the call.
  const Callback<> onOpen = Guard([this, ids, opened] {
    if (std::exchange(*opened, true)) return;
    PlayAcquisition();
    controller->ReloadAndSetUI(&ids);
  });
  const auto onClose = Unowned([titles, isFreeCoin, onOpen] {
    onOpen();
    if (isFreeCoin) HeaderFooterController::Instance()->PlayAnimCrystalParticle();
    if (!titles.empty()) PopupManager::Instance()->OpenMission(titles);
  });
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, resultView->Object(), Localize("プレゼント受け取り"),
                                      onClose, onOpen);
}

void PresentView::OpenAllPresentErrorPopup() {
  AlertMessageManager::Instance()->Show("受け取り可能のプレゼントはありません。");
}

void PresentView::OpenAllPresentErrorPopup(const std::string& kind) {
  // Letter case is ignored but length counts: "Card" and "CARD" match, "cards" does not. Any other
  // kind gets the general message below.
  if (std::ranges::equal(kind, std::string_view("card"),
                         [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
    // Prepared anew on each opening, because the same popup object is used again.
    popupCardMax->Initialize();
    return PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupCardMax->Object());
  }
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Localize("このアイテムは\nこれ以上所持できません。"),
                                        Localize("所持数オーバー"));
}

}  // namespace Lumo
