// A card's master row converted to the limit-break stage that its level belongs to, and a four-stat preview of a card.
#pragma once

#include "data/master/records/card.h"

namespace Lumo {

class CardParameter : public CardMstRecord {
 public:
  explicit CardParameter(const Shared<CardMstRecord>& record) : CardMstRecord(*record) {}

  // Takes the stats, skills and cost of the stage that holds the next level, if the card has reached that stage.
  void GetConvertData(int level);
  Shared<CardMstRecord> GetMstRecord() const { return MakeShared<CardMstRecord>(*this); }
};

struct ParameterData {
  int Level = 0;
  int Hp = 0;
  int Atk = 0;
  int Def = 0;
  int Spd = 0;

  // Null when `cardMst` is.
  static Shared<ParameterData> CreateParameter(const Shared<CardMstRecord>& cardMst, int level, int evoLevel,
                                               int superEvoLevel);
};

}  // namespace Lumo
