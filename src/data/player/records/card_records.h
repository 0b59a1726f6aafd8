// Owned cards, in hand and in the reserve box.
#pragma once

#include "base/record.h"

namespace Lumo {

struct CardDataRecord : RecordBase {
  int64_t cardDataId = 0;  // negative in a record made only for display
  int userId = 0;
  int cardMstId = 0;
  int level = 0;
  int exp = 0;
  int evolutionLevel = 0;
  int expertLevel = 0;
  int expertExp = 0;
  int hpBonus = 0;
  int attackBonus = 0;
  int defenceBonus = 0;
  bool isProtected = false;
  int skillLevel_1 = 0;
  int skillLevel_2 = 0;
  int superEvolutionLevel = 0;
  int superEvolutionExp = 0;
  DateTime createdTime;
  bool directionFlg = false;  // the draw of this card plays the special presentation
};
LUMO_RECORD(CardDataRecord, RecordBase, cardDataId, userId, cardMstId, level, exp, evolutionLevel, expertLevel,
            expertExp, hpBonus, attackBonus, defenceBonus, isProtected, skillLevel_1, skillLevel_2, superEvolutionLevel,
            superEvolutionExp, createdTime, directionFlg);

// A card in the reserve box, which keeps no super-evolution values.
struct CardStockDataRecord : RecordBase {
  int64_t cardDataId = 0;
  int userId = 0;
  int cardMstId = 0;
  int level = 0;
  int exp = 0;
  int evolutionLevel = 0;
  int expertLevel = 0;
  int expertExp = 0;
  int hpBonus = 0;
  int attackBonus = 0;
  int defenceBonus = 0;
  bool isProtected = false;
  int skillLevel_1 = 0;
  int skillLevel_2 = 0;
  DateTime createdTime;
};
LUMO_RECORD(CardStockDataRecord, RecordBase, cardDataId, userId, cardMstId, level, exp, evolutionLevel, expertLevel,
            expertExp, hpBonus, attackBonus, defenceBonus, isProtected, skillLevel_1, skillLevel_2, createdTime);

}  // namespace Lumo
