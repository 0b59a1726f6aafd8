/*
 * Chains Payment calls into sign-in steps that end in one success or failure callback. Steps that
 * change the device's account claim the shared isInProgress flag through startAsync, and callbacks
 * wrapped by endAsync release it. Each path after a successful startAsync must therefore end in a
 * wrapped callback, or later steps are refused. Signing in with a password or an outside account
 * is two such steps, a verification and then a migration request.
 */
#include "platform/playkit/login_helper.h"

#include <array>

#include "base/seq.h"

namespace Lumo {
namespace {

using namespace play_kit;

constexpr int queryXuidRetryCount = 3;
constexpr std::array authErrorCodes = {
    COMMON_INVALID_SIGNATURE,          COMMON_INVALID_USER_STATUS,     COMMON_NOT_EXIST_USER,
    COMMON_INVALID_APPLICATION_STATUS, COMMON_NOT_EXIST_APPLICATION,   COMMON_MIGRATED_DEVICE,
    QUERY_XUID_OVER_MAX_RETRY_COUNT,   UPDATE_USER_TOKEN_INVALID_USER, LOGIN_LOCAL_AUTH_NOT_FOUND_ERROR};
// QUERY_XUID_OVER_MAX_RETRY_COUNT is in both lists, so isAuthError and isLoginError both return
// true for it.
constexpr std::array loginErrorCodes = {
    VERIFY_MIGRATION_CODE_NOT_EXIST, VERIFY_MIGRATION_PASSWORD_NOT_EXIST, VERIFY_MIGRATION_INCORRECT_PASSWORD,
    VERIFY_3RD_PARTY_ACCOUNT_NOT_REGISTERED_USER_ACCOUNT, QUERY_XUID_OVER_MAX_RETRY_COUNT};

bool isInProgress = false;

// The exchange sets the flag and returns its old value: false means the claim succeeded, true
// means another step holds it. The refusal calls onFailure unwrapped, because releasing the flag
// here would end the running step's claim.
bool startAsync(const Payment::OnFailure& onFailure) {
  if (!std::exchange(isInProgress, true)) return true;
  onFailure(COMMON_PROCESSING_IS_PROGRESS, "The process is already in progress");
  return false;
}

template <class... Args>
Callback<void(Args...)> endAsync(Callback<void(Args...)> next) {
  return Unowned([next](Args... args) {
    // Released before the callback runs, so the callback may start the next step. ThenLogin
    // depends on this: login claims the flag again from inside the verification's success
    // callback.
    isInProgress = false;
    next(args...);
  });
}

// Makes the success callback for a first call that still needs the user id. The flag stays claimed
// between the two calls and is released when the query succeeds or fails.
Payment::OnDone ThenQueryXuid(LoginHelper::OnXuid onSuccess, Payment::OnFailure onFailure) {
  return Unowned(
      [=] { Payment::queryXUserIdWithRetry(endAsync(onSuccess), endAsync(onFailure), queryXuidRetryCount); });
}

auto AsLoginResult(LoginHelper::OnVerified onSuccess) {
  return Unowned([next = endAsync(onSuccess)](const Shared<MigrationVerifyResult>& result) {
    // The verification result goes through its JSON text to become the LoginVerifyResult that
    // login takes.
    next(MakeShared<LoginVerifyResult>(result->toJsonString()));
  });
}

LoginHelper::OnVerified ThenLogin(LoginHelper::OnXuid onSuccess, Payment::OnFailure onFailure) {
  return Unowned([=](const Shared<LoginVerifyResult>& result) { LoginHelper::login(*result, onSuccess, onFailure); });
}

}  // namespace

void LoginHelper::authorize(OnXuid onSuccess, OnFailure onFailure) {
  if (!startAsync(onFailure)) return;
  // A changed device renews its token, a device without a stored UUID fails at once, and otherwise
  // the stored authorization is used. The first and last cases go on to query the user id.
  if (Payment::isDeviceChanged()) {
    Payment::updateUserToken(ThenQueryXuid(onSuccess, onFailure), endAsync(onFailure));
  } else if (Payment::getUUID().empty()) {
    // This immediate failure is wrapped too, because startAsync has already set the flag.
    endAsync(onFailure)(LOGIN_LOCAL_AUTH_NOT_FOUND_ERROR, "Not found Auth info in local storage");
  } else {
    Payment::authorize("", ThenQueryXuid(onSuccess, onFailure), endAsync(onFailure));
  }
}

void LoginHelper::signup(const std::string& payload, OnXuid onSuccess, OnFailure onFailure) {
  if (!startAsync(onFailure)) return;
  // Comes after startAsync, so a refused call leaves the current authorization alone. The verify
  // methods below keep the same order.
  Payment::resetAuthorization();
  Payment::authorize(payload, ThenQueryXuid(onSuccess, onFailure), endAsync(onFailure));
}

void LoginHelper::verifyLoginUserAccount(const std::string& loginID, const std::string& password, OnVerified onSuccess,
                                         OnFailure onFailure) {
  if (!startAsync(onFailure)) return;
  Payment::resetAuthorization();
  Payment::verifyMigrationCode(loginID, password, AsLoginResult(onSuccess), endAsync(onFailure));
}

void LoginHelper::verifyLogin3rdPartyUserAccount(const OutsideAccount& account, OnVerified onSuccess,
                                                 OnFailure onFailure) {
  if (!startAsync(onFailure)) return;
  Payment::resetAuthorization();
  Payment::verifyMigration3rdPartyUserAccount(account, AsLoginResult(onSuccess), endAsync(onFailure));
}

void LoginHelper::login(const LoginVerifyResult& verifyResult, OnXuid onSuccess, OnFailure onFailure) {
  if (!startAsync(onFailure)) return;
  Payment::requestMigration(verifyResult, ThenQueryXuid(onSuccess, onFailure), endAsync(onFailure));
}

void LoginHelper::login(const std::string& loginID, const std::string& password, OnXuid onSuccess,
                        OnFailure onFailure) {
  // onFailure serves both steps but is called at most once, since login starts only after the
  // verification has succeeded.
  verifyLoginUserAccount(loginID, password, ThenLogin(onSuccess, onFailure), onFailure);
}

void LoginHelper::login(const OutsideAccount& account, OnXuid onSuccess, OnFailure onFailure) {
  verifyLogin3rdPartyUserAccount(account, ThenLogin(onSuccess, onFailure), onFailure);
}

void LoginHelper::requestLoginID(Payment::OnText onSuccess, OnFailure onFailure) {
  // Passes the callbacks on unwrapped and does not claim the flag, so it can run beside a sign-in
  // step. The two register methods below do the same.
  Payment::requestMigrationCode(false, onSuccess, onFailure);
}

void LoginHelper::registerLoginPassword(const std::string& password, Payment::OnDone onSuccess, OnFailure onFailure) {
  Payment::registerMigrationPassword(password, onSuccess, onFailure);
}

void LoginHelper::registerLogin3rdPartyUserAccount(const OutsideAccount& account, Payment::OnDone onSuccess,
                                                   OnFailure onFailure) {
  const auto registerAgain = [=] { Payment::registerMigration3rdPartyUserAccount(account, onSuccess, onFailure); };
  const auto onRefused = [=](int code, const std::string& description) {
    // Only the code for an account that is already registered leads to clearing and a second try;
    // other failures go to the caller unchanged.
    if (code != REGISTER_3RD_PARTY_ACCOUNT_ALREADY_REGISTERED_ACCOUNT) return onFailure(code, description);
    Payment::clearMigration3rdPartyUserAccount(account, Unowned(registerAgain), onFailure);
  };
  // The second try reports to onFailure directly and not to onRefused, so the clearing happens at
  // most once per call.
  Payment::registerMigration3rdPartyUserAccount(account, onSuccess, Unowned(onRefused));
}

bool LoginHelper::isAuthError(int code) { return seq::Contains(authErrorCodes, code); }

bool LoginHelper::isLoginError(int code) { return seq::Contains(loginErrorCodes, code); }

}  // namespace Lumo
