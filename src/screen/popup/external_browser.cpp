/*
 * Tries the ways to open an address in order, from the device to the asking web view, then a
 * popup, and last a toast.
 */
#include "screen/popup/external_browser.h"

#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "kits/device/device.h"
#include "kits/web_view/web_view.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

bool IsOwnSitePage(const std::string& url) {
  const std::string site = CommonConst::OFFICIAL_SITE_URL();
  if (!site.starts_with("https://") || !url.starts_with(site)) return false;
  // The prefix must end at the address's end, a slash or a question mark; otherwise a longer host
  // name that merely begins like the site's would pass.
  return url.size() == site.size() || url[site.size()] == '/' || url[site.size()] == '?';
}

}  // namespace

void OpenExternalBrowser(const std::string& url, web_view::WebView* shownIn) {
  if (device::OpenUrl(url)) return;
  if (IsOwnSitePage(url) && shownIn) return shownIn->Load(url);
  if (IsOwnSitePage(url) && PopupManager::HasInstance() && !PopupManager::Instance()->IsWebView())
    return PopupManager::Instance()->OpenWebViewPopup(url);
  AlertMessageManager::Instance()->Show(Localize("このリンクを開けるアプリがありません。"));
}

}  // namespace Lumo
