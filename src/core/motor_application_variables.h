// Facts about the running application that any thread may read.
#pragma once

#include <string>

#include "core/application_config.h"
#include "engine/storage/folders.h"

namespace Lumo {

// The constants are fixed when the program is built, while each function asks ApplicationConfig or
// Folders anew, so nothing is cached here.
struct MotorApplicationVariables {
  static constexpr const char* bundleIdentifier = "example.lumo";
  static constexpr const char* cloudProjectId = "";
  static constexpr const char* companyName = "Lumo";
  static constexpr const char* productName = "Lumo";
  static constexpr const char* platform = "Android";  // as the servers know this client
  static constexpr const char* systemLanguage = "Japanese";
  static constexpr const char* motorVersion = "1.0";

  static std::string version() { return ApplicationConfig::Instance()->bundleVersion; }
  static std::string dataPath() { return Folders::Packaged(); }
  static std::string persistentDataPath() { return Folders::Persistent(); }
  // The same folder as dataPath, so FileManager's GetDataPath and GetStreamingAssetsPath turn a
  // relative path into the same full one.
  static std::string streamingAssetsPath() { return Folders::Packaged(); }
  static std::string temporaryCachePath() { return Folders::Cache(); }
};

}  // namespace Lumo
