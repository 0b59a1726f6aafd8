/*
 * Carries one login through a chain of callbacks: authorize with the game library, fetch the xuid,
 * post the login to the game server, store the session, report to the handler. Each step passes
 * the next one on through Then, which also keeps the sequence alive. A changed device first takes
 * a detour through restoring its token and then begins again at Login. The time of the last
 * authorization and the new-device flag are shared by all sequences, so attempts are not
 * independent of each other.
 */
#include "platform/login/login_sequence.h"

#include "api/transport/vosk_data_api.h"
#include "api/transport/vosk_user_info.h"
#include "base/json.h"
#include "core/debug_utilities/host_selector.h"
#include "kits/device/device.h"
#include "platform/native/native_utilities.h"
#include "platform/playkit/play_kit_account.h"

namespace Lumo {
namespace {

using namespace play_kit;
using Self = PlayKitLoginSequence;

DateTime lastAuthRequest;
// True when the library held no UUID as the login began, which marks the device as new and makes
// the xuid compulsory. ResetAuthorization forces it to true.
bool wasUserEmptyOnStartup = false;

void KeepSession(const LoginRes& res) {
  VoskUserInfo::UserId = res.userId;
  VoskUserInfo::SessionId = res.sessionId;
}

}  // namespace

Shared<LoginReq> LoginAPI::CreateRequest() {
  const auto req = MakeShared<LoginReq>();
  req->appVersion = NativeUtilitiesPluginInterface::GetVersionName();
  req->deviceModel = device::Model();
  req->osVersion = device::OperatingSystem();
  req->processorCount = device::ProcessorCount();
  req->processorType = device::ProcessorType();
  return req;
}

void LoginAPI::Login(const Shared<LoginReq>& req, OnSucceeded onSucceeded, OnRefused onLogicalError) {
  // The caller's callback runs before the event is raised, so the sequence has stored the session
  // by the time the listeners run.
  const auto announce = [onSucceeded](const Shared<LoginRes>& res) {
    onSucceeded(res);
    OnLoggedIn()();
  };
  VoskDataAPI::Post(Endpoints::Login, *req, Unowned(announce), onLogicalError);
}

Event<>& LoginAPI::OnLoggedIn() {
  // Built on first use, so code may subscribe at any time, even while other statics are being
  // initialised.
  static Event<> event;
  return event;
}

template <class... Args>
Callback<void(Args...)> Self::Then(void (Self::*step)(Args...)) {
  // The captured shared pointer keeps the sequence alive for as long as the callback exists. It
  // requires the sequence to be owned by a Shared already, since shared_from_this throws
  // otherwise.
  return Unowned([self = shared_from_this(), step](Args... args) { ((*self).*step)(args...); });
}

void Self::Login() {
  Initializer::Initialize();
  // Has to be read before authorizing: OnAuthorized finds a UUID in the library, and a new device
  // could no longer be told from a known one.
  wasUserEmptyOnStartup = Payment::getUUID().empty();
  if (Payment::isDeviceChanged()) return handler->OnPlayKitRestrationRequired(Then(&Self::RestoreToken));

  if (!MayAuthorize()) {
    return handler->OnPlayKitLoginFailure(COMMON_ALREADY_RECIEVED_SAME_REQUEST, "Authorization was requested just now");
  }
  // Stamped before the call, so an authorization that fails counts towards the one-second gap as
  // well.
  lastAuthRequest = DateTime::Now();
  Payment::authorize(Json::Write(*LoginAPI::CreateRequest()), Then(&Self::OnAuthorized),
                     Then(&Self::OnAuthorizationFailed));
}

bool Self::MayAuthorize() {
  const DateTime now = DateTime::Now();
  // With the last request at 10.0 s, 10.4 is refused and 11.0 is allowed. A time before the stamp
  // is allowed too; otherwise a clock put back by an hour would block logins for that hour.
  return now < lastAuthRequest || (now - lastAuthRequest).TotalSeconds() >= 1;
}

void Self::ResetAuthorization() {
  Payment::resetAuthorization();
  VoskUserInfo::Reset();
  wasUserEmptyOnStartup = true;
  // The next authorisation is a new device's, not a repeat of the forgotten one.
  lastAuthRequest = {};
}

void Self::RestoreToken() { Payment::updateUserToken(Then(&Self::OnTokenRestored), Then(&Self::OnRestorationFailed)); }

void Self::OnTokenRestored() {
  handler->OnPlayKitRestorationSuccess();
  // Starts from the top, so the UUID and the device-changed state are read anew. The restoration
  // itself left no time stamp that could hold this up.
  Login();
}

void Self::OnRestorationFailed(int code, const std::string& error) {
  handler->OnPlayKitRestorationFailure(code, error);
}

void Self::OnAuthorized() {
  VoskUserInfo::UUID = Payment::getUUID();
  PlayKitAccount::GetXuid(Then(&Self::OnXuid), Then(&Self::OnXuidFailed));
  handler->OnPaymentLoginSuccess();
}

void Self::OnAuthorizationFailed(int code, const std::string& error) {
  // Forgets the rejected sign-in before reporting. This attempt still fails, but the next one
  // starts as a new device and without waiting.
  if (code == COMMON_INVALID_SIGNATURE) ResetAuthorization();
  ReportLibraryFailure(code, error);
}

// A device that the server knows may log in without an xuid; a new one needs it.
void Self::OnXuid(const std::string& xuid) {
  xuid.empty() && wasUserEmptyOnStartup ? QueryXuidWithRetry() : LoginToGameServer(xuid);
}

void Self::OnXuidFailed(int code, const std::string&) {
  // A known device goes on without an xuid just when the retries are used up; any other failure,
  // on either kind of device, starts the retrying query.
  code == QUERY_XUID_OVER_MAX_RETRY_COUNT && !wasUserEmptyOnStartup ? LoginToGameServer("") : QueryXuidWithRetry();
}

void Self::QueryXuidWithRetry() {
  PlayKitAccount::GetXuidWithRetry(Then(&Self::LoginToGameServer), Then(&Self::OnRetriesFailed));
}

void Self::OnRetriesFailed(int code, const std::string& error) {
  if (code == QUERY_XUID_OVER_MAX_RETRY_COUNT) {
    // Returns before the reset, so a known device keeps its sign-in. A new one is reset and then
    // reported as a failure with the same code.
    if (!wasUserEmptyOnStartup) return LoginToGameServer("");
    ResetAuthorization();
  }
  ReportLibraryFailure(code, error);
}

void Self::ReportLibraryFailure(int code, const std::string& error) {
  switch (code) {
    case COMMON_INVALID_USER_STATUS:
      return handler->OnPlayKitInvalidUser();
    case COMMON_MIGRATED_DEVICE:
      return handler->OnPlayKitMigratedDevice();
    case COMMON_PAYMENT_UNDER_MAINTENANCE:
      return handler->OnPlayKitServerMaintenance();
    default:
      return handler->OnPlayKitLoginFailure(code, error);
  }
}

void Self::LoginToGameServer(const std::string& xuid) {
  if (HostSelectorDevVmManager::IsDevVm()) return PlayKitAccount::GetXuid(Then(&Self::PrepareDeveloperUser), nullptr);
  const Shared<LoginReq> req = LoginAPI::CreateRequest();
  // Text that does not parse, such as the empty xuid of a known device, is sent as 0.
  req->xuid = str::TryParseInt(xuid).value_or(0);
  LoginAPI::Login(req, Then(&Self::OnSessionOpened), Then(&Self::OnLoginRefused));
}

void Self::PrepareDeveloperUser(const std::string& xuid) {
  // Set before the request below is built, since that carries the id. The login itself is posted
  // from the answer to that request, so the user is prepared first.
  VoskUserInfo::UserId = static_cast<uint32_t>(str::ParseLong(xuid));
  const DevPrepareUserRequest req{VoskUserInfo::UUID, VoskUserInfo::UserId};
  const auto login = [onSession = Then(&Self::OnSessionOpened)] {
    LoginAPI::Login(LoginAPI::CreateRequest(), onSession);
  };
  VoskDataAPI::Post(Endpoints::DevPrepareUser, req, Unowned(login));
}

void Self::OnSessionOpened(const Shared<LoginRes>& res) {
  // Stored before the report, so that the caller's callback already finds the user id and session.
  KeepSession(*res);
  handler->OnLoginSuccess(res);
}

void Self::OnLoginRefused(const Shared<VoskResError>& error, const Shared<LoginRes>& res) {
  // A refusal can still leave a user id and session behind. A caller that counts it as not logged
  // in has to clear them, as TelmoMng does with Logout.
  if (res) KeepSession(*res);
  res && res->banType != BanType::None ? handler->OnVoskBannedUser(error, res)
                                       : handler->OnVoskLoginFailure(error, res);
}

}  // namespace Lumo
