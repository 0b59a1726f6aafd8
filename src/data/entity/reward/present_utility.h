// Reads the kind of a reward from its text, and names rewards.
#pragma once

#include <string>

#include "data/player/records/present_data_record.h"

namespace Lumo {

struct PresentUtility {
  // The name must match exactly, or it throws std::invalid_argument.
  static PresentType ToPresentType(const std::string& presentTypeStr);
  // Empty for a kind that has no name of its own, and for a missing master row.
  static std::string GetNameByPresentTypeAndId(PresentType type, int objectId);
  static std::string GetNameByPresentTypeAndId(const std::string& presentType, int objectId);
};

}  // namespace Lumo
