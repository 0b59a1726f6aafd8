/*
 * Resolves type texts and names the kinds on a fixed list through RewardName. The strict parser
 * throws on an unknown text, while the naming overload for texts ignores letter case and answers
 * with an empty name.
 */
#include "data/entity/reward/present_utility.h"

#include <stdexcept>

#include "data/entity/reward/reward_name.h"

namespace Lumo {

PresentType PresentUtility::ToPresentType(const std::string& presentTypeStr) {
  if (const auto type = ParseEnum<PresentType>(presentTypeStr)) return *type;
  throw std::invalid_argument(presentTypeStr + " は PresentType に定義されていません");
}

std::string PresentUtility::GetNameByPresentTypeAndId(PresentType type, int objectId) {
  switch (type) {
    case PresentType::virtualMoney:
    case PresentType::friendPoint:
    case PresentType::freeCoin:
    case PresentType::card:
    case PresentType::item:
    case PresentType::icon:
    case PresentType::symbol:
      return RewardName(type, objectId);
    // Music, quest scenes, voices, dresses and boxes end here too, although RewardName could name
    // them.
    default:
      return "";
  }
}

std::string PresentUtility::GetNameByPresentTypeAndId(const std::string& presentType, int objectId) {
  const auto type = FindPresentType(presentType);
  return type ? GetNameByPresentTypeAndId(*type, objectId) : "";
}

}  // namespace Lumo
