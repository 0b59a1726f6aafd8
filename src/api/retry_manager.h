// Shows the game's network-error dialogs one at a time. Their buttons retry or abandon every call in the error queue.
#pragma once

#include <deque>

#include "api/callbacks.h"
#include "core/singleton.h"

namespace Lumo {

class RetryManager : public Telmo::SingletonSceneAgent<RetryManager> {
 public:
  // Forgets the dialogs; an open popup stays open.
  void Reset();
  bool IsShowingDialog() const { return static_cast<bool>(foregroundDialog); }
  // The button of the dialog on show, empty without one: "リトライ" sends the queued calls again, "OK" restarts.
  std::string ShownDialogButton() const { return foregroundDialog ? foregroundDialog->button : std::string(); }
  void AddApiToRetryQueue(const ApiCall& api);

  void ShowCustomNetworkErrorDialog(std::string title, std::string message, std::string button, Callback<> onAccept,
                                    Callback<> onDecline = {});
  // "OK" abandons the queued calls and restarts to the title.
  void ShowDefaultNetworkErrorDialog();
  // Queues the call; the button sends it again. During maintenance that scene opens instead.
  void ShowDefaultRetryDialog(const ApiCall& api, const TelmoHttpException& exception);

  // ShowDefaultRetryDialog as a network-error callback: pass &RetryManager::OfferRetry.
  static void OfferRetry(const ApiCall& api, const TelmoHttpException& exception);
  // For a call that only reads for a screen, or that the screen sends again each time it is entered: while the screen
  // is there, its failure queues it and shows the default network-error dialog, as the default handler does. Once the
  // player has left the screen, the call is called off unseen, so that a late time-out does not restart the game over
  // whatever the player went on to, such as a battle.
  static OnNetworkError ShowDefaultNetworkErrorWhile(const Liveness& screen);
  // The same for a call whose row says what it changes, which by default offers a retry: while the screen is there,
  // the retry dialog sends the same request again, so that an answer lost after the server acted is answered as it
  // was; once the player has left the screen, the call is called off unseen.
  static OnNetworkError OfferRetryWhile(const Liveness& screen);
  // For a call that nothing waits on, such as a visit that missions count: its failure never shows a dialog over the
  // screen that the player went on to, a battle among them. The same request is sent again unseen, `times` times at
  // most, which the server answers as it answered the first if it had made it; then the call is given up, and the
  // mark that it left unfinished has what it changes fetched again at the next start.
  static OnNetworkError RetryUnseen(int times);

 private:
  struct NetworkErrorDialogDescription {
    std::string title;
    std::string message;
    std::string button;
    Callback<> onAccept;
    Callback<> onDecline;
  };

  void pokeQueuedNetworkErrorDialogs();

  std::deque<NetworkErrorDialogDescription> dialogDescriptionQueue;
  Shared<NetworkErrorDialogDescription> foregroundDialog;
};

// Holds one client-side error text until it is shown.
class ClientErrorManager {
 public:
  void SetErrorMessage(std::string text) { errorMessage = std::move(text); }
  void Reset() { errorMessage.clear(); }
  bool IsError() const { return !errorMessage.empty(); }
  // Also shows the text as a toast.
  bool IsErrorAndAlert() const;

 private:
  std::string errorMessage;
};

}  // namespace Lumo
