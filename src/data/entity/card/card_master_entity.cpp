#include "data/entity/card/card_master_entity.h"

#include <algorithm>

#include "base/math.h"
#include "data/master/card_growth_repositories.h"

namespace Lumo {

int CardMasterEntity::getRangeLevel(int minLevel, int lastLevel) const { return getUpLevel(lastLevel, minLevel); }

// A limit break continues the curve below, so its base stat belongs to the level under its band. A rarity-up starts
// anew.
int CardMasterEntity::getUpLevel(int currentLevel, int minLevel) const {
  const bool continuesCurve = limitBreakLevel >= 1 && rareBreakLevel < 1;
  return currentLevel - minLevel + (continuesCurve ? 1 : 0);
}

int CardMasterEntity::StatAt(int level, int base, int max) const {
  if (level == maxLevel) return max;
  const auto band = CardLevelMstModelRepository::Instance()->GetByTypeAndLimitBreakLevelAndRarity(
      type, limitBreakLevel, rarity, rareBreakLevel);
  if (band.empty()) return base;
  const auto [first, last] = std::ranges::minmax(band, {}, [](const auto& row) { return row->level; });
  const int step = getUpLevel(level, first->level);
  const int range = getRangeLevel(first->level, last->level);
  if (step < 1 || range < 1) return base;
  return CeilToInt(static_cast<float>(max - base) / static_cast<float>(range) * static_cast<float>(step) +
                   static_cast<float>(base));
}

}  // namespace Lumo
