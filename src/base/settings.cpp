#include "base/settings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/crypto.h"
#include "base/files.h"

namespace Lumo {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ServerEnvironment, apiServerDomain, cdnServerDomain, webServerDomain,
                                   playkitPaymentAppId, playkitPaymentAppSecret)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings, live, review, webSiteRoot, certificateFile, msgPackKey, hashKey, hashSalt,
                                   cdnTokenKey, defaultMsgPackKey, cryptoSeed, deviceIdSeed, ksrle, localCipherKey,
                                   localCipherSalt, battleSaveKey, appCenterAppId, adjustAppToken)

namespace {

constexpr const char* FileName = "settings.json";

std::string RandomText(size_t length) { return ToBase64(RandomBytes(length)).substr(0, length); }

std::string RandomHex(size_t digits) { return ToHex(RandomBytes(digits / 2)); }

}  // namespace

Settings Settings::MakeFresh() {
  Settings settings;
  for (ServerEnvironment* environment : {&settings.live, &settings.review}) {
    environment->playkitPaymentAppId = RandomHex(32);
    environment->playkitPaymentAppSecret = RandomHex(96);
  }
  settings.msgPackKey = RandomText(16);
  settings.hashKey = RandomText(64);
  settings.hashSalt = RandomText(8);
  settings.cdnTokenKey = RandomHex(64);
  settings.defaultMsgPackKey = RandomText(16);
  settings.cryptoSeed = RandomText(8);
  settings.deviceIdSeed = RandomText(16);
  settings.ksrle = RandomText(16);
  settings.localCipherKey = RandomText(10);
  settings.localCipherSalt = RandomText(11);
  settings.battleSaveKey = RandomText(8);
  settings.appCenterAppId = RandomHex(32);
  settings.adjustAppToken = RandomHex(12);
  return settings;
}

Settings Settings::Load(const std::filesystem::path& dataFolder) {
  const std::filesystem::path path = dataFolder / FileName;
  const auto text = ReadFile(path);
  if (!text) throw std::runtime_error(path.string() + " is missing: start lumo-server once, or run ./play");
  try {
    return nlohmann::json::parse(*text).get<Settings>();
  } catch (const nlohmann::json::exception&) {
    // The reader's own message would quote the secrets around the fault.
    throw std::runtime_error(path.string() + " is damaged or lacks a setting");
  }
}

Settings Settings::LoadOrCreate(const std::filesystem::path& dataFolder) {
  if (!std::filesystem::exists(dataFolder / FileName)) MakeFresh().Save(dataFolder);
  return Load(dataFolder);
}

void Settings::Save(const std::filesystem::path& dataFolder) const {
  WriteFileAtomically(dataFolder / FileName, nlohmann::json(*this).dump(2) + "\n", FileAccess::OwnerOnly);
}

void Settings::UseLocalServer(int port) {
  const std::string host = "127.0.0.1:" + std::to_string(port);
  for (ServerEnvironment* environment : {&live, &review}) {
    environment->apiServerDomain = host;
    environment->cdnServerDomain = host + "/cdn";
    environment->webServerDomain = host + "/static";
  }
  webSiteRoot = "https://" + host;
}

Settings& Settings::Current() {
  static Settings settings;
  return settings;
}

}  // namespace Lumo
