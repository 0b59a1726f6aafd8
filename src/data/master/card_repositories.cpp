/*
 * Finds cards and their side data by card id, serial or gear type. One serial covers several
 * stages of a card, which can differ in limit-break level, rare-break level and rarity, so the
 * serial queries test those fields, return the whole list or pick its highest or lowest row. Voice
 * styles hang on the serial; icons, attributes and initial parameters hang on the card id.
 */
#include "data/master/card_repositories.h"

#include "base/seq.h"
#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

Shared<CardMstRecord> CardMstModelRepository::GetByCardId(int cardMstId) {
  return First(&Record::cardMstId, cardMstId);
}

Shared<CardMstRecord> CardMstModelRepository::GetBySerial(int serial, int limitBreakLevel, int rareBreakLevel) {
  return First(&Record::serial, serial, [&](const Record& row) {
    return row.limitBreakLevel == limitBreakLevel && row.rareBreakLevel == rareBreakLevel;
  });
}

SharedList<CardMstRecord> CardMstModelRepository::GetListBySerial(int serial) { return Where(&Record::serial, serial); }

SharedList<CardMstRecord> CardMstModelRepository::GetListByLimitBreakLevel(int limitBreakLevel) {
  return Where(&Record::limitBreakLevel, limitBreakLevel);
}

Shared<CardMstRecord> CardMstModelRepository::GetLimitBreakMaxCard(int serial, int rareBreakLevel) {
  // Narrowing to one rare-break level comes first; otherwise a higher limit break from another
  // rare-break level could win.
  return seq::MaxBy(
      Where(&Record::serial, serial, [&](const Record& row) { return row.rareBreakLevel == rareBreakLevel; }),
      std::mem_fn(&Record::limitBreakLevel));
}

int CardMstModelRepository::GetBaseRarityBySerial(int serial) {
  // The lowest rarity among the stages stands for the base: rows of rarity 5, 5 and 6 give 5.
  return ColumnOf(seq::MinBy(GetListBySerial(serial), std::mem_fn(&Record::rarity)), &Record::rarity);
}

Shared<CardMstRecord> CardMstModelRepository::GetRarityMaxCard(int serial) {
  // Only rarity is compared, so limit-break level plays no part in choosing among rows that share
  // the top rarity.
  return seq::MaxBy(GetListBySerial(serial), std::mem_fn(&Record::rarity));
}

Shared<CardMstRecord> CardMstModelRepository::GetDataByRareBreakLevel(int serial, int rarity, int rareBreakLevel) {
  return First(&Record::serial, serial,
               [&](const Record& row) { return row.rarity == rarity && row.rareBreakLevel == rareBreakLevel; });
}

SharedList<CardMstRecord> CardMstModelRepository::GetRareBreakDataList() {
  return Where([](const Record& row) { return row.rareBreakLevel > 0; });
}

std::vector<int> CardMstModelRepository::GetCharacterIds(const std::vector<int>& cardMstIds) {
  // The scan follows the table, so the order of cardMstIds has no effect on the result. Two listed
  // cards of one character add that character once.
  return DistinctValues(
      Where([&](const Record& row) { return row.type == "gear" && seq::Contains(cardMstIds, row.cardMstId); }),
      &Record::characterMstId);
}

Shared<CardAttributeMstRecord> CardAttributeMstModelRepository::GetByCardMstId(int cardMstId) {
  return First(&Record::cardMstId, cardMstId);
}

void CardAttributeMstModelRepository::RemoveAttributeDataList(std::vector<int>& cardMstList) {
  // A row's existence is the whole test. The list is changed in place and keeps its order: {1, 2,
  // 3} with a row for 2 becomes {1, 3}.
  std::erase_if(cardMstList, [this](int cardMstId) { return GetByCardMstId(cardMstId) != nullptr; });
}

Shared<CardInitialParameterMstRecord> CardInitialParameterMstModelRepository::GetById(int cardMstId) {
  return First(&Record::cardMstId, cardMstId);
}

Shared<CardSerialMstRecord> CardSerialMstModelRepository::GetBySerial(int cardSerialMstId) {
  return First(&Record::cardSerialMstId, cardSerialMstId);
}

std::string CardSerialVoiceStyleMstModelRepository::GetVoiceStyle(int serial) {
  // Testing validity inside the search lets a later valid row answer when an earlier one is
  // invalid.
  const auto found = First(&Record::serial, serial, [](const Record& row) { return row.valid; });
  return found ? found->voiceStyle : std::string();
}

Shared<CardIconMstRecord> CardIconMstModelRepository::GetMstById(int cardMstId) {
  return First(&Record::cardMstId, cardMstId);
}

Shared<GearMstRecord> GearMstModelRepository::GetDataByGearType(int gearType) {
  return First(&Record::gearType, gearType);
}

LUMO_MASTER_REPOSITORY(CardMst);
LUMO_MASTER_REPOSITORY(CardSerialMst);
LUMO_MASTER_REPOSITORY(CardAttributeMst);
LUMO_MASTER_REPOSITORY(CardInitialParameterMst);
LUMO_MASTER_REPOSITORY(CardSerialVoiceStyleMst);
LUMO_MASTER_REPOSITORY(CardIconMst);
LUMO_MASTER_REPOSITORY(GearMst);

}  // namespace Lumo
