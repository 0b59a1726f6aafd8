// The game's answer to what the API layer reports with no caller in charge: the bookkeeping headers of every response,
// maintenance, bans and the error dialogs.
#pragma once

#include "api/transport/vosk_api_event_manager.h"

namespace Lumo {

class VoskMsgPackAPIFactory;

class AppAPIEventHandler : public IVoskAPIEventListener {
 public:
  static constexpr int ERROR_CODE_APP_UNDER_DB_LESS_MAINTENANCE = 2001;
  static constexpr int ERROR_CODE_APP_UNDER_REGULAR_MAINTENANCE = 2002;

  AppAPIEventHandler();

  // The factory of all calls, wired to a new handler and event manager.
  static Shared<VoskMsgPackAPIFactory> CreateApiFactory();

  static void DefaultFinishHandler(const ApiCall& api);
  static void DefaultLogicalErrorHandler(const ApiCall& api, const Callback<>& next);

  // Enters maintenance when the call or the failure shows it, and tells whether it did. Either may be null.
  static bool HandleAppUnderMaintenance(const ApiCall& api, const TelmoHttpException* exception = nullptr);
  static bool HandleAllKnownNetworkExcepiton(const ApiCall& api, const TelmoHttpException* exception) {
    return HandleAppUnderMaintenance(api, exception);
  }
  static bool DetermineAppUnderMaintenance(const ApiCall& api, const TelmoHttpException* exception);
  static bool DetermineAppUnderMaintenance(const Shared<VoskResContainer>& container);
  static bool DetermineAppServiceUnavailable(const TelmoHttpException* exception);
  static void ShowErrorMessageByAlertManager(const Errors& errors);
  // Whether a refusal is the maintenance's: the server did not look at the call, whose outcome is still unknown.
  static bool IsMaintenanceRefusal(const Errors& errors);
  // For a maintenance and a restart, which log the player out: every call of the login, on its way or waiting on a
  // retry, ends as cancelled, and the settlings of unfinished calls under way stop, for the next start to take up.
  static void EndCallsOfTheLogin();

  void OnRetry(const ApiCall& api, int attemptTimes) override {}
  void OnRetryExpired(const ApiCall& api) override;
  void OnNetworkError(const ApiCall& api, const TelmoHttpException& exception) override;
  void OnNonRecoverableError(const ApiCall& api) override;
  void OnNonRecoverableError(const ApiCall& api, const TelmoHttpException& exception) override;
  void OnCancel(const ApiCall& api) override;
};

}  // namespace Lumo
