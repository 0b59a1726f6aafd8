/*
 * Turns the settings into a JSON object and back, and creates, loads and saves the file that holds
 * it. Two tables pair each member name with a pointer to a string field; writing and reading walk
 * the same tables, so a new text setting needs its field and one row. LoadOrCreate writes fresh
 * values only when no file exists and then goes through Load, so a new file is read back like an
 * old one.
 */
#include "base/settings.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "base/crypto.h"
#include "base/files.h"
#include "base/json_value.h"

namespace Lumo {
namespace {

using Json::Value;

constexpr const char* FileName = "settings.json";

// Every member of the file is a text, named as in the struct, and every one must be there.
template <class Record>
using Texts = std::vector<std::pair<const char*, std::string Record::*>>;

const Texts<ServerEnvironment> kEnvironmentTexts = {
    {"apiServerDomain", &ServerEnvironment::apiServerDomain},
    {"cdnServerDomain", &ServerEnvironment::cdnServerDomain},
    {"webServerDomain", &ServerEnvironment::webServerDomain},
    {"playkitPaymentAppId", &ServerEnvironment::playkitPaymentAppId},
    {"playkitPaymentAppSecret", &ServerEnvironment::playkitPaymentAppSecret},
};

// The nested `live` and `review` objects are not texts, so ToValue and FromValue handle them
// apart. Renaming a key here makes existing files fail to load, since no key is optional.
const Texts<Settings> kSettingsTexts = {
    {"webSiteRoot", &Settings::webSiteRoot},
    {"certificateFile", &Settings::certificateFile},
    {"msgPackKey", &Settings::msgPackKey},
    {"hashKey", &Settings::hashKey},
    {"hashSalt", &Settings::hashSalt},
    {"cdnTokenKey", &Settings::cdnTokenKey},
    {"defaultMsgPackKey", &Settings::defaultMsgPackKey},
    {"cryptoSeed", &Settings::cryptoSeed},
    {"deviceIdSeed", &Settings::deviceIdSeed},
    {"ksrle", &Settings::ksrle},
    {"localCipherKey", &Settings::localCipherKey},
    {"localCipherSalt", &Settings::localCipherSalt},
    {"battleSaveKey", &Settings::battleSaveKey},
    {"appCenterAppId", &Settings::appCenterAppId},
    {"adjustAppToken", &Settings::adjustAppToken},
};

template <class Record>
Value ToValue(const Record& record, const Texts<Record>& texts) {
  Value object = Value::Object();
  for (const auto& [name, member] : texts) object.Set(name, record.*member);
  return object;
}

// No default is substituted: Load relies on an absent or wrongly typed member ending in a
// Json::Error.
std::string TextAt(const Value& object, const char* name) { return object.At(name).Get<std::string>(); }

template <class Record>
void ReadTexts(const Value& object, const Texts<Record>& texts, Record& record) {
  for (const auto& [name, member] : texts) record.*member = TextAt(object, name);
}

Value ToValue(const Settings& settings) {
  Value object = ToValue(settings, kSettingsTexts);
  object.Set("live", ToValue(settings.live, kEnvironmentTexts));
  object.Set("review", ToValue(settings.review, kEnvironmentTexts));
  return object;
}

Settings FromValue(const Value& object) {
  Settings settings;
  ReadTexts(object.At("live"), kEnvironmentTexts, settings.live);
  ReadTexts(object.At("review"), kEnvironmentTexts, settings.review);
  ReadTexts(object, kSettingsTexts, settings);
  return settings;
}

// Base64 makes four characters of three bytes, so `length` bytes give more than enough and the cut
// never reaches the padding: 16 bytes become 24 characters, of which 16 stay.
std::string RandomText(size_t length) { return ToBase64(RandomBytes(length)).substr(0, length); }

// Each byte gives two digits, so `digits` must be even: 96 takes 48 bytes, while 97 would also
// give only 96 digits.
std::string RandomHex(size_t digits) { return ToHex(RandomBytes(digits / 2)); }

}  // namespace

Settings Settings::MakeFresh() {
  Settings settings;
  // Each environment gets an id and secret of its own. The domains, webSiteRoot and
  // certificateFile stay empty, but are still written, so the saved file has every member that
  // loading asks for.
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
    return FromValue(Value::Parse(*text));
  } catch (const Json::Error&) {
    // The reader's own message would quote the secrets around the fault.
    throw std::runtime_error(path.string() + " is damaged or lacks a setting");
  }
}

Settings Settings::LoadOrCreate(const std::filesystem::path& dataFolder) {
  // Only a missing file is created. A damaged one is left as it is and Load throws, so keys
  // already in use are not replaced by new ones.
  if (!std::filesystem::exists(dataFolder / FileName)) MakeFresh().Save(dataFolder);
  return Load(dataFolder);
}

void Settings::Save(const std::filesystem::path& dataFolder) const {
  WriteFileAtomically(dataFolder / FileName, ToValue(*this).Dump(2) + "\n", FileAccess::OwnerOnly);
}

// Only webSiteRoot carries a scheme; the domains are bare, so port 8443 gives a cdnServerDomain
// ending in ":8443/cdn". This changes the object in memory, and Save must follow if the file is to
// have it.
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
  // Built on the first call with every text empty. Assigning through the reference changes what
  // all later callers read.
  static Settings settings;
  return settings;
}

}  // namespace Lumo
