// The popups that end a session: for a maintenance, an outdated version and a ban.
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "engine/ui/ui_text.h"
#include "outgame/title/ban_popup_prefab.h"
#include "outgame/title/contact_mail_utility.h"
#include "outgame/title/popup_maintenance.h"
#include "outgame/title/update_app_prefab.h"
#include "screen/popup/external_browser.h"

namespace Lumo {

namespace {

// Seconds between a tap on a button of the maintenance notice and its action.
constexpr float kButtonDelay = 0.5f;

}  // namespace

void PopupMaintenance::SetUI() { LumoShell::Instance()->HideAllOverlayingRaycastTargets(); }

void PopupMaintenance::OnClickOfficialSite() {
  CallAfter(kButtonDelay, [] { OpenExternalBrowser(CommonConst::OFFICIAL_SITE_URL()); });
}

void PopupMaintenance::OnClickRestart() {
  // The lambda captures nothing and reaches the shell through its singleton, so it uses no state
  // of the popup when it runs.
  CallAfter(kButtonDelay, [] {
    // SetUI did this when the notice was set up; it is done again after the delay, right before
    // the restart.
    LumoShell::Instance()->HideAllOverlayingRaycastTargets();
    LumoShell::Instance()->RestartAppFromSplashScene();
  });
}

void UpdateAppPrefab::SetUI() {
  // The store's name fills both places: where to update, and where OK leads.
  message->SetText(
      Localize("{0}でアプリのアップデート\nをおこなってください。\n「OK」をタップすると{1}\nに移動します。",
               CommonConst::STORE_NAME_ANDROID, CommonConst::STORE_NAME_ANDROID));
}

void UpdateAppPrefab::OnStoreOpen() { OpenExternalBrowser(CommonConst::GetStoreUrl()); }

void BanPopupPrefab::OnClickMailAddress() {
  // Subject and body come back escaped, as OpenMailer needs them.
  ContactMailUtility::OpenMailer(ContactMailUtility::GetSubject(), ContactMailUtility::GetText("", ""));
}

}  // namespace Lumo
