// One attempt to bring an account to this device with its migration code and password.
#pragma once

#include <string>

#include "platform/playkit/payment.h"

namespace Lumo {

struct IPlayKitMigrationEventHandler {
  virtual ~IPlayKitMigrationEventHandler() = default;

  // The code and the password are right; nothing is migrated until `confirmed` is called.
  virtual void OnConfirmRequired(const Shared<MigrationCodeVerifyResult>& result, const Callback<>& confirmed) = 0;
  virtual void OnVerifyFailure(int errorCode, const std::string& errorDescription) = 0;
  virtual void OnPlayKitServerMaintenance() = 0;
  virtual void OnMigrationFailure(int errorCode, const std::string& errorDescription) = 0;
  virtual void OnMigrationSuccess() = 0;
};

// A value: the attempt goes on without it. The handler must also be a Lifetime, and hears nothing once it has died.
class PlayKitMigrationSequence {
 public:
  template <class Handler>
  PlayKitMigrationSequence(std::string migrationCode, std::string password, Handler* handler)
      : migrationCode(std::move(migrationCode)),
        password(std::move(password)),
        handler(handler),
        handlerLife(handler->Watch()) {}

  // `retryLeft`: how often a device that has itself been migrated away may forget that and try again.
  void Execute(int retryLeft) const;

  std::string migrationCode;
  std::string password;

 private:
  template <class F>
  Owned<F> ForHandler(F function) const {
    return {handlerLife, std::move(function)};
  }
  void OnVerifyFailed(int code, const std::string& error, int retryLeft) const;
  void Migrate(const MigrationCodeVerifyResult& result) const;

  IPlayKitMigrationEventHandler* handler;
  Liveness handlerLife;
};

}  // namespace Lumo
