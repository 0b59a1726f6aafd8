#include "platform/playkit/spk_receiver.h"

#include "core/debug.h"
#include "core/singleton.h"
#include "engine/scene/host.h"
#include "kits/play_kit/plugin.h"
#include "platform/playkit/plugin_object_base.h"

namespace Lumo {
namespace {

template <class T>
Ref<T> PersistentReceiver(const char* objectName) {
  static Ref<T> instance;
  if (!instance) instance = NewPersistentObject(objectName)->AddComponent<T>();
  return instance;
}

}  // namespace

std::optional<PluginReceiver::Handlers> PluginReceiver::Take(const std::string& type) {
  std::deque<Handlers>& waiting = _cbTable[type];
  if (waiting.empty()) return std::nullopt;
  const Handlers oldest = waiting.front();
  waiting.pop_front();
  return oldest;
}

Ref<SPKReceiver> SPKReceiver::Receiver() { return PersistentReceiver<SPKReceiver>("SPKReceiver"); }

void SPKReceiver::InitPaymentCallback(const std::string& type, Handler onSuccess, Handler onFailure) {
  Expect(type, {onSuccess, onFailure});
}

// Replies hold migration tokens and receipts, so only their type is ever logged.
void SPKReceiver::doCallback(const std::string& json, const std::string& type) {
  Debug::Log(type);
  const std::optional<Handlers> handlers = Take(type);
  const PluginObjectBase reply(json);
  const std::string result = reply.readAsText("RESULT");
  if (result != "SUCCESS" && result != "FAILED") {
    if (!reply.Has("RESULT")) Debug::LogError(reply.IsObject() ? "no result found." : "JsonDecode error");
    Debug::LogError("failed to call callback due to no result. type[" + type + "]");
  } else if (!handlers) {
    Debug::LogError("Callback Not Found: " + type);
    Debug::LogError("failed to call callback.");
  } else {
    (result == "SUCCESS" ? handlers->onSuccess : handlers->onFailure)(reply.readAsJson("DATA"));
  }
}

void SPKReceiver::OnFrame() {
  if (const auto reply = play_kit::Plugin::Payment().Poll(Time::Real())) doCallback(reply->json, reply->type);
}

Ref<SPKKReceiver> SPKKReceiver::Instance() { return PersistentReceiver<SPKKReceiver>("SPKKReceiver"); }

void SPKKReceiver::SetCallback(const std::string& name, Handler onSuccess, Handler onFailed) {
  Expect(name, {onSuccess, onFailed});
}

void SPKKReceiver::ProcessCallback(const std::string& name, const std::string& json) {
  const std::optional<Handlers> handlers = Take(name);
  if (!handlers) return;
  const PluginObjectBase reply(json);
  (reply.readAsText("RESULT") == "OK" ? handlers->onSuccess : handlers->onFailure)(reply.readAsJson("DATA"));
}

void SPKKReceiver::OnFrame() {
  if (const auto reply = play_kit::Plugin::KeywordFilter().Poll(Time::Real()))
    ProcessCallback(reply->type, reply->json);
}

}  // namespace Lumo
