// Keeps the location service on for as long as it lives, so that every way out of a routine stops it.
#pragma once

#include "base/callback.h"
#include "engine/routine/routine.h"
#include "kits/device/location_service.h"

namespace Lumo {

class LocationSession {
 public:
  enum class Outcome { Fixed, SwitchedOff, TimedOut, Failed };

  LocationSession() { device::LocationService::Start(); }
  LocationSession(const LocationSession&) = delete;
  ~LocationSession() { device::LocationService::Stop(); }

  // Asks the player the first time, in the game's popup; then calls one of the two.
  static void ObtainPermission(Callback<> onGranted, Callback<> onRefused);
  // Waits up to ten seconds, then sets `outcome`.
  Routine WaitForFix();

  Outcome outcome = Outcome::Failed;
};

// In metres, by Hubeny's formula: on the GRS80 ellipsoid, or else on Bessel's.
float LocationDistance(device::LocationService::Reading from, device::LocationService::Reading to, bool isGrs80 = true);

}  // namespace Lumo
