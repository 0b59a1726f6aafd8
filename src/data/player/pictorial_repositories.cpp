/*
 * Finds encyclopedia rows by a card's serial, in some tables narrowed further by a level. An owned
 * card carries no serial, so its lookup goes through the card master first.
 */
#include "data/player/pictorial_repositories.h"

#include "data/master/card_repositories.h"
#include "data/player/records/card_records.h"

namespace Lumo {

Shared<PictorialDataRecord> PictorialDataModelRepository::GetBySerial(int serial) {
  // Evolution is not looked at: of several rows with this serial, the first is returned.
  return First(&PictorialDataRecord::serial, serial);
}

Shared<PictorialDataRecord> PictorialDataModelRepository::GetBySerialAndEvol(int serial, int evolution) {
  return First(&PictorialDataRecord::serial, serial, [&](const auto& row) { return row.evolutionLevel == evolution; });
}

Shared<PictorialExpertDataRecord> PictorialExpertDataModelRepository::GetBySerial(int serial) {
  return First(&PictorialExpertDataRecord::serial, serial);
}

Shared<PictorialExpertDataRecord> PictorialExpertDataModelRepository::GetByCardData(
    const Shared<CardDataRecord>& cardData) {
  // The card is dereferenced unchecked, so cardData must not be null. A card without a master row
  // gives null.
  const auto cardMst = CardMstModelRepository::Instance()->GetByCardId(cardData->cardMstId);
  return cardMst ? GetBySerial(cardMst->serial) : nullptr;
}

Shared<PictorialRareBreakDataRecord> PictorialRareBreakDataModelRepository::GetDataBySerialAndLevel(
    int serial, int rareBreakLevel) {
  return First(&PictorialRareBreakDataRecord::serial, serial,
               [&](const auto& row) { return row.rareBreakLevel == rareBreakLevel; });
}

}  // namespace Lumo
