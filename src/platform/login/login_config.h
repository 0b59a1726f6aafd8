// How the game presents itself to the game library, and the secrets behind its keyed hash.
#pragma once

#include <map>
#include <string>

#include "api/crypto/basic_crypto.h"
#include "core/application_config.h"

namespace Lumo {

struct IPlayKitLoginConfig {
  using Keys = std::map<std::string, std::string>;

  virtual ~IPlayKitLoginConfig() = default;
  virtual std::string PaymentAppId() const = 0;
  virtual std::string PaymentAppSecret() const = 0;
  virtual Keys PaymentConfigKeys() const = 0;
  virtual int XuidRetryCount() const = 0;
  virtual std::string ModerationAppId() const = 0;
  virtual std::string ModerationAppSecret() const = 0;
  virtual Keys ModerationConfigKeys() const = 0;
};

struct PlayKitLoginDefaultConfig : IPlayKitLoginConfig {
  Keys PaymentConfigKeys() const override { return {{"storeType", "google"}, {"isTestUser", "true"}}; }
  int XuidRetryCount() const override { return 3; }
  // The qualified name switches virtual dispatch off. A LoginConfig asked for these keys gets this
  // struct's two entries, with isTestUser "true" and no ksrle, although it overrides
  // PaymentConfigKeys itself.
  Keys ModerationConfigKeys() const override { return PlayKitLoginDefaultConfig::PaymentConfigKeys(); }
};

struct LoginConfig : PlayKitLoginDefaultConfig {
  std::string PaymentAppId() const override { return ApplicationConfig::Instance()->playkitPaymentAppId; }
  std::string PaymentAppSecret() const override { return ApplicationConfig::Instance()->playkitPaymentAppSecret; }
  // Replaces the default map as a whole instead of adding to it, which is why storeType is
  // repeated here. The settings are read again at each call.
  Keys PaymentConfigKeys() const override {
    return {{"storeType", "google"}, {"ksrle", Settings::Current().ksrle}, {"isTestUser", "false"}};
  }
  std::string ModerationAppId() const override { return ""; }
  std::string ModerationAppSecret() const override { return ""; }
};

struct LoginCryptoConfig : ICryptoConfig {
  std::string HashKey() const override { return Settings::Current().hashKey; }
  std::string HashSalt() const override { return Settings::Current().hashSalt; }
  // Derived from the seed at each call and not stored, so another seed in the settings gives
  // another key from then on.
  std::string CryptoKey() const override { return Hash::HashString(Settings::Current().cryptoSeed, 16); }
};

struct IZentrikIdConfig {
  virtual ~IZentrikIdConfig() = default;
  virtual std::string GetAndroidPreferenceKey() const = 0;
};

struct ZentrikIdDefaultConfig : IZentrikIdConfig {
  std::string GetAndroidPreferenceKey() const override {
    std::string key = Hash::HashString(Settings::Current().deviceIdSeed, 0);
    // Swaps three characters of the hash one for one in a single pass: "a/b*c?" becomes "a!b@c#",
    // and the length stays the same. The result is the name of a stored preference, so changing
    // the seed or this mapping makes the game look under another name.
    for (char& c : key) c = c == '/' ? '!' : c == '*' ? '@' : c == '?' ? '#' : c;
    return key;
  }
};

}  // namespace Lumo
