/*
 * Writes the attribution session and unhandled exceptions to the device's journal.
 * TelmoAdjust::Create describes the session from the configuration and reports success at once, so
 * the configuration and the callback must both be registered in the container beforehand.
 * TelmoAppCenter lives on a persistent object and listens to the host's log.
 */
#include "platform/native/outside_services.h"

#include "base/format.h"
#include "core/container.h"
#include "core/save/pref_store_key.h"
#include "core/singleton.h"
#include "engine/scene/host.h"
#include "kits/device/journal.h"
#include "platform/login/login_sequence.h"

namespace Lumo {

void TelmoAdjust::Create() {
  const auto config = DefaultContainer::Resolve<ITelmoAdjustConfig>();
  const std::string session = Format("attribution session environment={0} log={1} background={2} deferred-link={3}",
                                     config->GetAdjustEnvironment(), config->GetAdjustLogLevel(),
                                     config->GetSendInBackground(), config->GetLaunchDeferredDeeplink());
  device::Journal::Record(session);
  DefaultContainer::Resolve<ITelmoAdjustCallback>()->SessionSuccessCallback(session);
}

void TelmoAppCenter::StartTelmoCrashReport() {
  static Ref<TelmoAppCenter> instance;
  // The static reference makes later calls do nothing while the first component is held.
  if (!instance) instance = NewPersistentObject("TelmoAppCenter")->AddComponent<TelmoAppCenter>();
}

void TelmoAppCenter::OnCreate() {
  // The id is read at login and kept, so an exception before the first login is reported with an
  // empty user.
  LoginAPI::OnLoggedIn().Add(Guard([this] { userId = Preferences::GetString(PrefStoreKey::PlayerIdLocalCache); }));
  Host::Logged().Add(Method(this, &TelmoAppCenter::Report));
}

void TelmoAppCenter::Report(const LogEntry& entry) {
  if (entry.level == LogLevel::Exception) device::Journal::Record(Format("crash user={0} {1}", userId, entry.message));
}

}  // namespace Lumo
