// What missions and presents call a reward. A reward whose master row is missing has the empty name.
#pragma once

#include <optional>
#include <string>

#include "data/player/records/present_data_record.h"

namespace Lumo {

// Matches the member names without regard to letter case.
std::optional<PresentType> FindPresentType(const std::string& presentType);

// An icon goes by its number.
std::string RewardName(PresentType kind, int objectId);
// The serial of a rewarded card; 0 for any other kind.
int RewardCardSerial(PresentType kind, int objectId);

}  // namespace Lumo
