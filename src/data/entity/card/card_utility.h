// Card and character names, and the experience that levels take.
#pragma once

#include <string>

#include "base/shared.h"
#include "data/entity/card/charcter_type.h"

namespace Lumo {

class CardDetailParamEntity;
struct CardMstRecord;

struct CardUtility {
  // "【title】name", or the name alone without a title.
  static std::string GetCardFullName(const std::string& cardName, const std::string& cardSkillName);
  static std::string GetCardFullName(const Shared<CardMstRecord>& cardMst);
  static std::string GetCardFullName(const Shared<CardDetailParamEntity>& cardEntity);
  // "---" for an id that has no name.
  static std::string GetCharaTypeName(CharcterType type);

  // The experience from this level to the next: 0 at a cap, -1 when there is no such level.
  static int GetLevelupExp(const std::string& type, int level, int rarity, int rareBreakLevel);
  static int GetNextLevel(const std::string& type, int level, int rarity, int currentExp, int getExp,
                          int limitBreakMaxLevel, int rareBreakLevel);
};

}  // namespace Lumo
