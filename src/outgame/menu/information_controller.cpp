/*
 * Runs the news screen, where five category tabs share one embedded web view. Turning a tab on
 * leads from ChangeTab through changeCategoryTab to showWebView, which waits for the login and
 * loads the address built by PageAddress. The page answers with messages that set the badges, the
 * header and isInfoTop. isOpenFirst marks the first load, the one that may open an article
 * directly. Tab changes also push entries on backActionStack, which consumeBackActionFromStack
 * uses up on the way back.
 */
#include "outgame/menu/information_controller.h"

#include <charconv>

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/save/temp_data_manager.h"
#include "engine/render/graphic.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "platform/login/telmo_mng.h"
#include "platform/web/web_view_controller.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/button_ext.h"
#include "theme/palette.h"

namespace Lumo {
namespace {

using Data = Menu::Common::InformationData;

// Matched by index with kCountKeys and with the tabs, so a change of order must be made in all
// three. The strings differ between the two lists: "etc" here is "update_etc" there.
const char* const kCategories[] = {Data::CATEGORY_ALL, Data::CATEGORY_EVENT_CAMPAIGN, Data::CATEGORY_ETC,
                                   Data::CATEGORY_IMPORTANT, Data::CATEGORY_PERSONAL};
// The keys of the counts in the "badges" message, in tab order.
const char* const kCountKeys[] = {"all", "event_campaign", "update_etc", "important", "personal"};

// Accepts a value only if the whole text is a number that fits an int: "12" gives 12, while "12a",
// "+5" and an empty text give none.
std::optional<int> Count(const std::map<std::string, std::string>& arguments, const char* key) {
  const auto found = arguments.find(key);
  if (found == arguments.end()) return std::nullopt;
  int value = 0;
  const std::string& text = found->second;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// None means that the key is absent or spelled in another way, such as "TRUE"; it is not the same
// as false.
std::optional<bool> Flag(const std::map<std::string, std::string>& arguments, const char* key) {
  const auto found = arguments.find(key);
  if (found == arguments.end()) return std::nullopt;
  if (found->second == "true" || found->second == "True") return true;
  if (found->second == "false" || found->second == "False") return false;
  return std::nullopt;
}

void PlayConfirm() { MdwSoundMng::Instance()->PlaySe("common", "se_confirm"); }

}  // namespace

void InformationTabView::SetUI(const ClassTabData& data) {
  badge->SetActive(data.count >= 1);
  // A count below 1, negative ones included, hides the badge and is written as 0.
  badgenum->SetText(data.count < 1 ? "0" : Format("{0}", data.count));
}

void InformationView::SetUI(const ClassInfoData& data) {
  // at() throws if there are fewer counts than tabs, so this needs data with its counts filled in.
  // SetTabTextUI reads the tabs alone and can be called without counts.
  for (size_t i = 0; i < data.tab.size() && i < tabViews.size(); ++i)
    tabViews[i]->SetUI({.count = data.count.at(i), .isOn = data.tab[i]->IsOn()});
}

void InformationView::SetTabTextUI(const ClassInfoData& data) {
  for (size_t i = 0; i < data.tab.size() && i < tabViews.size(); ++i)
    tabViews[i]->offText->SetActive(!data.tab[i]->IsOn());
}

namespace Menu::Common {

void InformationController::Initialize(const Shared<BaseInitialData>& data) {
  TempDataManager::Instance()->ViewedInformation = true;
  TempDataManager::Instance()->HomePreDisplayPhase = HomePhase::PhaseAppeal;
  HeaderFooterController::Instance()->SetExplainText(
      Localize("各イベント、キャンペーンの情報や運営からのお知らせをみることができます。"));
  // The stack and isOpenFirst have to be ready before OnInSight, which turns on the first tab and
  // so pushes the first entry.
  backActionStack.emplace();
  topBackActionOnStack = nullptr;
  HeaderFooterController::Instance()->OpenWebView(informationWebViewFrame);
  isOpenFirst = true;
  informationData = data ? data.As<InformationData>() : nullptr;
  if (informationData && informationData->InitParamType == "Reload") return OnInSight();
  SceneOpenAnim();
  // The screen is in sight as its open animation starts: the page loads behind it.
  OnInSight();
}

// Copies the opening data into the members that showWebView reads later. Without data the category
// stays empty and the members keep their values.
void InformationController::OnInSight() {
  std::string category;
  if (informationData) {
    const InformationData& record = *informationData;
    category = record.CategoryType;
    detailNum = record.DetailNum;
    alias = record.Alias;
    isImp = record.IsImp;
  }
  if (isOpenFirst) setTab(category);
  if (informationData && informationData->InitParamType == "Reload") StartRoutine(showWebView(category, detailNum));
}

// Turns on the tab of the category. An unknown category matches none and leaves the toggles as
// they are.
void InformationController::setTab(const std::string& category) {
  for (size_t i = 0; i < std::size(kCategories) && i < tabs.size(); ++i) {
    if (category == kCategories[i]) return tabs[i]->SetOn(true);
  }
}

std::string InformationController::getTab() const {
  for (size_t i = 0; i < std::size(kCategories) && i < tabs.size(); ++i) {
    if (tabs[i]->IsOn()) return kCategories[i];
  }
  return "";
}

void InformationController::ChangeTab(const Ref<UiToggle>& toggle) {
  // A toggle that goes off is ignored; the one that goes on does the work.
  if (!toggle->IsOn()) return;
  if (!isOpenFirst) PlayConfirm();
  const std::string category = getTab();
  // Choosing the shown tab again does nothing while its list is in view. Once an article is open,
  // isInfoTop is false and the choice goes through to load again.
  if (category == selectedTab && isInfoTop && !isOpenFirst) return;
  selectedTab = category;
  changeCategoryTab(category);
  registerTabChangedToBackActionStack(toggle, category);
}

void InformationController::changeCategoryTab(const std::string& category) {
  view->SetTabTextUI({.tab = tabs});
  int detail = 0;
  if (isOpenFirst) {
    detail = detailNum;
    isOpenFirst = false;
  } else {
    // Clears the previous tab's page, which would otherwise stay in view while showWebView waits.
    webView->Load("about:blank");
  }
  StartRoutine(showWebView(category, detail));
}

// The parts follow the page's own address without separators of their own: "…?from=ingame?category=etc#0".
std::string InformationController::PageAddress(const std::string& category, int detail, const std::string& alias,
                                               bool isImp, int bannerNum) {
  const std::string page = CommonConst::WebViewUrls::Information();
  // The banner number goes into list addresses only. For articles, detail 12 gives
  // "detail?informationId=12" after the page address, an important one
  // "detail_important?infoImportantId=12", and alias "abc" with detail 12
  // "detail?alias=abc&informationId=12".
  if (detail == 0 && alias.empty()) {
    return category.empty() ? Format("{0}#{1}", page, bannerNum)
                            : Format("{0}?category={1}#{2}", page, category, bannerNum);
  }
  std::string address = page + (isImp ? "detail_important?" : "detail?");
  if (!alias.empty()) address += "alias=" + alias + "&";
  if (detail != 0) address += Format("{0}{1}", isImp ? "infoImportantId=" : "informationId=", detail);
  return address;
}

// The category is taken by value because the routine outlives its caller's string once it suspends
// at the wait.
Routine InformationController::showWebView(std::string category, int detail) {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  SetInteractive(false);
  // IsInstanced is asked first, so Instance is not called before the login manager exists. Input
  // stays off and the loading mark up during the wait.
  co_await Until([] { return TelmoMng::IsInstanced() && TelmoMng::Instance()->IsLoggedIn(); });
  const bool isArticle = detail != 0 || !alias.empty();
  const std::string title = Localize(isArticle ? "お知らせ詳細" : "お知らせ");
  const std::string address = PageAddress(category, detail, alias, isImp, bannerNum);
  if (isArticle) isInfoTop = false;
  HeaderFooterController::Instance()->SetHeaderTextName(title);
  webView->Load(address);
  // Handlers from an earlier load are dropped first, so one message is not handled twice. Clear
  // empties the whole message event, while Remove takes away just this controller's handler.
  webView->OnReceivedMessage.Clear();
  webView->OnReceivedMessage.Add(Method(this, &InformationController::onReceiveMessage));
  webView->OnCompleteAction.Remove(Method(this, &InformationController::onCompleteAction));
  webView->OnCompleteAction.Add(Method(this, &InformationController::onCompleteAction));
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

// Ends the input lock that showWebView set before loading.
void InformationController::onCompleteAction() { SetInteractive(true); }

void InformationController::SetInteractive(bool isInteractive) {
  Object()->GetOrAddComponent<UiGroup>()->interactable = isInteractive;
}

// A message that lacks a key or whose count does not parse is ignored whole.
void InformationController::onReceiveMessage(const std::string& message,
                                             const std::map<std::string, std::string>& arguments) {
  if (message == "banner") {
    // Kept for later: with num "2", the next list address ends in "#2".
    if (const auto num = Count(arguments, "num")) bannerNum = *num;
    return;
  }
  if (message != "badges") return;
  std::vector<int> counts;
  for (const char* key : kCountKeys) {
    const auto count = Count(arguments, key);
    if (!count) return;
    counts.push_back(*count);
  }
  const auto canGoBack = Flag(arguments, "canGoBack");
  const auto infoTop = Flag(arguments, "isInfoTop");
  const auto name = arguments.find("name");
  // These test whether the flags arrived, not whether they are true. Everything is parsed before
  // the first change to the screen, so a bad message leaves no half-updated badges.
  if (!canGoBack || !infoTop || name == arguments.end()) return;
  view->SetUI({.count = counts, .tab = tabs});
  // Replaces the general title that showWebView set with the page's own.
  HeaderFooterController::Instance()->SetHeaderTextName(name->second);
  HeaderFooterController::Instance()->CanGoBack(*canGoBack);
  if (seq::Sum(counts, [](int count) { return count; }) == 0) {
    allReadButton->GetOrAddComponent<UiGroup>()->tint = Palette::Disabled;
    if (const auto button = allReadButton->GetComponent<UiButton>()) button->interactable = false;
    if (const auto feedback = allReadButton->GetComponent<ButtonExt>()) feedback->SetActiveMaterial(false);
  }
  isInfoTop = *infoTop;
}

// Just tells the page; the badges here change when it sends its next "badges" message.
void InformationController::OnClickAllRead() {
  PlayConfirm();
  webView->SendCustomEvent("click_read");
}

// Each entry goes back to its tab unless that tab is the one shown. Turning the toggle on pushes a fresh entry of its
// own, and the entry's own change loads the page once more.
void InformationController::registerTabChangedToBackActionStack(const Ref<UiToggle>& toggle,
                                                                const std::string& category) {
  // Held by shared pointer so that entries can be compared by identity, which std::function does
  // not offer. It returns false when it changed nothing, and the search then goes on to the next
  // older entry.
  auto entry = std::make_shared<std::function<bool()>>([this, toggle, category] {
    if (getTab() == category || !toggle) return false;
    toggle->SetOn(true);
    changeCategoryTab(category);
    return true;
  });
  backActionStack->push_back(entry);
  topBackActionOnStack = entry;
}

// Returns true if an earlier tab was brought back. While the page itself can go back, it returns
// false and leaves the stack untouched.
bool InformationController::consumeBackActionFromStack() {
  while (!HeaderFooterController::Instance()->IsWebViewCanGoBack()) {
    if (!backActionStack || backActionStack->empty()) return false;
    const auto entry = backActionStack->back();
    // Removed before it runs, because running it pushes a new entry, which a later pop would take
    // off instead.
    backActionStack->pop_back();
    if (!entry) return false;
    // The newest entry stands for the tab in view and is dropped without running. After
    // "event_campaign" then "etc", the first back drops "etc" and runs "event_campaign", which
    // pushes itself afresh; the next back drops that one, finds the stack empty and returns false.
    if (entry != topBackActionOnStack && (*entry)()) return true;
  }
  return false;
}

bool InformationController::ExecBeforeChangeView() { return consumeBackActionFromStack(); }

void InformationController::OnDisable() {
  BaseController::OnDisable();
  // Counterpart of OpenWebView in Initialize. HasInstance is asked first because the header may
  // not exist when the screen is disabled.
  if (HeaderFooterController::HasInstance()) HeaderFooterController::Instance()->CloseWebView();
}

}  // namespace Menu::Common
}  // namespace Lumo
