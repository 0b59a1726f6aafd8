// Lets a developer point the client at another API server, or at a machine of their own, through the preferences.
#pragma once

#include <string>

#include "core/container.h"
#include "engine/storage/preferences.h"

namespace Lumo {

// Services reach an implementation through HostSelectorConfigManager; GetConfig throws
// std::out_of_range until one has been bound with SetConfig.
struct IHostSelectorConfig {
  virtual ~IHostSelectorConfig() = default;
  virtual std::string Domain() const = 0;
  virtual void SetDomain(const std::string& domain) = 0;
  virtual std::string UUID() const = 0;
  virtual void ResetHost() = 0;
  virtual void RenewUUID() = 0;
};

class HostSelectorConfigDefault : public IHostSelectorConfig {
 public:
  explicit HostSelectorConfigDefault(std::string defaultDomain) : defaultDomain(std::move(defaultDomain)) {}

  // Read from the preferences at each call, so a change by SetDomain shows at once; the default
  // serves while no domain is stored.
  std::string Domain() const override { return Preferences::GetString(kDomainKey, defaultDomain); }
  void SetDomain(const std::string& domain) override { Preferences::SetString(kDomainKey, domain); }
  // Removes the key instead of storing the default, so a different default passed in later still
  // takes effect.
  void ResetHost() override { Preferences::DeleteKey(kDomainKey); }
  std::string UUID() const override;
  void RenewUUID() override;

 private:
  static constexpr const char* kDomainKey = "debug_domain";
  std::string defaultDomain;
};

using HostSelectorConfigManager = ConfigManager<IHostSelectorConfig>;

struct HostSelectorDevVmManager {
  static constexpr const char* devVmKey = "isDevVm";

  static void SetDevVm(bool isDevVm) { Preferences::SetInt(devVmKey, isDevVm ? 1 : 0); }
  // Only a stored 1 counts as on; SetDevVm writes 0 for off and keeps the key.
  static bool IsDevVm() { return Preferences::GetInt(devVmKey) == 1; }
};

}  // namespace Lumo
