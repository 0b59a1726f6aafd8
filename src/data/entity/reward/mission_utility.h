// Turns a mission's title template into the text that is shown.
#pragma once

#include <string>

#include "base/shared.h"

namespace Lumo {

struct MissionMstRecord;

struct MissionUtility {
  static std::string ConvertTitle(const Shared<MissionMstRecord>& missionMstRecord);
  // A text of the form "title=id" gives the title of the mission with that id.
  static std::string ConvertTitle(const std::string& missionTitle);
};

}  // namespace Lumo
