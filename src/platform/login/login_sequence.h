// One login attempt: the game library signs the device in and names its account, then the game server opens a session.
// The attempt ends in one report to its handler. It keeps itself alive until then.
#pragma once

#include <memory>
#include <string>

#include "api/callbacks.h"
#include "api/records/login_records.h"
#include "base/event.h"

namespace Lumo {

struct IPlayKitLoginEventHandler {
  virtual ~IPlayKitLoginEventHandler() = default;

  // The account was last used on another device; the attempt goes on when `confirmed` is called.
  virtual void OnPlayKitRestrationRequired(const Callback<>& confirmed) = 0;
  virtual void OnPlayKitRestorationSuccess() = 0;
  virtual void OnPlayKitRestorationFailure(int code, const std::string& error) = 0;
  virtual void OnPlayKitServerMaintenance() = 0;
  virtual void OnPlayKitInvalidUser() = 0;
  virtual void OnPlayKitMigratedDevice() = 0;
  virtual void OnPlayKitLoginFailure(int code, const std::string& message) = 0;
  virtual void OnPaymentLoginSuccess() = 0;
  virtual void OnVoskBannedUser(const Shared<VoskResError>& error, const Shared<LoginRes>& res) = 0;
  virtual void OnLoginSuccess(const Shared<LoginRes>& res) = 0;
  virtual void OnVoskLoginFailure(const Shared<VoskResError>& error, const Shared<LoginRes>& res) = 0;
};

struct LoginAPI {
  using OnSucceeded = Callback<void(const Shared<LoginRes>&)>;
  using OnRefused = Callback<void(const Shared<VoskResError>&, const Shared<LoginRes>&)>;

  static Shared<LoginReq> CreateRequest();
  static void Login(const Shared<LoginReq>& req, OnSucceeded onSucceeded, OnRefused onLogicalError = nullptr);
  // Raised after every successful login, behind the caller's own callback.
  static Event<>& OnLoggedIn();
};

class PlayKitLoginSequence : public std::enable_shared_from_this<PlayKitLoginSequence> {
 public:
  explicit PlayKitLoginSequence(Shared<IPlayKitLoginEventHandler> handler) : handler(std::move(handler)) {}

  void Login();
  // Whether an authorization may be asked for now: the library refuses a second one within a second of the last, which
  // a start of the title just after a restart behind a login would ask for.
  static bool MayAuthorize();
  // Forgets the device's sign-in, the session and when the last sign-in was asked for.
  static void ResetAuthorization();

 private:
  template <class... Args>
  Callback<void(Args...)> Then(void (PlayKitLoginSequence::*step)(Args...));

  void RestoreToken();
  void OnTokenRestored();
  void OnRestorationFailed(int code, const std::string& error);
  void OnAuthorized();
  void OnAuthorizationFailed(int code, const std::string& error);
  void OnXuid(const std::string& xuid);
  void OnXuidFailed(int code, const std::string& error);
  void QueryXuidWithRetry();
  void OnRetriesFailed(int code, const std::string& error);
  void ReportLibraryFailure(int code, const std::string& error);

  void LoginToGameServer(const std::string& xuid);
  void PrepareDeveloperUser(const std::string& xuid);
  void OnSessionOpened(const Shared<LoginRes>& res);
  void OnLoginRefused(const Shared<VoskResError>& error, const Shared<LoginRes>& res);

  Shared<IPlayKitLoginEventHandler> handler;
};

}  // namespace Lumo
