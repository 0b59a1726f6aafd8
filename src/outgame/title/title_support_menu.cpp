// The title's support menu: clearing the cache, bringing an account from another device, the pages and the mail.
#include "outgame/title/title_support_menu.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "core/save/pref_store_key.h"
#include "data/player/user_repositories.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/title/contact_mail_utility.h"
#include "outgame/title/maintenance_controller.h"
#include "platform/login/telmo_mng.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/external_browser.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/back_button_manager.h"

namespace Lumo {

namespace {

void ShowCover(bool isShown) { FilterManager::Instance()->SetActiveCover(isShown); }

// The text for a code that the migration's verification failed with. 7001 and 7004 share one text,
// which does not say whether the code or the password was wrong; a code without a case, such as
// 7002, gets the general one. The caller passes the text through Localize.
const char* VerifyFailureMessage(int errorCode) {
  switch (errorCode) {
    case 7001:
    case 7004:
      return "「機種変更コード」と「パスワード」が一致しません。";
    case 7003:
      return "「パスワード」が登録されていません。";
    case 7005:
      return "「機種変更コード」と「パスワード」の検証失敗が規定回数に達しました。";
    default:
      return "データ引き継ぎが正常に完了しませんでした。";
  }
}

}  // namespace

// Only asks: the app quits in OnClickExitGame.
bool TitleSupportMenu::ExecBeforeChangeView() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoCloseButton, objPopupExitGame);
  return true;
}

void TitleSupportMenu::OnClickExitGame() { LumoShell::Instance()->QuitApp(); }

void TitleSupportMenu::OnClickMenu() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupCacheButtonBlock, Localize("サポート"));
}

void TitleSupportMenu::OnClickCacheClear() {
  PopupManager::Instance()->OpenPopupOkNoBig(EnumPopupType::Normal,
                                             "アプリ内のキャッシュを削除します。\nアカウントのデータは消えません。\n\n"
                                             "アプリが再起動しますがキャッシュを\n削除してよろしいですか？\n\n"
                                             "※プレイ中のバトルがある場合、\nそのバトルデータは削除されます。",
                                             "キャッシュ削除", host.Guard([this] { OnClickCacheClearOK(); }));
}

// The popup opens once ClearCache has ended, when the cover is already down, and the restart waits
// for its OK. Neither callback captures this object, so neither needs the host's guard.
void TitleSupportMenu::OnClickCacheClearOK() {
  host.StartRoutine(ClearCache(), [] {
    PopupManager::Instance()->OpenPopupOk(
        EnumPopupType::Normal, "キャッシュの削除が完了しました。\n「OK」をタップするとアプリが再起動します。",
        "キャッシュ削除完了", [] { LumoShell::Instance()->RestartAppFromSplashScene(); });
  });
}

// Also awaited by the title's data notices after a lost identity is forgotten. A routine hands
// back no value, so `passed` carries the outcome: it stays unmarked when the checks end early, and
// then the form does not open.
Routine TitleSupportMenu::OpenMigrationForm() {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // Sets the busy flag alone; TapStateSetBusy would hide the title's menu parts as well.
  start.TapStateSetBusyOnly(true);
  const TitleStart::Operation passed = MakeShared<AppApiOperation>();
  co_await checkServiceAvailability(passed);
  start.TapStateSetBusyOnly(false);
  PopupManager::Instance()->SetActiveMiniLoading(false);
  if (passed->IsSucceeded()) PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objChangeDevice);
}

// Keeps the order of the game's start: the version and the outer maintenance before the login, the
// inner maintenance after it. Each early return leaves `operation` unmarked, which the caller
// takes as not passed, so the marking must stay last.
Routine TitleSupportMenu::checkServiceAvailability(TitleStart::Operation operation) {
  co_await checks.Passing(&TitleChecks::checkVersion);
  co_await checks.Passing(&TitleChecks::checkOuterMaintenance);
  co_await TelmoMng::Instance()->AttemptLoginUntilDone();
  if (!TelmoMng::Instance()->IsLoggedIn()) co_return;
  if (!LumoShell::Instance()->IsUpToDateApp()) co_return TitleStart::OpenUpdatePopup();
  co_await checks.Passing(&TitleChecks::checkInnerMaintenance);
  operation->MarkAsSucceeded();
}

void TitleSupportMenu::OnIssueDeviceCode() {
  // The cover goes up before the sequence runs, and each of the four outcomes below lowers it; a
  // new outcome has to do so too, or the title stays covered.
  ShowCover(true);
  PlayKitMigrationSequence(fieldDeviceCode->Text(), fieldPassword->Text(), this).Execute(1);
}

// The description goes to the log only; the player gets the text chosen by the code. The form is
// closed before the error opens, and the popup's callback leads back through the transfer button's
// handler, guarded in case the title has gone by then.
void TitleSupportMenu::OnVerifyFailure(int errorCode, const std::string& errorDescription) {
  ShowCover(false);
  Debug::LogErrorFormat("[{0}]OnVerifyFailure: {1}", errorCode, errorDescription);
  TitleStart::Close(objChangeDevice);
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Localize(VerifyFailureMessage(errorCode)), "エラー",
                                        host.Guard([this] { OnClickTransforButton(); }));
}

void TitleSupportMenu::OnPlayKitServerMaintenance() {
  EngineLog::Write(LogLevel::Info, "OnPlayKitServerMaintenance");
  ShowCover(false);
  MaintenanceController::EnterMaintenance();
}

// Does not close the form, unlike a failed verification.
void TitleSupportMenu::OnMigrationFailure(int, const std::string&) {
  EngineLog::Write(LogLevel::Info, "OnMigrationFailure");
  ShowCover(false);
}

// The account now belongs to this device, so what is left of the earlier player goes before the
// restart. The back button stays disabled until OnClickRestartApp enables it again.
void TitleSupportMenu::OnMigrationSuccess() {
  BackButtonManager::Instance()->SetDisable();
  LumoShell::Instance()->EraseUserDependData();
  // These are written after the erasing, so that it cannot take them away. An empty id makes
  // ShowPlayerId hide the id block and OpenMailer write "--".
  Preferences::SetString(PrefStoreKey::PlayerIdLocalCache, "");
  Preferences::SetInt(PrefStoreKey::TutorialEndKey, CommonConst::iTutorialEnd);
  Preferences::SetInt(PrefStoreKey::NoCachedData, CommonConst::iCacheisEmpty);
  TelmoMng::Instance()->Logout();
  ShowCover(false);
  TitleStart::Close(objChangeDevice);
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoCloseButton, objChangeDeviceFinish,
                                      Localize("データ引き継ぎ完了"));
}

void TitleSupportMenu::OnClickRestartApp() {
  BackButtonManager::Instance()->SetEnable();
  LumoShell::Instance()->RestartAppFromSplashScene();
}

void TitleSupportMenu::OnClickOpenTerms() {
  PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::TermOfService());
}

void TitleSupportMenu::OnClickOpenPolicy() {
  PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::PrivacyPolicy());
}

void TitleSupportMenu::OpenDataForm() { OpenExternalBrowser(CommonConst::WebViewUrls::DataForm()); }

void TitleSupportMenu::OpenContact() { PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objContact); }

// The id comes from the preferences, so it can be given before a login. The name is looked up only
// when there is an id: with none, both read "--", even if a player's data is still stored; with an
// id but no stored data, only the name does.
void TitleSupportMenu::OpenMailer() {
  const std::string playerId = Preferences::GetString(PrefStoreKey::PlayerIdLocalCache);
  const auto user = playerId.empty() ? nullptr : UserDataModelRepository::Instance()->GetUserData();
  ContactMailUtility::OpenMailer(
      ContactMailUtility::GetSubject(),
      ContactMailUtility::GetText(user ? user->name : "--", playerId.empty() ? "--" : playerId));
}

// The cover and the busy flag hold for the whole clearing, and both are released before the
// callback given in OnClickCacheClearOK opens its popup.
Routine TitleSupportMenu::ClearCache() {
  FilterManager::Instance()->SetActiveCover(true);
  start.TapStateSetBusyOnly(true);
  co_await LumoShell::Instance()->ClearCacheAtOnline();
  FilterManager::Instance()->SetActiveCover(false);
  start.TapStateSetBusyOnly(false);
}

}  // namespace Lumo
