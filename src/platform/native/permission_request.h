// The device's permissions as the game asks for them: the first time a feature needs one, the question is asked in the
// game's own popup, which reads in the game's fonts in any locale while the game goes on drawing behind it; the device
// keeps the answer, and later requests are answered from it at once.
#pragma once

#include "base/callback.h"
#include "kits/device/device.h"

namespace Lumo {

class PermissionRequest {
 public:
  static void Request(device::Permission permission, Callback<> onGranted, Callback<> onRefused);

 private:
  static void Ask(device::Permission permission, Callback<> onGranted, Callback<> onRefused);
};

}  // namespace Lumo
