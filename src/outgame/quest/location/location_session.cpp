/*
 * Waits for the device to find its position and measures the distance between two readings.
 * WaitForFix polls the service that the session's constructor started, and leaves its result in
 * outcome for the caller to read after awaiting it.
 */
#include "outgame/quest/location/location_session.h"

#include <cmath>

#include "kits/device/device.h"
#include "platform/native/permission_request.h"

namespace Lumo {

using device::LocationService;

void LocationSession::ObtainPermission(Callback<> onGranted, Callback<> onRefused) {
  PermissionRequest::Request(device::Permission::Location, std::move(onGranted), std::move(onRefused));
}

Routine LocationSession::WaitForFix() {
  // The outcome is set ahead of each early exit, so a bare co_return already leaves the right one.
  outcome = Outcome::SwitchedOff;
  if (!LocationService::IsEnabledByUser()) co_return;
  outcome = Outcome::TimedOut;
  for (int secondsLeft = 10; LocationService::CurrentStatus() == LocationService::Status::Initializing;) {
    co_await RealSeconds(1);
    // The count falls from 10 to 0, so the tenth one-second wait ends in TimedOut.
    if (--secondsLeft < 1) co_return;
  }
  outcome = LocationService::CurrentStatus() == LocationService::Status::Failed ? Outcome::Failed : Outcome::Fixed;
}

float LocationDistance(LocationService::Reading from, LocationService::Reading to, bool isGrs80) {
  constexpr float kRadian = 0.017453292f;
  const float axis = isGrs80 ? 6378137.0f : 6377397.0f;
  const float eccentricitySquared = isGrs80 ? 0.00669438f : 0.00667436f;
  const float meridianNumerator = isGrs80 ? 6335439.5f : 6334832.0f;

  // One hundredth of a degree northward at the equator: w is about 1, and 0.00017453 * 6335439.5
  // gives about 1106 m.
  const float meanLatitude = (from.latitude * kRadian + to.latitude * kRadian) / 2;
  const float w = std::sqrt(1 - eccentricitySquared * std::sin(meanLatitude) * std::sin(meanLatitude));
  const float north = (from.latitude * kRadian - to.latitude * kRadian) * meridianNumerator / (w * w * w);
  const float east = (from.longitude * kRadian - to.longitude * kRadian) * axis / w * std::cos(meanLatitude);
  return std::sqrt(north * north + east * east);
}

}  // namespace Lumo
