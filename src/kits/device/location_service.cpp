/*
 * Plays back a recorded track of positions. Start reads the whole file into memory and notes the
 * time; LastReading picks a reading by the seconds passed since, so nothing needs updating in
 * between. The state is shared by the whole program, and another Start begins the track again.
 */
#include "kits/device/location_service.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/scene/host.h"
#include "engine/storage/folders.h"
#include "kits/device/device.h"

namespace Lumo::device {
namespace {

constexpr float kUsualAccuracy = 10;

LocationService::Status status = LocationService::Status::Stopped;
std::vector<LocationService::Reading> readings;
float startTime = 0;

std::filesystem::path ReadingsFile() { return Folders::Root() / "location.txt"; }

}  // namespace

bool LocationService::IsEnabledByUser() { return std::filesystem::exists(ReadingsFile()); }

void LocationService::Start() {
  readings.clear();
  std::ifstream file(ReadingsFile());
  for (std::string line; std::getline(file, line);) {
    std::istringstream numbers(line);
    Reading reading;
    // A line that does not begin with two numbers is skipped and takes up no second.
    if (!(numbers >> reading.latitude >> reading.longitude)) continue;
    if (!(numbers >> reading.horizontalAccuracy)) reading.horizontalAccuracy = kUsualAccuracy;
    readings.push_back(reading);
  }
  startTime = Time::Real();
  const bool isAllowed = CheckPermission(Permission::Location) == PermissionState::Granted;
  status = isAllowed && !readings.empty() ? Status::Running : Status::Failed;
}

void LocationService::Stop() { status = Status::Stopped; }

LocationService::Status LocationService::CurrentStatus() { return status; }

LocationService::Reading LocationService::LastReading() {
  if (status != Status::Running) return {};
  // A wait of one second may end a rounding error short of it.
  const auto second = static_cast<size_t>(Time::Real() - startTime + 0.01f);
  // Started at 100 and asked at 102.5, this gives second 2, the third reading; with two readings
  // it stays at index 1. Running implies at least one reading, so size() - 1 cannot wrap.
  return readings.at(std::min(second, readings.size() - 1));
}

}  // namespace Lumo::device
