// Hands the game library's replies to the callers that asked. The library answers in the order of the calls, so the
// callbacks of one reply type wait in a queue.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "base/callback.h"
#include "engine/scene/component.h"

namespace Lumo {

class PluginReceiver : public Component {
 public:
  using Handler = Callback<void(const std::string& dataJson)>;

 protected:
  struct Handlers {
    Handler onSuccess;
    Handler onFailure;
  };

  void Expect(const std::string& type, Handlers handlers) { _cbTable[type].push_back(std::move(handlers)); }
  std::optional<Handlers> Take(const std::string& type);

 private:
  std::map<std::string, std::deque<Handlers>> _cbTable;
};

// Of accounts and payments.
class SPKReceiver : public PluginReceiver {
 public:
  static Ref<SPKReceiver> Receiver();

  void InitPaymentCallback(const std::string& type, Handler onSuccess, Handler onFailure = {});
  void doCallback(const std::string& json, const std::string& type);

 protected:
  void OnFrame() override;
};

// Of the keyword filter.
class SPKKReceiver : public PluginReceiver {
 public:
  static Ref<SPKKReceiver> Instance();

  void SetCallback(const std::string& name, Handler onSuccess, Handler onFailed = {});
  void ProcessCallback(const std::string& name, const std::string& json);

 protected:
  void OnFrame() override;
};

}  // namespace Lumo
