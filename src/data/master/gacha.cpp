/*
 * Turns the cost type text of a gacha row into an enum value and rejects text it does not know.
 */
#include "data/master/records/gacha.h"

#include "data/player/records/item_records.h"

namespace Lumo {

CostType GachaMstRecord::CostType() const {
  // Empty text is a legal value with a default, so it must be handled before parsing, where it
  // could end in the exception.
  if (costType.empty()) return CostType::freeFriendPoint;
  // The namespace is spelled out because CostType alone would name this method here, not the enum.
  const auto parsed = ParseEnum<Lumo::CostType>(costType);
  if (!parsed) throw FormatError("There is no cost type " + costType);
  return *parsed;
}

}  // namespace Lumo
