/*
 * Starts a login sequence and turns its reports into either one of the caller's callbacks or a
 * change to the game itself. LoginManager::Login stores the callbacks and gives a new
 * PlayKitLoginSequence a handler, which finds the manager again through its singleton and has it
 * invoke the matching callback. There is one set of callbacks for the whole manager, so a late
 * report of an earlier attempt reaches whoever called Login last.
 */
#include "platform/login/login_manager.h"

#include "api/transport/vosk_user_info.h"
#include "core/application_config.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "core/save/pref_store_key.h"
#include "outgame/title/maintenance_controller.h"
#include "platform/native/native_utilities.h"
#include "platform/playkit/play_kit_account.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

void Quit() { LumoShell::Instance()->QuitApp(); }

// What each outcome of a login does to the game.
class PlayKitLoginHandler : public IPlayKitLoginEventHandler {
  // Agrees at once, without asking the player. Calling `confirmed` comes last because it sends the
  // sequence on to restore the token and log in again, and the previous user's local data has to
  // be gone by then.
  void OnPlayKitRestrationRequired(const Callback<>& confirmed) override {
    Debug::Log("onDeviceChangedUser");
    LumoShell::Instance()->EraseUserDependData();
    Preferences::SetString(PrefStoreKey::PlayerIdLocalCache, "");
    Preferences::SetInt(PrefStoreKey::TutorialEndKey, CommonConst::iTutorialEnd);
    Preferences::SetInt(PrefStoreKey::NoCachedData, CommonConst::iCacheisEmpty);
    confirmed();
  }

  // Nothing to do: the sequence starts its login over by itself, and that run brings the final
  // report.
  void OnPlayKitRestorationSuccess() override {}

  void OnPlayKitRestorationFailure(int code, const std::string& error) override {
    LoginManager::Instance()->OnPlayKitLoginFailure(code, error);
  }

  void OnPlayKitServerMaintenance() override { MaintenanceController::EnterMaintenance(nullptr); }

  void OnPlayKitInvalidUser() override {
    Debug::Log("onBanUser");
    // With the Common scene not loaded the game quits without a message. Otherwise the back button
    // is disabled before the popup opens, as the popup has no close button and is meant to stay.
    if (!Scenes::IsLoaded(SceneName::Common)) return Quit();
    BackButtonManager::Instance()->SetDisable();
    PopupManager::Instance()->SetActiveMiniLoading(false);
    PopupManager::Instance()->OpenBanPopup(PopupManager::EnumPopupType::NoCloseButton);
  }

  void OnPlayKitMigratedDevice() override {
    // The sign-in and the user's data are wiped before the message appears, so this is done even
    // if the player kills the game instead of pressing OK.
    PlayKitAccount::ResetAuthorization();
    LumoShell::Instance()->EraseUserDependData();
    const std::string title = Localize("エラー");
    const std::string body =
        Localize("データ引き継ぎが完了した端末のためプレイできません。\nアプリケーションを終了します。");
    // The same text is shown in two ways: a native alert while the Common scene is not loaded, the
    // game's own popup afterwards. Both lead to Quit.
    if (!Scenes::IsLoaded(SceneName::Common))
      return NativeUtilitiesPluginInterface::ShowAlert(title, body, "OK", &Quit);
    PopupManager::Instance()->SetActiveMiniLoading(false);
    PopupManager::Instance()->OpenPopupOk(PopupManager::EnumPopupType::NoCloseButton, body, title, &Quit, nullptr,
                                          "OK");
  }

  void OnPlayKitLoginFailure(int code, const std::string& message) override {
    Debug::LogErrorFormat("PlayKit login failed: code={0}, desc={1}", code, message);
    // The sequence has already sorted out the library's maintenance, invalid-user and
    // migrated-device codes when it reports here; this further code is shown as maintenance too,
    // and the caller is not told.
    if (code == play_kit::COMMON_INVALID_APPLICATION_STATUS) return OnPlayKitServerMaintenance();
    LoginManager::Instance()->OnPlayKitLoginFailure(code, message);
  }

  void OnPaymentLoginSuccess() override {}

  // Unlike OnPlayKitInvalidUser, a ban reported by the game server goes to the caller as a
  // refusal, with the response that carries the ban type.
  void OnVoskBannedUser(const Shared<VoskResError>& error, const Shared<LoginRes>& res) override {
    OnVoskLoginFailure(error, res);
  }

  void OnLoginSuccess(const Shared<LoginRes>& res) override {
    // An outdated version does not fail the login. The mark is set first, so that it is in place
    // when the caller's callback runs.
    if (res && res->isAvailableVersion == 0) LumoShell::Instance()->MarkAppAsOutdated();
    LoginManager::Instance()->OnLoginSuccess();
  }

  void OnVoskLoginFailure(const Shared<VoskResError>& error, const Shared<LoginRes>& res) override {
    LoginManager::Instance()->OnVoskLoginFailure(error, res);
  }
};

}  // namespace

void LoginManager::Login(Callback<> loggedIn, Payment::OnFailure playKitFailure, LoginAPI::OnRefused voskFailure,
                         Callback<> cancel) {
  // Answers before the callbacks are stored, so an attempt still under way keeps its own.
  if (VoskUserInfo::HasUserId()) {
    Debug::LogFormat("[LoginManager] Already logged in. host: {0}", GlobalDefine::GetGameServerDomain());
    return loggedIn();
  }
  Debug::LogFormat("[LoginManager] Start login. host: {0}", GlobalDefine::GetGameServerDomain());
  // Stored before the sequence starts, because it can report from inside its Login, for example
  // when an authorization was requested less than a second ago.
  onLoggedIn = loggedIn;
  onPlayKitLoginFailure = playKitFailure;
  onVoskLoginFailure = voskFailure;
  onLoginCancel = cancel;
  try {
    MakeShared<PlayKitLoginSequence>(MakeShared<PlayKitLoginHandler>())->Login();
  } catch (const std::exception& error) {
    // Covers what is thrown before the sequence's Login returns; steps that the library calls
    // later run outside this try.
    OnPlayKitLoginFailure(play_kit::COMMON_INTERNAL_CLIENT_ERROR, error.what());
  }
}

void LoginManager::OnLoginSuccess() {
  Debug::LogFormat("[LoginManager] Login succeeded. host: {0}", GlobalDefine::GetGameServerDomain());
  onLoggedIn();
}

void LoginManager::OnPlayKitLoginFailure(int code, const std::string& message) {
  Debug::LogWarningFormat("[LoginManager] PlayKit login failed: {0} {1}", code, message);
  onPlayKitLoginFailure(code, message);
}

void LoginManager::OnVoskLoginFailure(const Shared<VoskResError>& error, const Shared<LoginRes>& res) {
  Debug::Log("[LoginManager] Vosk login failed.");
  onVoskLoginFailure(error, res);
}

void LoginManager::OnLoginCancel() {
  Debug::Log("[LoginManager] Login cancelled.");
  onLoginCancel();
}

}  // namespace Lumo
