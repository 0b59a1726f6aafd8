/*
 * Opens, stacks and closes the game's popups. Most go through OpenPopup, which puts content into a
 * new PopupFrame and records it in listObjViewing; the frame calls InnerBack on closing, which
 * removes the record and parks the content. Shared contents are made once and refilled, while
 * disposable ones are destroyed by their close action. The card detail, mission, menu unlock and
 * web view popups bring their own windows and stay out of that list, so the closing methods treat
 * the first two separately.
 */
#include "screen/popup/popup_manager.h"

#include "api/retry_manager.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/player/user_inventory_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/catalogue.h"
#include "engine/ui/ui_scroll.h"
#include "outgame/mission/mission_popup_view.h"
#include "outgame/title/ban_popup_prefab.h"
#include "outgame/title/popup_maintenance.h"
#include "outgame/title/update_app_prefab.h"
#include "platform/web/web_view_controller.h"
#include "platform/web/web_view_popup_prefab.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_detail_popup.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/message_popups.h"
#include "screen/popup/popup_card_detail_view.h"
#include "screen/popup/popup_frame.h"
#include "screen/restriction/menu_unlock_popup_view.h"

namespace Lumo {
namespace {

// Frames with a title bar sit lower, so that the whole window looks centred.
float FrameOffset(EnumPopupType popupType) {
  switch (popupType) {
    case EnumPopupType::Normal:
      return -25;
    case EnumPopupType::NoTitle:
    case EnumPopupType::NoTitleClose:
      return -5;
    // Of the four types, NoCloseButton is the one that ends up here.
    default:
      return -15;
  }
}

// Position and scale are reset because the content may still carry those of its last place.
// Whether it shows is left to the holder.
void Park(const Ref<SceneObject>& object, const Ref<SceneObject>& holder) {
  object->SetParent(holder);
  object->SetAnchoredPosition({});
  object->SetLocalScale(Vec3::One());
}

template <class T>
Ref<T> IfShown(const Ref<T>& view) {
  // Looks at the whole chain of parents, so a view parked under the hidden holder counts as not
  // shown even if it is active itself.
  return view && view->Object()->IsActiveInHierarchy() ? view : nullptr;
}

}  // namespace

void PopupManager::OpenPopup(EnumPopupType popupType, const Ref<SceneObject>& objPopup, const std::string& strTitle,
                             Callback<> actionClose, Callback<> actionOpen) {
  OpenPopup(popupType, transCanvas, objPopup, strTitle, actionClose, actionOpen, false);
}

void PopupManager::OpenPopupWithFullScreenClose(EnumPopupType popupType, const Ref<SceneObject>& objPopup,
                                                const std::string& strTitle, Callback<> actionClose,
                                                Callback<> actionOpen) {
  OpenPopup(popupType, transCanvas, objPopup, strTitle, actionClose, actionOpen, true);
}

// The other openers of framed popups end here. `parent` picks the canvas, and the last argument
// decides whether a tap outside the window closes it.
void PopupManager::OpenPopup(EnumPopupType popupType, const Ref<SceneObject>& parent, const Ref<SceneObject>& objPopup,
                             const std::string& strTitle, Callback<> actionClose, Callback<> actionOpen,
                             bool activeFullScreenClose) {
  hasHolder = true;
  // Content can be open only once. A second request makes no frame, and its callbacks are dropped.
  if (seq::Contains(listObjViewing, objPopup)) return;
  // Checked before the frame is made, so a failure leaves neither an empty window nor an entry in
  // the list.
  if (!objPopup->GetComponent<PopupInner>()) throw std::invalid_argument(objPopup->name + " has no PopupInner");
  const Ref<PopupFrame> frame = Instantiate<PopupFrame>(ui::View<PopupFrame>(), parent);
  frame->Object()->name = objPopup->name + "Popup";
  frame->Object()->SetAnchoredPosition({0, FrameOffset(popupType)});
  // Both actions are in place before SetInnerObj, which starts the tween that ends by calling
  // actionOpen.
  frame->actionClose = actionClose;
  frame->actionOpen = actionOpen;
  listObjViewing.push_back(objPopup);
  frame->SetInnerObj(strTitle, objPopup, popupType, activeFullScreenClose);
  UpdateBackdrop();
}

void PopupManager::InnerBack(const Ref<SceneObject>& content) {
  // Entries whose object has been destroyed go as well, because a frame that lost its content
  // passes null here and could not name its own entry.
  std::erase_if(listObjViewing, [&](const Ref<SceneObject>& open) { return !open || open == content; });
  UpdateBackdrop();
  if (!content) return;
  const Ref<PopupInnerOk> message = content->GetComponent<PopupInnerOk>();
  // These two messages belong to the manager and return to its own holder. Other content goes to
  // the holder that the screen supplied, as long as there is one.
  const bool isShared = message && (message == objInnerOk || message == objInnerOkNo);
  Park(content, isShared || !transInner ? transSubInner : transInner);
}

// The backdrop follows the list, so it stays up until the last framed popup has closed.
void PopupManager::UpdateBackdrop() { objBg->SetActive(!listObjViewing.empty()); }

// Builds the content on first use and hands the same one out afterwards. View is the type to
// build, Field the type of the member that keeps it.
template <class View, class Field>
Field& PopupManager::SharedContent(Ref<Field>& content) {
  if (!content) content = Instantiate<View>(ui::View<View>(), transSubInner);
  return *content;
}

void PopupManager::OpenPopupOk(EnumPopupType popupType, const std::string& strInnerText, const std::string& strTitle,
                               Callback<> actionClose, Callback<> actionOpen, const std::string& strOK) {
  SharedContent<PopupInnerOk>(objInnerOk).SetUI(strInnerText, strOK);
  OpenPopup(popupType, objInnerOk->Object(), strTitle, actionClose, actionOpen);
}

void PopupManager::OpenPopupOkBig(EnumPopupType popupType, const std::string& strInnerText, const std::string& strTitle,
                                  Callback<> actionClose, Callback<> actionOpen, const std::string& strOK) {
  SharedContent<PopupInnerOkBig>(objInnerOkBig).SetUI(strInnerText, strOK);
  OpenPopup(popupType, objInnerOkBig->Object(), strTitle, actionClose, actionOpen);
}

void PopupManager::OpenPopupOkNo(EnumPopupType popupType, const std::string& strInnerText, const std::string& strTitle,
                                 Callback<> actionOk, Callback<> actionNo, Callback<> actionOpen,
                                 const std::string& strOK, const std::string& strNo) {
  SharedContent<PopupInnerOkNo>(objInnerOkNo).SetUI(strInnerText, strOK, strNo);
  objInnerOkNo->actionOk = actionOk;
  // The refusal is passed as the frame's close action, while the content itself keeps the action
  // for OK.
  OpenPopup(popupType, objInnerOkNo->Object(), strTitle, actionNo, actionOpen);
}

void PopupManager::OpenPopupOkNoBig(EnumPopupType popupType, const std::string& strInnerText,
                                    const std::string& strTitle, Callback<> actionOk, Callback<> actionNo,
                                    Callback<> actionOpen, const std::string& strOK, const std::string& strNo) {
  SharedContent<PopupInnerOkNoBig>(objInnerOkNoBig).SetUI(strInnerText, strOK, strNo);
  objInnerOkNoBig->actionOk = actionOk;
  OpenPopup(popupType, objInnerOkNoBig->Object(), strTitle, actionNo, actionOpen);
}

// For a content that is made for one opening.
void PopupManager::OpenDisposable(EnumPopupType popupType, const Ref<SceneObject>& parent,
                                  const Ref<SceneObject>& content, const std::string& strTitle, Callback<> actionClose,
                                  Callback<> actionOpen) {
  // By the time this runs, the frame has already parked the content through InnerBack. The content
  // is tested because its destruction may be the very reason why the frame closes; the caller's
  // action runs either way.
  const Callback<> dispose = Unowned([content, actionClose] {
    if (content) content->Destroy();
    actionClose();
  });
  OpenPopup(popupType, parent, content, strTitle, dispose, actionOpen, false);
}

void PopupManager::OpenPopupTimedOut(const std::string& strButton, const std::string& strInnerText,
                                     const std::string& strTitle, Callback<> actionClose, Callback<> actionOpen) {
  const Ref<SceneObject> content = MakePrefab(ui::View<PopupInnerTimedOut>());
  content->GetComponent<PopupInnerTimedOut>()->SetUI(strInnerText, strButton);
  // A request that timed out may have left the loading mark on, so it is taken down before the
  // dialog appears.
  SetActiveMiniLoading(false);
  // Opens above the filter and without a close button, so that the dialog's own button is the way
  // on. CloseAllPopupViews recognises this popup by its PopupInnerTimedOut.
  OpenDisposable(EnumPopupType::NoCloseButton, transOverFilterCanvas, content, strTitle, actionClose, actionOpen);
}

void PopupManager::OpenPopupMaintenace() {
  const Ref<SceneObject> content = MakePrefab(Catalogue::Get().Template("Prefabs/Popup/Common/PopupMaintenance"));
  content->GetComponent<PopupMaintenance>()->SetUI();
  OpenDisposable(EnumPopupType::NoCloseButton, transOverFilterCanvas, content, "", nullptr, nullptr);
}

void PopupManager::OpenPopupAttribute() {
  SetActiveMiniLoading(false);
  OpenDisposable(EnumPopupType::Normal, transCanvas, MakePrefab(AttributeHelpPopup()), Localize("属性相性"), nullptr,
                 nullptr);
}

void PopupManager::OpenBanPopup(EnumPopupType popupType, Callback<> actionOpen) {
  OpenDisposable(popupType, transCanvas, MakePrefab(ui::View<BanPopupPrefab>()), "", nullptr, actionOpen);
}

void PopupManager::OpenUpdateAppPopup(EnumPopupType popupType, Callback<> actionOpen) {
  const Ref<SceneObject> content = MakePrefab(ui::View<UpdateAppPrefab>());
  content->GetComponent<UpdateAppPrefab>()->SetUI();
  OpenDisposable(popupType, transCanvas, content, "", nullptr, actionOpen);
}

void PopupManager::OpenItemDetail(const Shared<ItemIconData>& data) {
  const Ref<SceneObject> content = MakePrefab(ui::View<ItemDetailPopup>());
  content->GetComponent<ItemDetailPopup>()->SetUI(data);
  // The data is shared with the caller, who sees the flag set again once the popup has closed.
  OpenDisposable(EnumPopupType::NoTitle, transCanvas, content, "", Unowned([data] { data->isLongTap = true; }),
                 nullptr);
}

void PopupManager::OpenDownloadSizeConfirmPopup(int64_t sizeByte, bool isBackground, Callback<> onCloseComplete) {
  const std::string notice = isBackground ? Localize("<color=yellow>バックグラウンド</color>で") : "";
  const Ref<SceneObject> content = MakePrefab(DownloadSizePopup(getRoundedByteTextFromSize(sizeByte), notice));
  OpenDisposable(EnumPopupType::NoTitleClose, transCanvas, content, "", onCloseComplete, nullptr);
}

// Keeps the first two digits, cuts off the rest and counts in steps of 1000. For 1234567 the
// magnitude is 6, so the unit is 6 / 3 = 2, MB, the scale is 0.1, and 12 becomes 1.2 MB. For
// 123456 the magnitude is 5, which gives KB and a scale of 10, so 120 KB.
std::string PopupManager::getRoundedByteTextFromSize(int64_t sizeByte) {
  if (sizeByte < 1) return "0Byte";
  const std::string digits = std::to_string(sizeByte);
  // One or two digits are shown as they are, which also ensures that substr finds two digits
  // below.
  if (digits.size() <= 2) return digits + "Byte";
  static constexpr std::array kUnits = {"Byte", "KB", "MB", "GB"};
  const size_t magnitude = digits.size() - 1;
  // Thirteen digits have the magnitude 12, and 12 / 3 = 4 is past the last unit. The largest value
  // below that, 999999999999, reads 990 GB.
  if (magnitude / 3 >= kUnits.size()) return Localize("1TB以上");
  static constexpr std::array kScales = {0.1, 1.0, 10.0};
  // In double, 12 * 0.1 comes to 1.2000000000000002; narrowing to float drops that tail from the
  // text.
  const auto value = static_cast<float>(std::stoi(digits.substr(0, 2)) * kScales.at(magnitude % 3));
  return Format("{0} {1}", value, kUnits.at(magnitude / 3));
}

void PopupManager::ShowPopUp(const Shared<CardDetailParamEntity>& cardDetailData, CardDetailRoute route,
                             CardCallback onPopupClose) {
  // Tested here as well as in ShowPopUpList, because otherwise a card that was never shown would
  // be marked as read.
  if (cardListPopupView && cardListPopupView->IsOpened) return;
  ShowPopUpList({cardDetailData}, route, onPopupClose);
  UserInventoryManager::Instance()->MarkAsReadCard(cardDetailData->cardDataId);
}

void PopupManager::ShowPopUpList(const SharedList<CardDetailParamEntity>& list, CardDetailRoute route,
                                 CardCallback onPopupClose) {
  PopupCardDetailView& view = SharedContent<PopupCardDetailView>(cardListPopupView);
  if (view.IsOpened) return;
  const auto pages =
      seq::Select(list, [&](const auto& card) { return CardDetailLogic::Instance()->GetCardDetailData(card, route); });
  // The view was made in, or parked under, the hidden holder, so each opening has to bring it back
  // to the canvas.
  view.Object()->SetParent(transCanvas);
  // Must come before SetUI, which copies the callback into every page it makes.
  view.OnPopupClose = onPopupClose;
  view.SetUI(pages);
  view.PlayBgFadein();
}

void PopupManager::OpenMission(const std::vector<std::string>& strComment, Callback<> actionClose,
                               Callback<> actionOpen) {
  if (!missionPopup) missionPopup = Instantiate<MissionPopupView>(ui::View<MissionPopupView>(), transMissionCover);
  // The cover shares its canvas with the popup frames, and moving it to the end draws the mission
  // popup over those already open.
  transMissionCover->SetAsLastSibling();
  missionPopup->SetUI(strComment, actionClose, actionOpen);
}

void PopupManager::OpenUnlockMenus(const std::vector<MenuUnlockViewData>& viewDatas, Callback<> onClosed) {
  const Ref<MenuUnlockPopupView> popup = Instantiate<MenuUnlockPopupView>(ui::View<MenuUnlockPopupView>(), transCanvas);
  popup->Initialize(viewDatas, Unowned([popup, onClosed] {
                      onClosed();
                      // The caller's action runs first and may itself destroy the popup, hence the
                      // test.
                      if (popup) popup->Object()->Destroy();
                    }));
  popup->OpenPopup();
}

void PopupManager::OpenWebViewPopup(const std::string& path, Callback<> onOpen, Callback<> onClose) {
  // One web view at a time: a second request is ignored until CloseWebViewPopup has cleared the
  // member. hasHolder turns true with the first SetObjInner or OpenPopup.
  if (path.empty() || !hasHolder || webViewPopup) return;
  transMissionCover->SetAsLastSibling();
  webViewPopup = Instantiate<WebViewPopupPrefab>(ui::View<WebViewPopupPrefab>(), transMissionCover);
  webViewPopup->Controller()->OnCloseByWebViewController.Add(Method(this, &PopupManager::CloseWebViewPopup));
  const Callback<> open = webViewPopup->Guard([popup = webViewPopup, path, onOpen] {
    onOpen();
    if (HeaderFooterController::HasInstance()) HeaderFooterController::Instance()->OpenWebView(popup);
    popup->SetActive(true);
    // A full web address is loaded as it stands; anything else, such as "news/1", is taken as a
    // page of the app.
    if (path.starts_with("http://") || path.starts_with("https://")) {
      popup->Load(path);
    } else {
      popup->LoadAppPage(path);
    }
  });
  // The popup's own close action and the controller's close event both lead to CloseWebViewPopup,
  // so it has to bear being called twice.
  webViewPopup->SetInnerObj(open, Guard([this, onClose] {
                              onClose();
                              CloseWebViewPopup();
                            }));
}

void PopupManager::CloseWebViewPopup() {
  // The member is cleared before the teardown, so a call that arrives during it, or after it,
  // finds null and returns.
  const Ref<WebViewPopupPrefab> popup = std::exchange(webViewPopup, nullptr);
  if (!popup) return;
  if (HeaderFooterController::HasInstance()) HeaderFooterController::Instance()->CloseWebView();
  popup->Controller()->Hide();
  popup->Controller()->Dispose();
  popup->Object()->Destroy();
}

bool PopupManager::IsWebView() const {
  return static_cast<bool>(transCanvas->GetComponentInChildren<WebViewController>());
}

void PopupManager::MoveFrontWebView() {
  // Finds the direct child of the canvas that has the controller somewhere below it, since only
  // siblings of one parent can be reordered.
  const Ref<SceneObject> holder = seq::Find(transCanvas->Children(), [](const Ref<SceneObject>& child) {
    return child->GetComponentInChildren<WebViewController>();
  });
  if (holder) holder->SetAsLastSibling();
}

Ref<SceneObject> PopupManager::GetPopupView() const {
  // The newest entry is last. Destroyed content is skipped, as it stays listed until its frame
  // notices in OnLateFrame.
  return seq::FindLast(listObjViewing, [](const Ref<SceneObject>& content) { return static_cast<bool>(content); });
}

// Despite the form of the name, this gives the view itself, or null when it is not on screen;
// IsMissionView works the same way.
Ref<PopupCardDetailView> PopupManager::IsCardDetailView() const { return IfShown(cardListPopupView); }

Ref<MissionPopupView> PopupManager::IsMissionView() const { return IfShown(missionPopup); }

// Closes one popup per call: the mission popup first, then the card detail, then the newest framed
// one. False means that none of these was open.
bool PopupManager::CloseTopPopup() {
  if (IsMissionView()) {
    missionPopup->ClosePopup();
  } else if (IsCardDetailView()) {
    cardListPopupView->DestroyPopUp();
  } else if (const Ref<SceneObject> content = GetPopupView()) {
    content->GetComponent<PopupInner>()->ClosePopup();
  } else {
    return false;
  }
  return true;
}

void PopupManager::CloseAllPopupViews() {
  if (IsMissionView()) missionPopup->ClosePopup();
  if (IsCardDetailView()) cardListPopupView->DestroyPopUp();
  // The network-error dialog on screen stays until its button is pressed: closing it would run its action, a restart,
  // under the screen change that closes the rest, and the player would never have seen why. One that was forgotten,
  // by a restart for instance, goes with the rest.
  const bool keepsNetworkError = RetryManager::Instance()->IsShowingDialog();
  // Searched afresh before each close, newest first, because closing changes listObjViewing and
  // may add to it.
  const auto screenPopup = [this, keepsNetworkError] {
    return seq::FindLast(listObjViewing, [keepsNetworkError](const Ref<SceneObject>& content) {
      return content && !(keepsNetworkError && content->GetComponent<PopupInnerTimedOut>());
    });
  };
  // A close callback may open another popup, and one that reopens its own would keep this going for ever.
  for (int closesLeft = 100; closesLeft > 0 && screenPopup(); --closesLeft)
    screenPopup()->GetComponent<PopupInner>()->ClosePopup();
  // Comes after the loop, since the question whether the error dialog is showing had to be
  // answered by the state from before the reset.
  RetryManager::Instance()->Reset();
}

void PopupManager::SetActiveMiniLoading(bool isActive) { FilterManager::Instance()->SetActiveMiniLoading(isActive); }

bool PopupManager::IsActiveMiniLoading() const { return FilterManager::Instance()->IsActiveMiniLoading(); }

void PopupManager::SetObjInner(const Ref<SceneObject>& holder) {
  // From now on InnerBack parks the screen's own content here. Once this holder is gone,
  // transSubInner takes its place.
  transInner = holder;
  hasHolder = true;
}

// New content starts under the hidden holder, so it can be filled before OpenPopup moves it into a
// frame.
Ref<SceneObject> PopupManager::MakePrefab(const ui::Node& prefab) { return Instantiate(prefab, transSubInner); }

void PopupManager::BackObjSubInner(const Ref<SceneObject>& object) { Park(object, transSubInner); }

void PopupManager::SetCamera(const Ref<Camera>& camera) { GetComponent<Canvas>()->camera = camera; }

// Enables scrolling only when the text needs it. The references are taken by value, because the
// routine outlives the call that started it.
Routine PopupManager::SetScroll(Ref<SceneObject> textComment, Ref<SceneObject> rectScroll) {
  co_await Seconds(0.01f);
  // Waits until the text is on screen, and gives up waiting when it has been destroyed.
  co_await While([&] { return textComment && !textComment->IsActiveInHierarchy(); });
  // Either object may have gone during the waits above.
  if (!textComment || !rectScroll) co_return;
  rectScroll->LayOutNow();
  const Ref<UiScroll> scroll = rectScroll->GetComponent<UiScroll>();
  scroll->SetVerticalPosition(1);
  // Text exactly as high as its window still counts as overflowing: 400 in 400 scrolls, 399 does
  // not and loses its scroll bar too.
  const bool overflows = textComment->Size().y >= rectScroll->Size().y;
  scroll->SetEnabled(overflows);
  if (scroll->thumb) scroll->thumb->Parent()->SetActive(overflows);
}

}  // namespace Lumo
