#include "kits/play_kit/plugin.h"

#include <algorithm>
#include <future>
#include <stdexcept>

#include "base/json_value.h"
#include "base/play_kit_error_codes.h"
#include "base/settings.h"
#include "engine/net/web_request.h"
#include "engine/routine/workers.h"
#include "kits/device/device.h"

namespace Lumo::play_kit {

using Json::Value;

enum class Keys { Keep, MakeIfMissing, Replace };

struct Method {
  std::string name;
  std::string replyType;
  Keys keys = Keys::Keep;
  std::vector<std::string> steps = {name};  // the server's operations, one request each
  bool readiesKeys = false;                 // a method that replaces them is likely to follow
};

namespace {

constexpr double TimeoutSeconds = 15;

const Method& FindMethod(const std::string& name) {
  const auto plain = [](const char* method) { return Method{method, method}; };
  const auto readying = [](const char* method) { return Method{method, method, Keys::Keep, {method}, true}; };
  static const std::vector<Method> methods = {
      {"authorize", "payment_initialized", Keys::MakeIfMissing},
      {"updateUserToken", "updateUserToken", Keys::Replace},
      {"requestMigration", "requestMigration", Keys::Replace},
      {"queryXuid", "queryXUserId"},
      plain("requestMigrationCode"),
      plain("registerMigrationPassword"),
      readying("verifyMigrationCode"),
      plain("registerMigration3rdPartyUserAccount"),
      plain("clearMigration3rdPartyUserAccount"),
      readying("verifyMigration3rdPartyUserAccount"),
      plain("registerAge"),
      plain("verifyAge"),
      {"queryProductList", "queryForProductList"},
      plain("queryTicketStatus"),
      {"queryOrder", "queryForOrder"},
      plain("queryUnfinishedOrder"),
      {"submit", "purchase", Keys::Keep, {"charge", "grant"}},
      plain("confirmPurchaseTransaction"),
      {"restorePurchaseTransaction", "restoreOrder"},
      plain("queryBalance"),
      {"queryHistory", "queryTransactionHistory"},
      plain("queryPurchaseAlert"),
      plain("queryPurchaseAlertSetting"),
      plain("updatePurchaseAlertSetting"),
      {"queryKeywordList", "keywordfilter_updateKeywordList"},
      {"filterWithBase64EncodedString", "keywordfilter_filter", Keys::Keep, {}},
  };
  const auto found = std::ranges::find(methods, name, &Method::name);
  if (found == methods.end()) throw std::invalid_argument("the game library has no method " + name);
  return *found;
}

struct Library {
  std::string appId;
  std::string appSecret;
  std::map<std::string, std::string> config;
  bool isIdentityLost = false;
  bool isIdentityUnreadable = false;
  Identity identity = Identity::Load(&isIdentityLost, &isIdentityUnreadable);
  bool authorized = false;
  Value keywordList = Value::Object();  // lists of texts under "black", "gray" and "restrictions"
};

Library& TheLibrary() {
  static Library library;
  return library;
}

// Making a key pair takes a few tenths of a second, longer than many frames: a worker makes one ahead, when keys are
// likely to be asked for soon, and only then, as an account needs few.
std::shared_future<SigningKeys>& SpareKeys() {
  static std::shared_future<SigningKeys> spare;
  return spare;
}

void ReadySpareKeys() {
  if (!SpareKeys().valid()) SpareKeys() = Workers::Later<SigningKeys>(MakeSigningKeys);
}

// Waits only when keys are asked for before the worker is done, as at once after the set-up.
SigningKeys TakeSpareKeys() {
  ReadySpareKeys();
  return std::exchange(SpareKeys(), {}).get();
}

// The review environment has an application id of its own, which tells whose server to ask.
std::string ServerUrl() {
  const Settings& settings = Settings::Current();
  const bool inReview = TheLibrary().appId == settings.review.playkitPaymentAppId;
  return "https://" + (inReview ? settings.review : settings.live).apiServerDomain + "/playkit/";
}

Value Failure(int code, const std::string& description) { return {{"code", code}, {"description", description}}; }

std::vector<std::string> Keywords(const char* list) {
  return TheLibrary().keywordList.Get(list, std::vector<std::string>());
}

Value FilterKeywords(const std::string& text) {
  const auto holds = [&](const char* list) {
    return std::ranges::any_of(Keywords(list), [&](const std::string& word) { return text.find(word) != text.npos; });
  };
  return {{"filter_status", holds("black") ? 0 : holds("gray") ? 1 : 2}};
}

// Keeps what a successful answer says about this device.
void Remember(const Method& method, const std::optional<Identity>& nextIdentity, const Value& data) {
  Library& library = TheLibrary();
  if (method.name == "queryKeywordList") library.keywordList = data;
  if (method.keys == Keys::Keep) return;
  library.authorized = true;
  if (!nextIdentity) return;
  library.identity = *nextIdentity;
  library.identity.uuid = data.Get<std::string>("uuid", "");
  library.identity.xuid = data.Get<std::string>("x_uid", "");
  library.identity.Save();
}

}  // namespace

Plugin& Plugin::Payment() {
  static Plugin plugin("SUCCESS");
  return plugin;
}

Plugin& Plugin::KeywordFilter() {
  static Plugin plugin("OK");
  return plugin;
}

void Plugin::initializePayment(std::string appId, std::string appSecret, std::map<std::string, std::string> config) {
  Library& library = TheLibrary();
  library.appId = std::move(appId);
  library.appSecret = std::move(appSecret);
  library.config = std::move(config);
  // A new device authorises with keys of its own, and a changed one replaces those it brought.
  if (getUuid().empty() || isDeviceChanged()) ReadySpareKeys();
  // Set up again, the library starts afresh: calls still waiting were made for the earlier set-up.
  Payment().calls.clear();
  KeywordFilter().calls.clear();
}

std::string Plugin::getAppId() { return TheLibrary().appId; }

std::string Plugin::getUuid() { return TheLibrary().identity.uuid; }

bool Plugin::isAuthorized() { return TheLibrary().authorized; }

// An id that may not be read is no other device's: the title names it and starts nothing until it may be read.
bool Plugin::isDeviceChanged() {
  const std::string deviceId = device::Id();
  return !getUuid().empty() && !deviceId.empty() && TheLibrary().identity.deviceId != deviceId;
}

bool Plugin::isDeviceIdUnreadable() { return device::Id().empty(); }

void Plugin::resetAuthorization() {
  TheLibrary().identity = {};
  TheLibrary().authorized = false;
  Identity::Erase();
  ReadySpareKeys();  // for the authorisation that follows
}

bool Plugin::isIdentityLost() { return TheLibrary().isIdentityLost; }

bool Plugin::isIdentityUnreadable() { return TheLibrary().isIdentityUnreadable; }

void Plugin::forgetLostIdentity() {
  Identity::SetAsideLost();
  TheLibrary().isIdentityLost = false;
}

std::string Plugin::sign(const std::string& text) { return signLater(text)(); }

std::function<std::string()> Plugin::signLater(std::string text) {
  return [key = TheLibrary().identity.keys.privateKey, text = std::move(text)] {
    return key.empty() ? "" : SignText(key, text);
  };
}

std::string Plugin::getError(int code) {
  const bool raisedHere = code == COMMON_NETWORK_ERROR || code == COMMON_JSON_PARSING_ERROR ||
                          (code >= SUBMIT_CANCELED && code <= COMMON_INTERNAL_CLIENT_ERROR);
  return Value{{"error_code", code},
               {"error_message", "error " + std::to_string(code)},
               {"error_level", 2},
               {"error_location", raisedHere ? 0 : 1}}
      .Dump();
}

// The list is small and always stays in memory.
void Plugin::setCacheEnabled(bool) {}

bool Plugin::isRestricted(const std::string& restrictionName) {
  return std::ranges::count(Keywords("restrictions"), restrictionName) > 0;
}

std::string Plugin::ReplyType(const std::string& method) { return FindMethod(method).replyType; }

void Plugin::Call(const std::string& method, std::vector<Argument> arguments) {
  calls.push_back({&FindMethod(method), std::move(arguments)});
  if (calls.size() == 1) Send(calls.front());
}

void Plugin::Send(PendingCall& call) {
  if (call.method->steps.empty()) return;
  const Library& library = TheLibrary();
  const Keys keys = call.method->keys;
  if (call.method->readiesKeys) ReadySpareKeys();
  if (keys == Keys::Replace || (keys == Keys::MakeIfMissing && getUuid().empty())) {
    call.nextIdentity = Identity::WithKeys(TakeSpareKeys());
  }

  const std::string& operation = call.method->steps.at(call.step);
  Value arguments = Value::Array();
  for (const Argument& argument : call.arguments) {
    std::visit([&](const auto& value) { arguments.Push(value); }, argument);
  }
  Value content = {{"operation", operation}, {"uuid", getUuid()}, {"arguments", arguments}};
  if (call.nextIdentity) content.Set("publicKey", call.nextIdentity->keys.publicKey);
  const std::string body = content.Dump(-1, Json::BadText::Replace);

  call.deadline.reset();
  // A signature costs more than a frame's other work, so a worker makes it and the request leaves once it is there.
  const auto signature =
      Workers::Later<HttpHeaders>([sign = signLater(body)] { return HttpHeaders{{"X-PlayKit-Signature", sign()}}; });
  call.request = WebRequest::Post(ServerUrl() + operation, body,
                                  {{"Content-Type", "application/json"},
                                   {"X-PlayKit-App", library.appId},
                                   {"X-PlayKit-App-Signature", ToHex(HmacSha256(library.appSecret, body))}},
                                  signature);
}

std::optional<Reply> Plugin::Poll(double now) {
  if (calls.empty()) return std::nullopt;
  PendingCall& call = calls.front();
  if (!call.request) return Finish(true, FilterKeywords(FromBase64(std::get<std::string>(call.arguments.at(0)))));

  if (!call.deadline) call.deadline = now + TimeoutSeconds;
  if (!call.request->IsDone()) {
    if (now < *call.deadline) return std::nullopt;
    return Finish(false, Failure(COMMON_NETWORK_ERROR, "The request timed out"));
  }
  const Value answer = Value::TryParse(call.request->Body()).value_or(Value());
  if (const std::string& error = call.request->Error(); !error.empty()) {
    return Finish(false, answer.Contains("code") ? answer : Failure(COMMON_NETWORK_ERROR, error));
  }
  if (!answer.IsObject()) return Finish(false, Failure(COMMON_JSON_PARSING_ERROR, "The answer is not JSON"));
  if (++call.step < call.method->steps.size()) {
    Send(call);
    return std::nullopt;
  }
  Remember(*call.method, call.nextIdentity, answer);
  return Finish(true, answer);
}

Reply Plugin::Finish(bool succeeded, const Value& data) {
  const Value message = {{"RESULT", succeeded ? successResult : "FAILED"}, {"DATA", data}};
  Reply reply{calls.front().method->replyType, message.Dump()};
  calls.pop_front();
  if (!calls.empty()) Send(calls.front());
  return reply;
}

}  // namespace Lumo::play_kit
