#include "server/play_kit/library_call.h"

#include "base/crypto.h"
#include "base/settings.h"
#include "data/player/records/user_records.h"
#include "server/frame/endpoint.h"

namespace Lumo::Server {
namespace {

LibrarySection::Operations& AllOperations() {
  static LibrarySection::Operations operations;
  return operations;
}

LibrarySection::Foresights& AllForesights() {
  static LibrarySection::Foresights foresights;
  return foresights;
}

bool IsSignedByTheApplication(const Settings& settings, const HttpHeaders& headers, const std::string& body) {
  for (const ServerEnvironment& known : {settings.live, settings.review}) {
    if (HeaderValue(headers, "X-PlayKit-App") != known.playkitPaymentAppId) continue;
    const std::string expected = ToHex(HmacSha256(known.playkitPaymentAppSecret, body));
    if (SameSecret(expected, HeaderValue(headers, "X-PlayKit-App-Signature"))) return true;
  }
  return false;
}

void RequireApplication(const Call& call) {
  if (!IsSignedByTheApplication(call.Data().Secrets(), call.requestHeaders, call.body))
    throw Refusal(COMMON_INVALID_AUTHORIZATION_HEADER, "The application has not signed this request");
}

// Before the lock: what the operation that the application signed will ask for, where the request names no device.
// One that names a device is judged first by its signature, under the lock, since the devices are known only there:
// a call that no known device signed is refused before any hash. Whatever else is wrong with the request is refused
// by the operation itself, under the lock.
std::optional<CostlyWork> Foresee(const HttpRequest& request, const GameData& data) {
  if (!IsSignedByTheApplication(data.Secrets(), request.headers, request.body)) return std::nullopt;
  try {
    const Value content = Value::Parse(request.body);
    if (!content.At("uuid").Get<std::string>().empty()) return std::nullopt;
    const auto found = AllForesights().find(content.At("operation").Get<std::string>());
    if (found == AllForesights().end()) return std::nullopt;
    return found->second(content.At("arguments"));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

WebResponse Serve(Call& call) {
  if (call.IsUnderMaintenance()) throw Refusal(COMMON_PAYMENT_UNDER_MAINTENANCE, "Under maintenance");
  try {
    LibraryCall libraryCall(call);
    // The signed body names the operation; the path only repeats it.
    const auto operation = AllOperations().find(libraryCall.Operation());
    if (operation == AllOperations().end()) throw Refusal(COMMON_INVALID_PARAMETER, "No such operation");
    const Value answer = operation->second(libraryCall);
    return {.body = answer.IsNull() ? "{}" : answer.Dump(), .status = answer.Contains("code") ? 400 : 200};
  } catch (const Json::Error&) {
    throw Refusal(COMMON_INVALID_JSON, "The request is malformed");
  }
}

LUMO_ENDPOINT("/playkit/*", Endpoint{.plain = Serve, .foresee = Foresee});

}  // namespace

LibrarySection::LibrarySection(const Operations& operations, const Foresights& foresights) {
  AllOperations().insert(operations.begin(), operations.end());
  AllForesights().insert(foresights.begin(), foresights.end());
}

LibraryCall::LibraryCall(Call& call) : call(call) {
  RequireApplication(call);
  content = Value::Parse(call.body);
}

Device& LibraryCall::SigningDevice() const {
  Device* found = FindDevice(call, Uuid());
  if (!found || !VerifySignature(found->publicKey, call.body, HeaderValue(call.requestHeaders, "X-PlayKit-Signature")))
    throw Refusal(COMMON_INVALID_SIGNATURE, "The signature is not that of a known device");
  Device& device = *found;
  if (device.isMigrated) throw Refusal(COMMON_MIGRATED_DEVICE, "The account has moved to another device");
  if (call.Find(device.userId).One<Session>()->isBanned)
    throw Refusal(COMMON_INVALID_USER_STATUS, "The user is banned");
  if (PlayersAccount(call.Find(device.userId))) call.SignedByAPlayer();
  return device;
}

std::string LibraryCall::NewPublicKey() const {
  std::string key = content.At("publicKey").Get<std::string>();
  if (!IsSigningPublicKey(key))
    throw Refusal(COMMON_INVALID_PARAMETER, "The public key is not an RSA key of 2048 bits in PEM, as a device makes");
  return key;
}

std::optional<uint32_t> LibraryCall::SignerAccount() const {
  if (Uuid().empty()) return std::nullopt;
  try {
    return SigningDevice().userId;
  } catch (const Refusal&) {
    return std::nullopt;
  }
}

// A stranger makes an account with one call, at a bounded rate (accounts_made.h); a day is what it cannot hurry.
std::optional<uint32_t> LibraryCall::PlayersAccount(Player& player) {
  constexpr int kDaysToBeAPlayers = 1;
  const DateTime made = player.One<UserDataRecord>()->createdTime;
  if (player.Now() < made.AddDays(kDaysToBeAPlayers)) return std::nullopt;
  return player.Id();
}

}  // namespace Lumo::Server
