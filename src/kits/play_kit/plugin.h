// The game library: device accounts, migration, the store and the keyword filter, backed by the local server.
// No real money moves. Calls go by method name, run one at a time, and are answered in the order they were made with
// {"RESULT": ..., "DATA": {...}}. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kits/play_kit/identity.h"

namespace Lumo {
class WebRequest;
}

namespace Lumo::Json {
class Value;
}

namespace Lumo::play_kit {

using Argument = std::variant<bool, int, double, std::string>;

struct Reply {
  std::string type;
  std::string json;
};

struct Method;

class Plugin {
 public:
  static Plugin& Payment();
  static Plugin& KeywordFilter();

  static void initializePayment(std::string appId, std::string appSecret, std::map<std::string, std::string> config);
  static std::string getAppId();
  static std::string getUuid();
  static bool isAuthorized();
  static bool isDeviceChanged();
  static void resetAuthorization();
  // The identity's file and its copy were there but neither could be read: the account that they named is out of
  // reach but by a migration code, and authorising now would make another. Forgetting it sets the files aside.
  static bool isIdentityLost();
  static void forgetLostIdentity();
  // This account may not read the identity's file or its copy, so that neither gave it: authorising now would make
  // another account, and write over files that may be whole.
  static bool isIdentityUnreadable();
  // Nor may it read the device id's file or its copy: authorising now would name another device, or this one anew.
  static bool isDeviceIdUnreadable();
  static std::string sign(const std::string& text);
  // The same signature, made when the result is called, on any thread, with the key of the moment it was asked for.
  static std::function<std::string()> signLater(std::string text);
  static std::string getError(int code);

  static void setCacheEnabled(bool enabled);
  static bool isRestricted(const std::string& restrictionName);

  static std::string ReplyType(const std::string& method);
  void Call(const std::string& method, std::vector<Argument> arguments = {});
  // Called once a frame with the time in seconds; gives the oldest call's reply once it is there.
  std::optional<Reply> Poll(double now);

 private:
  struct PendingCall {
    const Method* method;
    std::vector<Argument> arguments;
    size_t step = 0;
    std::optional<Identity> nextIdentity = {};  // takes over when the call succeeds
    std::shared_ptr<WebRequest> request = {};
    std::optional<double> deadline = {};
  };

  explicit Plugin(std::string successResult) : successResult(std::move(successResult)) {}

  void Send(PendingCall& call);
  Reply Finish(bool succeeded, const Json::Value& data);

  std::string successResult;
  std::deque<PendingCall> calls;
};

}  // namespace Lumo::play_kit
