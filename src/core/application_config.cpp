/*
 * Copies the settings into one configuration object on first use and builds web addresses from it;
 * cached files get local names made from a hash.
 */
#include "core/application_config.h"

#include "base/crypto.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/file_manager.h"
#include "core/util/util.h"

namespace Lumo {

ApplicationConfig* ApplicationConfig::Instance() {
  // Runs once; later calls return the same object, so servers overwritten in it stay in force.
  static ApplicationConfig config = [] {
    const Settings& settings = Settings::Current();
    ApplicationConfig loaded;
    static_cast<ServerEnvironment&>(loaded) = settings.live;
    loaded.appCenterAppId = settings.appCenterAppId;
    loaded.adjustAppToken = settings.adjustAppToken;
    return loaded;
  }();
  return &config;
}

std::string GlobalDefine::GetGameServerDomain() { return CommonConst::GetApServerDomain(); }

std::string GlobalDefine::GetWebServerURL(const std::string& path) {
  return Format("{0}{1}/{2}", WebUrlScheme, ApplicationConfig::Instance()->webServerDomain,
                Util::TrimLeadingSlashes(path));
}

std::string AppResourceConfig::GetLocalCachePath(int category, const std::string& filePath) const {
  // The category is hashed too, so one path under two categories gives two files.
  return FileManager::GetPersistentDataPath(str::ToUpper(ToHex(Sha1(Format("{0}-{1}\n", category, filePath)))));
}

std::string AppResourceConfig::GetLocalDBFileCachePath(const std::string& recordName) const {
  constexpr int kGameDataCategory = 4;
  // "CardRecord" becomes "GameData/Card.db" before hashing.
  return GetLocalCachePath(kGameDataCategory, "GameData/" + str::Replace(recordName, "Record", ".db"));
}

}  // namespace Lumo
