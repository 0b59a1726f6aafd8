// The build's name and version, and the servers and services that this run talks to.
#pragma once

#include <string>

#include "base/settings.h"

namespace Lumo {

enum class AdjustEnvironment { Sandbox, Production };

// Starts with the live environment; the title's review switch overwrites that part for the rest of the run.
struct ApplicationConfig : ServerEnvironment {
  enum class FirebaseEnvironment { Development, Production };

  static ApplicationConfig* Instance();

  std::string appName = "Lumo";
  std::string bundleVersion = "1.0.0";
  std::string buildNumber = "1";
  std::string appCenterAppId;
  AdjustEnvironment adjustEnvironment = AdjustEnvironment::Sandbox;
  std::string adjustAppToken;
  FirebaseEnvironment firebaseEnvironment = FirebaseEnvironment::Development;
};

struct GlobalDefine {
  static constexpr const char* ApiUrlScheme = "https://";
  static constexpr const char* WebUrlScheme = "https://";

  static std::string GetGameServerDomain();
  static std::string GetWebServerURL(const std::string& path);
};

// Maps a cached file to a local path that does not tell its name.
class AppResourceConfig {
 public:
  virtual ~AppResourceConfig() = default;
  virtual std::string GetLocalCachePath(int category, const std::string& filePath) const;
  virtual std::string GetLocalDBFileCachePath(const std::string& recordName) const;
};

}  // namespace Lumo
