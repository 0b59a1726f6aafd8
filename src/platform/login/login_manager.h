// Runs one login and tells the caller how it ended. Maintenance, a ban and a migrated device end on a screen of their
// own instead, and the caller hears nothing.
#pragma once

#include "core/singleton.h"
#include "platform/login/login_sequence.h"
#include "platform/playkit/payment.h"

namespace Lumo {

class LoginManager : public Telmo::SingletonSceneAgent<LoginManager> {
 public:
  // The callbacks of an earlier call are replaced.
  void Login(Callback<> loggedIn, Payment::OnFailure playKitFailure, LoginAPI::OnRefused voskFailure,
             Callback<> cancel);

  void OnLoginSuccess();
  void OnPlayKitLoginFailure(int code, const std::string& message);
  void OnVoskLoginFailure(const Shared<VoskResError>& error, const Shared<LoginRes>& res);
  void OnLoginCancel();

 private:
  Callback<> onLoggedIn;
  Payment::OnFailure onPlayKitLoginFailure;
  LoginAPI::OnRefused onVoskLoginFailure;
  Callback<> onLoginCancel;
};

}  // namespace Lumo
