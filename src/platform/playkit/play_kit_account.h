// The device's account in the game library, as the game needs it.
#pragma once

#include "platform/playkit/payment.h"

namespace Lumo {

struct PlayKitAccount {
  static bool IsDeviceChanged() { return Payment::isDeviceChanged(); }
  static bool IsAuthorized() { return Payment::isAuthorized(); }
  static void ResetAuthorization() { Payment::resetAuthorization(); }
  // The device's identity was there but could not be read, nor its copy: only a migration code leads back.
  static bool IsIdentityLost() { return Payment::isIdentityLost(); }
  static void ForgetLostIdentity() { Payment::forgetLostIdentity(); }
  // This account may not read the identity, nor its copy: the title names them and starts no game until it may.
  static bool IsIdentityUnreadable() { return Payment::isIdentityUnreadable(); }
  // Nor the device id, nor its copy, so that the device cannot be told from another: the same.
  static bool IsDeviceIdUnreadable() { return Payment::isDeviceIdUnreadable(); }
  static void GetXuid(Payment::OnText onSuccess, Payment::OnFailure onFailure);
  static void GetXuidWithRetry(Payment::OnText onSuccess, Payment::OnFailure onFailure);
};

// Gives the library its configuration, once.
struct Initializer {
  static void Initialize();
};

}  // namespace Lumo
