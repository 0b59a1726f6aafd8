// The device's position. A desktop has no receiver, so the readings come from location.txt in the data folder: one a
// line, as "latitude longitude [accuracy]". While the service runs it moves on by one line a second, up to the last.
#pragma once

namespace Lumo::device {

struct LocationService {
  enum class Status { Stopped, Initializing, Running, Failed };

  struct Reading {
    float latitude = 0;
    float longitude = 0;
    float horizontalAccuracy = 0;  // metres
    float altitude = 0;
  };

  // Whether there is such a file.
  static bool IsEnabledByUser();
  // Fails without the permission or without a reading.
  static void Start();
  static void Stop();
  static Status CurrentStatus();
  static Reading LastReading();
};

}  // namespace Lumo::device
