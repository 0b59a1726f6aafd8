// The game's door to the platform layer: whether the player is logged in, logging in, and logging out.
#pragma once

#include "core/singleton.h"

namespace Lumo {

class AppApiOperation;

class TelmoMng : public MngBase<TelmoMng> {
 public:
  bool IsLoggedIn() const;
  // One attempt.
  Shared<AppApiOperation> Login();
  // Asks after each failure whether to try again. Wait for it, then read IsLoggedIn.
  RoutineHandle AttemptLoginUntilDone();
  void Logout();

 protected:
  void MbSingletonInitialize(bool isInit) override;

 private:
  Routine Attempt(Shared<AppApiOperation> operation);
  Routine LoginLoop();
};

}  // namespace Lumo
