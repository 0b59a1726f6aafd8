// The title's support menu: clearing the cache, bringing an account from another device, the pages and the mail.
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "core/save/pref_store_key.h"
#include "data/player/user_repositories.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/title/contact_mail_utility.h"
#include "outgame/title/maintenance_controller.h"
#include "outgame/title/top_controller.h"
#include "platform/login/telmo_mng.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/external_browser.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

// Covers the screen while a migration is under way. OnIssueDeviceCode raises it, and each handler
// that ends the attempt has to lower it, failures and maintenance included, or the title stays
// covered.
void ShowCover(bool isShown) { FilterManager::Instance()->SetActiveCover(isShown); }

// Returns the untranslated text, which the caller passes to Localize. Codes without a case of
// their own get the general message, so the result is never null: 7001 and 7004 share one text,
// while 7002 falls to the default.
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

// The object must carry a PopupInner, which is used without a check.
void TopController::Close(const Ref<SceneObject>& popup) { popup->GetComponent<PopupInner>()->ClosePopup(); }

// Returns at once, without waiting for the player's choice; quitting happens only in
// OnClickExitGame.
bool TopController::ExecBeforeChangeView() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoCloseButton, objPopupExitGame);
  return true;
}

void TopController::OnClickExitGame() { LumoShell::Instance()->QuitApp(); }

void TopController::OnClickMenu() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupCacheButtonBlock, Localize("サポート"));
}

void TopController::OnClickCacheClear() {
  PopupManager::Instance()->OpenPopupOkNoBig(EnumPopupType::Normal,
                                             "アプリ内のキャッシュを削除します。\nアカウントのデータは消えません。\n\n"
                                             "アプリが再起動しますがキャッシュを\n削除してよろしいですか？\n\n"
                                             "※プレイ中のバトルがある場合、\nそのバトルデータは削除されます。",
                                             "キャッシュ削除", Method(this, &TopController::OnClickCacheClearOK));
}

// The popup is opened by the routine's completion callback, so the player is told only after
// ClearCache has ended, and the restart waits for OK. RecoverLocalDb awaits ClearCache directly
// and so gets neither.
void TopController::OnClickCacheClearOK() {
  StartRoutine(ClearCache(), [] {
    PopupManager::Instance()->OpenPopupOk(
        EnumPopupType::Normal, "キャッシュの削除が完了しました。\n「OK」をタップするとアプリが再起動します。",
        "キャッシュ削除完了", [] { LumoShell::Instance()->RestartAppFromSplashScene(); });
  });
}

// The outcome travels in a shared operation, since the awaited routine returns no value. The title
// is busy during the checks and is released before the outcome is read; without a marked success
// no form opens.
Routine TopController::OpenMigrationForm() {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  isBusy = true;
  const Operation checks = MakeShared<AppApiOperation>();
  co_await checkServiceAvailability(checks);
  isBusy = false;
  PopupManager::Instance()->SetActiveMiniLoading(false);
  if (checks->IsSucceeded()) PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objChangeDevice);
}

// Version and outer maintenance are checked before the login, inner maintenance after it. The end
// of the login attempt does not mean success, hence the IsLoggedIn test. Marking comes last, so an
// early co_return leaves the operation unmarked and the form closed.
Routine TopController::checkServiceAvailability(Operation operation) {
  co_await Passing(&TopController::checkVersion);
  co_await Passing(&TopController::checkOuterMaintenance);
  co_await TelmoMng::Instance()->AttemptLoginUntilDone();
  if (!TelmoMng::Instance()->IsLoggedIn()) co_return;
  if (!LumoShell::Instance()->IsUpToDateApp()) co_return OpenUpdatePopup();
  co_await Passing(&TopController::checkInnerMaintenance);
  operation->MarkAsSucceeded();
}

// The cover goes up before Execute, so that an answer arriving during the call still finds it to
// lower. The sequence object is a temporary; its answers come back through the handler passed as
// this.
void TopController::OnIssueDeviceCode() {
  ShowCover(true);
  PlayKitMigrationSequence(fieldDeviceCode->Text(), fieldPassword->Text(), this).Execute(1);
}

// The log keeps the raw code and description, while the player sees only the mapped text. OK goes
// through OnClickTransforButton, so the service checks run again before the form reopens.
void TopController::OnVerifyFailure(int errorCode, const std::string& errorDescription) {
  ShowCover(false);
  Debug::LogErrorFormat("[{0}]OnVerifyFailure: {1}", errorCode, errorDescription);
  Close(objChangeDevice);
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Localize(VerifyFailureMessage(errorCode)), "エラー",
                                        Method(this, &TopController::OnClickTransforButton));
}

void TopController::OnPlayKitServerMaintenance() {
  EngineLog::Write(LogLevel::Info, "OnPlayKitServerMaintenance");
  ShowCover(false);
  MaintenanceController::EnterMaintenance();
}

// Unlike a verify failure, this leaves the form open under the lowered cover.
void TopController::OnMigrationFailure(int, const std::string&) {
  EngineLog::Write(LogLevel::Info, "OnMigrationFailure");
  ShowCover(false);
}

// The back key is off from here until OnClickRestartApp, so the quit popup cannot come between the
// erased data and the restart.
void TopController::OnMigrationSuccess() {
  BackButtonManager::Instance()->SetDisable();
  LumoShell::Instance()->EraseUserDependData();
  Preferences::SetString(PrefStoreKey::PlayerIdLocalCache, "");
  // PlayTitleCall reads this key, so the next title treats the tutorial as finished.
  Preferences::SetInt(PrefStoreKey::TutorialEndKey, CommonConst::iTutorialEnd);
  // Makes IsCacheEmpty true: homeOnAnimationEnd then goes through DownloadUpdate even when no file
  // is missing, and ReadHomeAhead reads nothing early.
  Preferences::SetInt(PrefStoreKey::NoCachedData, CommonConst::iCacheisEmpty);
  // Ends the login that checkServiceAvailability made before the form opened.
  TelmoMng::Instance()->Logout();
  ShowCover(false);
  Close(objChangeDevice);
  // Opened without a close button, so its OK, which restarts the app, is the way on.
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoCloseButton, objChangeDeviceFinish,
                                      Localize("データ引き継ぎ完了"));
}

// Undoes the SetDisable of OnMigrationSuccess before the app restarts.
void TopController::OnClickRestartApp() {
  BackButtonManager::Instance()->SetEnable();
  LumoShell::Instance()->RestartAppFromSplashScene();
}

void TopController::OnClickOpenTerms() {
  PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::TermOfService());
}

void TopController::OnClickOpenPolicy() {
  PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::PrivacyPolicy());
}

// Opens in the external browser, unlike the terms and the policy, which open in a popup inside the
// game.
void TopController::OpenDataForm() { OpenExternalBrowser(CommonConst::WebViewUrls::DataForm()); }

void TopController::OpenContact() { PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objContact); }

// User data is looked up only when a player id is stored. Without an id the mail shows "--" for
// both name and id; with an id but no user record, only the name becomes "--".
void TopController::OpenMailer() {
  const std::string playerId = Preferences::GetString(PrefStoreKey::PlayerIdLocalCache);
  const auto user = playerId.empty() ? nullptr : UserDataModelRepository::Instance()->GetUserData();
  ContactMailUtility::OpenMailer(
      ContactMailUtility::GetSubject(),
      ContactMailUtility::GetText(user ? user->name : "--", playerId.empty() ? "--" : playerId));
}

}  // namespace Lumo
