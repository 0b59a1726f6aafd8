// The short-lived token that the content network asks for with every file, and the manager that keeps the current one.
#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "engine/scene/component.h"

namespace Lumo {

struct STToken {
  static constexpr const char* seperator = "~";

  std::string name;
  int st = 0;  // start and expiry in Unix seconds
  int exp = 0;
  std::string acl;
  std::string hmac;
  DateTime receivedAt;  // by the device's clock, which goes on while the device sleeps

  static STToken Parse(const std::string& text);
  static int64_t UnixTimeNow();

  // The whole query of an address.
  std::string ToString() const;
  bool IsExpired() const { return UnixTimeNow() >= exp; }
  bool IsExpiredOnServer() const;
  // Whether the device's clock has moved on by the token's lifetime since it came: a day spent asleep with the game
  // open lapses it, whatever the clock's own setting.
  bool HasLapsedSinceReceived() const;
};

struct ISTTokenConfig {
  virtual ~ISTTokenConfig() = default;
  virtual std::string CreateTokenUrl() const = 0;
};

struct STTokenAPI {
  // Failures are left to the default handlers; `onFailed` only hears that no token comes, refused or cancelled.
  static void CreateToken(Callback<void(const std::string&)> onSuccess, Callback<> onFailed = {});
};

class STTokenManager : public Component {
 public:
  static Ref<STTokenManager> Instance();
  // Fetches a new token first when the device's clock or the server's says that the current one has expired or lapsed.
  static void GetToken(Callback<void(const std::string&)> onSuccess);

  std::optional<STToken> Token;

 private:
  Routine GetTokenCo(Callback<void(const std::string&)> onSuccess);
};

}  // namespace Lumo
