// Queries over the card tables.
#pragma once

#include "data/master/records/card.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// cardMstId names a single stage of a card, while serial is common to its stages. Both are plain
// ints, so the compiler will not catch one passed for the other.
class CardMstModelRepository : public ModelRepositoryBase<CardMstModelRepository, CardMstRecord> {
 public:
  Shared<CardMstRecord> GetByCardId(int cardMstId);
  // Both levels must match exactly; there is no fallback to a neighbouring stage.
  Shared<CardMstRecord> GetBySerial(int serial, int limitBreakLevel, int rareBreakLevel);
  SharedList<CardMstRecord> GetListBySerial(int serial);
  SharedList<CardMstRecord> GetListByLimitBreakLevel(int limitBreakLevel);
  // The highest limit-break stage within one rare-break level, not across the whole serial.
  Shared<CardMstRecord> GetLimitBreakMaxCard(int serial, int rareBreakLevel);
  // Works from all stages of the serial, so any stage's serial gives the same answer.
  int GetBaseRarityBySerial(int serial);
  Shared<CardMstRecord> GetRarityMaxCard(int serial);
  // Leaves the limit-break level open; if several stages fit, the first in the table is returned.
  Shared<CardMstRecord> GetDataByRareBreakLevel(int serial, int rarity, int rareBreakLevel);
  // Covers all serials, keeping stages with at least one rare break.
  SharedList<CardMstRecord> GetRareBreakDataList();
  // The characters on those of the cards that are character cards, each once, in table order.
  std::vector<int> GetCharacterIds(const std::vector<int>& cardMstIds);
};

// Having a row in this table is what gets a card removed by RemoveAttributeDataList.
class CardAttributeMstModelRepository
    : public ModelRepositoryBase<CardAttributeMstModelRepository, CardAttributeMstRecord> {
 public:
  Shared<CardAttributeMstRecord> GetByCardMstId(int cardMstId);
  // Takes the material cards out of the list.
  void RemoveAttributeDataList(std::vector<int>& cardMstList);
};

class CardInitialParameterMstModelRepository
    : public ModelRepositoryBase<CardInitialParameterMstModelRepository, CardInitialParameterMstRecord> {
 public:
  Shared<CardInitialParameterMstRecord> GetById(int cardMstId);
};

class CardSerialMstModelRepository : public ModelRepositoryBase<CardSerialMstModelRepository, CardSerialMstRecord> {
 public:
  Shared<CardSerialMstRecord> GetBySerial(int cardSerialMstId);
};

class CardSerialVoiceStyleMstModelRepository
    : public ModelRepositoryBase<CardSerialVoiceStyleMstModelRepository, CardSerialVoiceStyleMstRecord> {
 public:
  // Empty, the plain style, for a card without a valid row.
  std::string GetVoiceStyle(int serial);
};

class CardIconMstModelRepository : public ModelRepositoryBase<CardIconMstModelRepository, CardIconMstRecord> {
 public:
  Shared<CardIconMstRecord> GetMstById(int cardMstId);
};

// Cards of the same gear type share one row.
class GearMstModelRepository : public ModelRepositoryBase<GearMstModelRepository, GearMstRecord> {
 public:
  Shared<GearMstRecord> GetDataByGearType(int gearType);
};

}  // namespace Lumo
