/*
 * Waits in rounds of up to 20 seconds, each ended by the condition, a network error's dialog or
 * the player's answer. Choosing to wait starts a new round; choosing to begin again restarts the
 * app.
 */
#include "screen/popup/patient_wait.h"

#include <optional>

#include "api/retry_manager.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "engine/routine/stop_routine.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

constexpr float kPatienceSeconds = 20;

bool ShowsNetworkError() { return RetryManager::Instance()->IsShowingDialog(); }

}  // namespace

Routine AwaitPatiently(Callback<bool()> isOver) {
  while (!isOver()) {
    Seconds patience(kPatienceSeconds);
    co_await Until([&] { return isOver() || patience.IsOver() || ShowsNetworkError(); });
    if (isOver()) co_return;
    if (ShowsNetworkError()) {
      co_await Until([&] { return isOver() || !ShowsNetworkError(); });
      continue;
    }

    // The callbacks write to this round's locals by reference, so they are tied to a lifetime that
    // ends with the round.
    Lifetime here;
    std::optional<bool> startsAgain;
    const auto popups = PopupManager::Instance();
    popups->SetActiveMiniLoading(false);
    popups->OpenPopupOkNo(
        EnumPopupType::Normal,
        Localize("サーバーからの応答を待っています。\n「やり直す」をタップすると\nタイトル画面からやり直します。"),
        Localize("通信中"), here.Guard([&] { startsAgain = true; }), here.Guard([&] { startsAgain = false; }), nullptr,
        Localize("やり直す"), Localize("待つ"));
    co_await Until([&] { return startsAgain.has_value() || isOver(); });
    // This tests for no answer, not for an answer of false: the wait ended first, so the question
    // is still open and must be closed.
    if (!startsAgain) PopupManager::Instance()->CloseTopPopup();
    if (startsAgain == true) {
      LumoShell::Instance()->RestartApp();
      co_await StopRoutine();
    }
    PopupManager::Instance()->SetActiveMiniLoading(true);
  }
}

}  // namespace Lumo
