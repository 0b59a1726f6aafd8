// One position of a party slot: where it is and which card stands there.
#pragma once

#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/party/deck_music_data.h"
#include "data/player/records/deck_records.h"

namespace Lumo {

class CardPartyCardEntity {
 public:
  CardPartyCardEntity() = default;
  // A stored position with the slot's music. A card that is no longer owned is logged and leaves it empty.
  CardPartyCardEntity(const Shared<DeckCardDataRecord>& record, const Shared<DeckUnitDataRecord>& deckUnitDataRecord);
  // A stored position with the given card and no music.
  CardPartyCardEntity(const Shared<DeckCardDataRecord>& record, const Shared<CardDataRecord>& card);
  // A friend's card.
  CardPartyCardEntity(const Shared<CardDataRecord>& record, int tempcardIndex);
  // An empty position without a card row.
  CardPartyCardEntity(int tempdeckIndex, int tempcardIndex) : deckIndex(tempdeckIndex), cardIndex(tempcardIndex) {}

  // Moves the entity, which keeps its card but gets an empty card row and no song.
  void CardPartyCardEntityByNoRecord(int newDeckIndex, int newCardIndex);
  // Fills a position of a fixed party, whose row names a master card that the player does not own. Other rows do
  // nothing.
  void CreatePartyDataFromCardMst(const Shared<DeckCardDataRecord>& record, const Shared<CardDataRecord>& card,
                                  int musicMstId);
  void SetMusic(int musicDataId);
  void ClearMusic();
  void RemoveCardData();

  bool IsLeaderSlotAndGearCard() const;
  bool IsSetCard() const { return cardDataRecord != nullptr; }
  static Shared<DeckCardDataRecord> createDeckCardDataRecord(const Shared<DeckCardDataRecord>& oldRecord);

  int deckIndex = 0;      // the slot
  int deckListIndex = 0;  // the deck's id
  int cardIndex = 0;
  int deckUnitDataId = 0;
  Shared<DeckCardDataRecord> deckCard;  // always the entity's own copy, never a repository's row
  Shared<CardDataRecord> cardDataRecord;
  Shared<CardMstRecord> cardMstRecord;
  Shared<CardDetailParamEntity> cardDetailEntity;
  Shared<DeckMusicData> musicData;

 private:
  void TakeRow(const Shared<DeckCardDataRecord>& record);
  void TakeCard(const Shared<CardDataRecord>& card);
};

}  // namespace Lumo
