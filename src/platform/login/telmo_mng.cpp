/*
 * Logs the player in and out for the rest of the game. Login wraps a single Attempt in an
 * operation whose mark says how it ended, and LoginLoop repeats that, asking the player in
 * between. Whether anyone is logged in is read from the user id in VoskUserInfo, which the login
 * sequence fills and Logout clears.
 */
#include "platform/login/telmo_mng.h"

#include "api/answer.h"
#include "api/app_api_operation.h"
#include "api/retry_manager.h"
#include "api/transport/vosk_user_info.h"
#include "core/app_config.h"
#include "core/localize/localize_manager.h"
#include "platform/login/login_manager.h"
#include "platform/login/login_sequence.h"
#include "platform/purchase/purchase_managers.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

constexpr float kRetryDelaySeconds = 1.5f;

// Tells whether it was showing.
bool HideIndicator() {
  if (!PopupManager::HasInstance() || !PopupManager::Instance()->IsActiveMiniLoading()) return false;
  PopupManager::Instance()->SetActiveMiniLoading(false);
  return true;
}

// A cancelled attempt offers no retry: both callbacks are `giveUp`, so either one ends the loop.
void AskToRetry(bool wasCancelled, Callback<> retry, Callback<> giveUp) {
  if (wasCancelled) {
    RetryManager::Instance()->ShowCustomNetworkErrorDialog(
        "", Localize("プレイヤーデータの作成に時間がかかっています。\nしばらくしてから再度お試しください。"), "OK",
        giveUp, giveUp);
  } else {
    RetryManager::Instance()->ShowCustomNetworkErrorDialog(Localize("通信エラー"),
                                                           Localize("電波の良いところで\n再度お試しください。"),
                                                           Localize("リトライ"), retry, giveUp);
  }
}

}  // namespace

void TelmoMng::MbSingletonInitialize(bool isInit) {
  MngBase::MbSingletonInitialize(isInit);
  AppConfig::Initilize();
}

bool TelmoMng::IsLoggedIn() const { return VoskUserInfo::HasUserId(); }

void TelmoMng::Logout() {
  VoskUserInfo::UUID = {};
  VoskUserInfo::UserId = 0;
  VoskUserInfo::SessionId = {};
  // The next login may be another account's.
  PurchasePlayKitAgeManager::ClearCache();
  PurchasePlayKitBalanceManager::ClearCache();
  PurchasePlayKitCoinLogManager::ResetHistoryCache();
}

Shared<AppApiOperation> TelmoMng::Login() {
  return AppApiOperation::Run([this](Shared<AppApiOperation> operation) { return Attempt(operation); });
}

Routine TelmoMng::Attempt(Shared<AppApiOperation> operation) {
  AppConfig::Initilize();
  // One authorization at a time: one asked for within a second of the last waits for its turn, not for a refusal
  // that would read as a bad connection.
  if (!IsLoggedIn()) co_await Until(&PlayKitLoginSequence::MayAuthorize);
  // Lives in the coroutine's frame and guards the callbacks below, which refer to that frame.
  // LoginManager keeps them until its next login, so a late report must find them dead and not
  // run.
  Lifetime here;
  // Logs out before marking, so that whoever waits for the operation does not see a session that a
  // refused login left behind.
  const auto failed = [&](void (AppApiOperation::*mark)()) {
    return here.Guard([&, mark] {
      Logout();
      ((*operation).*mark)();
    });
  };
  // A library failure is marked as a logical error, and a refusal by the game server as a network
  // error.
  const auto login = co_await Answer(
      *LoginManager::Instance(), &LoginManager::Login, failed(&AppApiOperation::MarkAsLogicalErrorOccured),
      failed(&AppApiOperation::MarkAsNetworkErrorOccured), failed(&AppApiOperation::MarkAsCancelled));
  if (login) operation->MarkAsSucceeded();
}

RoutineHandle TelmoMng::AttemptLoginUntilDone() { return StartRoutine(LoginLoop()); }

Routine TelmoMng::LoginLoop() {
  while (true) {
    const Shared<AppApiOperation> attempt = Login();
    co_await attempt;
    // Judged by the stored user id, not by the operation's mark.
    if (IsLoggedIn()) co_return;
    Logout();

    const bool indicatorWasActive = HideIndicator();
    Lifetime here;
    // Empty until the player answers. It is new in each round and the answers are guarded by
    // `here`, so a dialog left from an earlier round cannot decide this one.
    std::optional<bool> gaveUp;
    const auto answer = [&](bool givesUp) {
      return here.Guard([&gaveUp, givesUp] {
        gaveUp = givesUp;
        RetryManager::Instance()->Reset();
      });
    };
    AskToRetry(attempt->IsCancelled(), answer(false), answer(true));
    // A restart on the way hides the spinner for good, and it must not come back then.
    const int hiddenAt = FilterManager::Instance()->MiniLoadingChanges();
    while (!gaveUp.has_value()) {
      // Repeated each frame, because other code may show the spinner while the dialog is open.
      if (!indicatorWasActive) HideIndicator();
      co_await NextFrame();
    }
    if (*gaveUp) co_return;

    // If the count was 7 after hiding and is still 7, the spinner comes back; at 8 something else
    // has changed it since, and it is left alone.
    if (indicatorWasActive && FilterManager::Instance()->MiniLoadingChanges() == hiddenAt) {
      PopupManager::Instance()->SetActiveMiniLoading(true);
    }
    // Longer than the one-second gap that MayAuthorize demands, so the next attempt need not wait
    // again for the last one's stamp.
    co_await Seconds(kRetryDelaySeconds);
  }
}

}  // namespace Lumo
