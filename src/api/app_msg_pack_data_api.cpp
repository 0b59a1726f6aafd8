#include "api/app_msg_pack_data_api.h"

#include "api/app_api_event_handler.h"
#include "api/recovery/error_api_sync_logic.h"
#include "api/recovery/error_api_sync_manager.h"
#include "api/retry_manager.h"
#include "api/transport/vosk_data_api.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "data/storage/no_room_notice.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

void ShowApplicationError(const std::string& path, const std::exception& exception) {
  Debug::LogErrorFormat("ApplicationError: {0}\n{1}", path, exception.what());
  FilterManager::Instance()->CanvasFilterView(false);
  PopupManager::Instance()->SetActiveMiniLoading(false);
  PopupManager::Instance()->OpenPopupOk(
      EnumPopupType::Normal, Localize("アプリケーションエラーが発生しました。\n\nタイトル画面に戻ります。"),
      Localize("アプリケーションエラー"), [] { LumoShell::Instance()->RestartApp(); });
}

// Only a success settles a call. Once an answer of it was lost, a refusal of the container sent again, in either form
// or of any code, cannot be told from the server's refusal of a container that it made and no longer keeps the answer
// of: what the call can change is fetched again at once, and it stays unfinished until then. A maintenance says
// nothing of what was done before it, and leaves the call to the next start, which the maintenance leads to.
void SettleRefused(const std::string& path, const ApiCall& call) {
  if (AppAPIEventHandler::DetermineAppUnderMaintenance(call, nullptr)) return;
  if (call->HasLostAnAnswer) return ErrorApiSyncManager::SettleNow(path);
  ErrorApiSyncLogic::SetApiClear(path);
}

// A retry's answer that came once its screen had gone was stored by no one but the endpoint's hooks: what the call
// changed is fetched again, as for a refusal, rather than the call taken as settled over a stale store.
void Settle(const std::string& path, const ApiCall& call) {
  if (call->RefusedInItsAnswer) return SettleRefused(path, call);
  if (call->HasLostAnAnswer && call->AnswerUnheard) return ErrorApiSyncManager::SettleNow(path);
  ErrorApiSyncLogic::SetApiClear(path);
}

void Apply(const std::string& path, const ApiCall& call, const VoskDataAPI::CallHandler& onSuccess) {
  try {
    onSuccess(call);
    Settle(path, call);
  } catch (const std::exception& exception) {
    // The server has done its part: what it gave is fetched again once the device has room for it.
    if (IsNoRoom(exception)) return NoRoomNotice::AfterFailedStore();
    ShowApplicationError(path, exception);
  }
}

}  // namespace

ApiCall AppMsgPackDataApi::post(const std::string& path, ApiMessage message, const CallHandler& onSuccess,
                                OnError onError, const OnNetworkError& onNetworkError) {
  ErrorApiSyncLogic::SetApiStart(path);
  if (!onError) onError = &AppAPIEventHandler::ShowErrorMessageByAlertManager;

  const auto succeed = [path, onSuccess](const ApiCall& answered) { Apply(path, answered, onSuccess); };
  const auto refuse = [path, onError](const ApiCall& answered) {
    SettleRefused(path, answered);
    // A maintenance is no refusal of the call: its screen takes over from the caller's, and the call ends as a
    // cancelled one would, so that neither the caller's error nor its awaiting routine reports it.
    if (AppAPIEventHandler::DetermineAppUnderMaintenance(answered, nullptr)) return answered->Cancel();
    onError(answered->BaseResponseContainer->errors);
  };
  ApiCall call = VoskDataAPI::Post(CommonConst::GetApiUrl(path), std::move(message), Unowned(succeed), Unowned(refuse));
  if (onNetworkError) {
    call->OnError = Unowned([onNetworkError](const ApiCall& failed, const TelmoHttpException& failure) {
      if (!AppAPIEventHandler::HandleAllKnownNetworkExcepiton(failed, &failure)) onNetworkError(failed, failure);
    });
  }
  return call;
}

OnNetworkError AppMsgPackDataApi::orRetry(const EndpointInfo& endpoint, const OnNetworkError& given) {
  if (given || endpoint.repairs.empty()) return given;
  return &RetryManager::OfferRetry;
}

VoskResContainer* AppMsgPackDataApi::responseOf(const ApiCall& call, const TypeInfo& type) {
  return call->ResponseContainer(type);
}

void AppMsgPackDataApi::markUnheard(const ApiCall& call) { call->AnswerUnheard = true; }

}  // namespace Lumo
