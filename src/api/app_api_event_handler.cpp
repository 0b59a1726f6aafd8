/*
 * Wires every API call to default handlers and decides what the player sees when one fails.
 * CreateApiFactory binds a new handler and the static functions into a factory; from then on
 * DefaultFinishHandler takes clock, gem balance and resource version from the response headers,
 * while the listener methods turn expired retries and failures into dialogs, a ban notice or a
 * login cancel. Maintenance takes precedence over the network error dialog, and entering it first
 * ends the login's running calls. The state it changes lives in shared managers, not in the
 * handler.
 */
#include "api/app_api_event_handler.h"

#include "api/records/login_records.h"
#include "api/records/resource_manifest_records.h"
#include "api/records/token_records.h"
#include "api/records/user_records.h"
#include "api/recovery/error_api_sync_manager.h"
#include "api/retry_manager.h"
#include "api/server_time_utility.h"
#include "api/transport/vosk_api.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "data/storage/master_data_manager.h"
#include "engine/scene/scenes.h"
#include "outgame/title/maintenance_controller.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "platform/login/login_manager.h"
#include "platform/login/telmo_mng.h"
#include "resource/download/cdn_manager.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

constexpr int kServiceUnavailable = 503;
constexpr int kBannedUser = 41001;

// A substring match, so "503 Service Unavailable" counts as well as a bare "503".
bool SaysServiceUnavailable(const HttpHeaders& headers) { return str::Contains(HeaderValue(headers, "STATUS"), "503"); }

bool HasMaintenanceCode(const Shared<VoskResContainer>& container) {
  return container && container->HasError() && AppAPIEventHandler::IsMaintenanceRefusal(container->errors);
}

// X-ServerTime wins over Date whenever it is present: if it does not parse, Date is not tried and
// the mode falls back to None.
void syncClientTimeAndServerTime(const HttpHeaders& headers) {
  const auto time =
      DateTime::TryParse(HeaderValue(headers, headers.contains("X-ServerTime") ? "X-ServerTime" : "Date"));
  ServerTimeUtility::Mode = time ? ServerTimeUtility::TimecopMode::Travel : ServerTimeUtility::TimecopMode::None;
  if (time) ServerTimeUtility::SetNow(*time);
}

void syncPlayKitGemBalance(const HttpHeaders& headers) {
  if (HeaderValue(headers, "X-Gem-Status") == "UPDATED") LumoShell::Instance()->SyncGemBalance();
}

// With "12" stored, an announced "12" changes nothing and "13" is stored and flags an update. With
// nothing stored yet, "13" is only stored, as there is no older version to update from. During the
// tutorial the stored version stays untouched, so the difference still shows in a later response.
void syncResourceVersion(const HttpHeaders& headers) {
  const auto announced = headers.find("X-Resource-Version");
  if (announced == headers.end() || TutorialManager::Instance()->isTutorial()) return;
  const auto masterData = MasterDataManager::Instance();
  const std::string stored = masterData->XResourceVersion();
  if (stored == announced->second) return;
  masterData->SetXResourceVersion(announced->second);
  if (!stored.empty()) masterData->SetUpdateApp(true);
}

void cancelShortTimeTokenRequest(const ApiCall& api) {
  if (api->Sends<CreateTokenReq>()) CdnManager::Instance()->CancelAllUndoneRequest();
}

void cancelResourceManifestRequest(const ApiCall& api) {
  if (api->Sends<ResourceManifestReq>()) api->Cancel();
}

// Without the Common scene the game quits instead of opening the popup. Otherwise the back button
// is disabled first, as the popup has no close button either.
void ShowBan() {
  if (!Scenes::IsLoaded(SceneName::Common)) return LumoShell::Instance()->QuitApp();
  BackButtonManager::Instance()->SetDisable();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  PopupManager::Instance()->OpenBanPopup(EnumPopupType::NoCloseButton);
}

void RestartFromSplash() {
  MdwSoundMng::Instance()->PlaySeStreamingAssets("common", "se_confirm");
  RetryManager::Instance()->Reset();
  LumoShell::Instance()->RestartAppFromSplashScene();
}

// A null error shows nothing. Both dialog callbacks are the same restart, so however the dialog
// reports back, the game starts again from the splash scene.
void handleNonRecoverableError(const Shared<VoskResError>& error) {
  if (!error) return;
  if (error->code == kBannedUser) return ShowBan();
  RetryManager::Instance()->ShowCustomNetworkErrorDialog(
      Localize("通信エラー"), Localize("{0}{1}{1}エラーコード：{2}", error->reason, "\n", error->code), Localize("OK"),
      &RestartFromSplash, &RestartFromSplash);
}

}  // namespace

AppAPIEventHandler::AppAPIEventHandler() { RetryManager::Instance()->Reset(); }

Shared<VoskMsgPackAPIFactory> AppAPIEventHandler::CreateApiFactory() {
  // The listener has to be set before the binds below, because std::bind_front stores its own copy
  // of `events` in each handler.
  VoskAPIEventManager events;
  events.EventListener = MakeShared<AppAPIEventHandler>();

  auto factory = MakeShared<VoskMsgPackAPIFactory>();
  factory->DefaultSignHandler = &APISigning::Sign;
  factory->DefaultFinishHandler = &DefaultFinishHandler;
  factory->DefaultLogicalErrorHandler.Add(Unowned(std::bind_front(&VoskAPIEventManager::LogicalErrorHandler, events)));
  factory->DefaultLogicalErrorHandler.Add(&DefaultLogicalErrorHandler);
  factory->DefaultErrorHandler = Unowned(std::bind_front(&VoskAPIEventManager::ErrorHandler, events));
  factory->DefaultCancelHandler = Unowned(std::bind_front(&VoskAPIEventManager::CancelHandler, events));
  return factory;
}

void AppAPIEventHandler::DefaultFinishHandler(const ApiCall& api) {
  // A token call without maintenance stops here, so its headers leave clock, gem balance and
  // resource version alone.
  if (api->Sends<CreateTokenReq>() && !HandleAppUnderMaintenance(api)) return;
  syncClientTimeAndServerTime(api->ResponseHeader);
  syncPlayKitGemBalance(api->ResponseHeader);
  syncResourceVersion(api->ResponseHeader);
  HandleAppUnderMaintenance(api);
}

void AppAPIEventHandler::DefaultLogicalErrorHandler(const ApiCall& api, const Callback<>&) {
  if (api->Sends<CreateTokenReq>()) HandleAppUnderMaintenance(api);
}

bool AppAPIEventHandler::HandleAppUnderMaintenance(const ApiCall& api, const TelmoHttpException* exception) {
  // The maintenance query is a plain page request that never comes here, so it cannot lead to the screen itself.
  if (!DetermineAppUnderMaintenance(api, exception)) return false;
  EndCallsOfTheLogin();
  MaintenanceController::EnterMaintenance(nullptr);
  return true;
}

// Either source is enough: an exception with status 503 gives true even when `api` is null, and a
// null `api` without such an exception gives false.
bool AppAPIEventHandler::DetermineAppUnderMaintenance(const ApiCall& api, const TelmoHttpException* exception) {
  // An answer that says 503 in its container, not its head, carries that status in the failure it became.
  if (exception && (exception->StatusCode == kServiceUnavailable || SaysServiceUnavailable(exception->ResponseHeaders)))
    return true;
  return api && (HasMaintenanceCode(api->BaseResponseContainer) || api->HttpErrorStatusCode == kServiceUnavailable ||
                 SaysServiceUnavailable(api->ResponseHeader));
}

// Looks at the container's status alone: error code 2001 under status 200 gives false here, though
// the overload for calls would find it.
bool AppAPIEventHandler::DetermineAppUnderMaintenance(const Shared<VoskResContainer>& container) {
  return container && container->status == kServiceUnavailable;
}

// An exception without a message gives false before its status is looked at, even for 503. The
// message is lowercased, so "Service Unavailable" matches too.
bool AppAPIEventHandler::DetermineAppServiceUnavailable(const TelmoHttpException* exception) {
  if (!exception || exception->Message().empty()) return false;
  return exception->StatusCode == kServiceUnavailable ||
         str::Contains(str::ToLower(exception->Message()), "service unavailable");
}

void AppAPIEventHandler::ShowErrorMessageByAlertManager(const Errors& errors) {
  if (!errors.empty() && !errors.front()->reason.empty()) AlertMessageManager::Instance()->Show(errors.front()->reason);
}

// Only the first error decides: 2002 in second place does not count.
bool AppAPIEventHandler::IsMaintenanceRefusal(const Errors& errors) {
  if (errors.empty() || !errors.front()) return false;
  const int code = errors.front()->code;
  return code == ERROR_CODE_APP_UNDER_DB_LESS_MAINTENANCE || code == ERROR_CODE_APP_UNDER_REGULAR_MAINTENANCE;
}

void AppAPIEventHandler::EndCallsOfTheLogin() {
  ErrorApiSyncManager::GiveUpInRun();
  VoskAPI::CancelEveryCall();
}

// An expired login never shows the network dialog; it is reported as a cancelled login, and only
// while TelmoMng exists.
void AppAPIEventHandler::OnRetryExpired(const ApiCall& api) {
  if (!api->Sends<LoginReq>()) {
    RetryManager::Instance()->ShowDefaultNetworkErrorDialog();
  } else if (TelmoMng::Instance()) {
    LoginManager::Instance()->OnLoginCancel();
  }
}

void AppAPIEventHandler::OnNetworkError(const ApiCall& api, const TelmoHttpException& exception) {
  if (!HandleAppUnderMaintenance(api, &exception)) RetryManager::Instance()->ShowDefaultNetworkErrorDialog();
}

// A call without a first error is only logged and cleaned up, since the last step ignores null.
void AppAPIEventHandler::OnNonRecoverableError(const ApiCall& api) {
  Debug::LogErrorFormat("[APIErrorHandler] OnNonRecoverableError {0}", api->Url);
  cancelShortTimeTokenRequest(api);
  cancelResourceManifestRequest(api);
  handleNonRecoverableError(api->FirstResError);
}

// Going through OnNetworkError adds the maintenance check, which the overload without an exception
// does not make. `api` must not be null here, as the cancel helpers dereference it.
void AppAPIEventHandler::OnNonRecoverableError(const ApiCall& api, const TelmoHttpException& exception) {
  cancelShortTimeTokenRequest(api);
  cancelResourceManifestRequest(api);
  OnNetworkError(api, exception);
}

void AppAPIEventHandler::OnCancel(const ApiCall& api) { cancelShortTimeTokenRequest(api); }

}  // namespace Lumo
