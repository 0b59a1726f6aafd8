// The start of attribution, analytics and crash reporting. What they would send is written to the device's journal.
#pragma once

#include <string>

#include "base/engine_log.h"
#include "core/application_config.h"
#include "engine/scene/component.h"

namespace Lumo {

struct ITelmoAdjustConfig {
  virtual ~ITelmoAdjustConfig() = default;
  virtual std::string GetAppToken() const = 0;
  virtual int GetAdjustLogLevel() const = 0;
  virtual AdjustEnvironment GetAdjustEnvironment() const = 0;
  virtual bool GetStartManually() const = 0;
  virtual bool GetEventBuffering() const = 0;
  virtual bool GetSendInBackground() const = 0;
  virtual bool GetLaunchDeferredDeeplink() const = 0;
};

struct TelmoAdjustDefaultConfig : ITelmoAdjustConfig {
  std::string GetAppToken() const override { return ""; }
  int GetAdjustLogLevel() const override { return 3; }
  AdjustEnvironment GetAdjustEnvironment() const override { return AdjustEnvironment::Sandbox; }
  bool GetStartManually() const override { return true; }
  bool GetEventBuffering() const override { return false; }
  bool GetSendInBackground() const override { return false; }
  bool GetLaunchDeferredDeeplink() const override { return true; }
};

struct AdjustConfig : TelmoAdjustDefaultConfig {
  std::string GetAppToken() const override { return ApplicationConfig::Instance()->adjustAppToken; }
  AdjustEnvironment GetAdjustEnvironment() const override { return ApplicationConfig::Instance()->adjustEnvironment; }
};

// The service's answers. The game has no use for any of them.
struct ITelmoAdjustCallback {
  virtual ~ITelmoAdjustCallback() = default;
  virtual void AttributionChangedCallback(const std::string& attribution) {}
  virtual void EventSuccessCallback(const std::string& data) {}
  virtual void EventFailureCallback(const std::string& data) {}
  virtual void SessionSuccessCallback(const std::string& data) {}
  virtual void SessionFailureCallback(const std::string& data) {}
  virtual void DeferredDeeplinkCallback(const std::string& url) {}
};

struct AdjustCallback : ITelmoAdjustCallback {};

struct TelmoAdjust {
  static void Create();
};

// Reports every unhandled exception, with the id of the player who last logged in.
class TelmoAppCenter : public Component {
 public:
  static void StartTelmoCrashReport();

 protected:
  void OnCreate() override;

 private:
  void Report(const LogEntry& entry);

  std::string userId;
};

}  // namespace Lumo
