#include "server/play_kit/library_call.h"

#include "base/crypto.h"
#include "base/settings.h"
#include "server/frame/endpoint.h"

namespace Lumo::Server {
namespace {

LibrarySection::Operations& AllOperations() {
  static LibrarySection::Operations operations;
  return operations;
}

void RequireApplication(const Call& call) {
  const Settings& settings = call.Data().Secrets();
  for (const ServerEnvironment& known : {settings.live, settings.review}) {
    if (HeaderValue(call.requestHeaders, "X-PlayKit-App") != known.playkitPaymentAppId) continue;
    const std::string expected = ToHex(HmacSha256(known.playkitPaymentAppSecret, call.body));
    if (SameSecret(expected, HeaderValue(call.requestHeaders, "X-PlayKit-App-Signature"))) return;
  }
  throw Refusal(COMMON_INVALID_AUTHORIZATION_HEADER, "The application has not signed this request");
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

LUMO_ENDPOINT("/playkit/*", Serve);

}  // namespace

LibrarySection::LibrarySection(const Operations& operations) {
  AllOperations().insert(operations.begin(), operations.end());
}

LibraryCall::LibraryCall(Call& call) : call(call) {
  RequireApplication(call);
  content = Value::Parse(call.body);
}

Device& LibraryCall::SigningDevice() const {
  auto& devices = call.World().One<DeviceRegistry>()->byUuid;
  const auto found = devices.find(Uuid());
  if (found == devices.end() ||
      !VerifySignature(found->second.publicKey, call.body, HeaderValue(call.requestHeaders, "X-PlayKit-Signature"))) {
    throw Refusal(COMMON_INVALID_SIGNATURE, "The signature is not that of a known device");
  }
  Device& device = found->second;
  if (device.isMigrated) throw Refusal(COMMON_MIGRATED_DEVICE, "The account has moved to another device");
  if (call.Find(device.userId).One<Session>()->isBanned)
    throw Refusal(COMMON_INVALID_USER_STATUS, "The user is banned");
  return device;
}

LUMO_RECORD_TYPE(Device);
LUMO_RECORD_TYPE(DeviceRegistry);

}  // namespace Lumo::Server
