// The game library's ready-made sign-in steps. Those that change who the device is run one at a time.
#pragma once

#include "platform/playkit/payment.h"

namespace Lumo {

// A sign-in step started while another is running fails at once with
// COMMON_PROCESSING_IS_PROGRESS, and the running one goes on.
struct LoginHelper {
  using OnXuid = Payment::OnRecord<Xuid>;
  using OnVerified = Payment::OnRecord<LoginVerifyResult>;
  using OnFailure = Payment::OnFailure;
  using OutsideAccount = Payment::OutsideAccount;

  static void authorize(OnXuid onSuccess, OnFailure onFailure);
  // Resets the device's authorization before asking for a new one, so a failed signup does not
  // leave the old one in place.
  static void signup(const std::string& payload, OnXuid onSuccess, OnFailure onFailure);
  // Only verifies: the result must be passed to login to complete the sign-in. The device's
  // authorization is reset even if the caller stops here.
  static void verifyLoginUserAccount(const std::string& loginID, const std::string& password, OnVerified onSuccess,
                                     OnFailure onFailure);
  static void verifyLogin3rdPartyUserAccount(const OutsideAccount& account, OnVerified onSuccess, OnFailure onFailure);
  // Completes a verification made earlier, while the two overloads below do both steps.
  static void login(const LoginVerifyResult& verifyResult, OnXuid onSuccess, OnFailure onFailure);
  static void login(const std::string& loginID, const std::string& password, OnXuid onSuccess, OnFailure onFailure);
  static void login(const OutsideAccount& account, OnXuid onSuccess, OnFailure onFailure);

  static void requestLoginID(Payment::OnText onSuccess, OnFailure onFailure);
  static void registerLoginPassword(const std::string& password, Payment::OnDone onSuccess, OnFailure onFailure);
  // Takes the outside account over when another player has it.
  static void registerLogin3rdPartyUserAccount(const OutsideAccount& account, Payment::OnDone onSuccess,
                                               OnFailure onFailure);
  // Takes effect without checking whether a sign-in step is running.
  static void logout() { Payment::resetAuthorization(); }

  static bool isAuthError(int code);
  static bool isLoginError(int code);
};

}  // namespace Lumo
