/*
 * Builds the entity for one party position from a deck row, a friend's card or a fixed party's
 * master card. TakeRow copies the row and its indices, and TakeCard sets the card together with
 * its master row and detail entity. The music object exists only on some paths, so SetMusic and
 * ClearMusic do nothing without it.
 */
#include "data/entity/party/card_party_card_entity.h"

#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/master/card_repositories.h"
#include "data/player/card_repositories.h"

namespace Lumo {

CardPartyCardEntity::CardPartyCardEntity(const Shared<DeckCardDataRecord>& record,
                                         const Shared<DeckUnitDataRecord>& deckUnitDataRecord)
    : musicData(MakeShared<DeckMusicData>()) {
  TakeRow(record);
  // SetMusic relies on the music object made in the initializer list. An id below 1 means no song,
  // and the object stays as created.
  if (deckUnitDataRecord && deckUnitDataRecord->musicDataId >= 1) SetMusic(deckUnitDataRecord->musicDataId);
  // Zero marks an empty position; leaving here keeps it from being logged as a missing card.
  if (record->cardDataId == 0) return;
  TakeCard(CardDataModelRepository::Instance()->GetCardDataById(record->cardDataId));
  // Testing the master row covers two failures: the card was not found, so TakeCard stopped early,
  // or it was found but has no master row. In the second case RemoveCardData also clears the card
  // and detail already set.
  if (!cardMstRecord) {
    Debug::LogErrorFormat("[CardPartyCardEntity] パーティのカードが見つかりません cardDataId:{0}", record->cardDataId);
    RemoveCardData();
  }
}

// The music object stays null here, so a later SetMusic has no effect.
CardPartyCardEntity::CardPartyCardEntity(const Shared<DeckCardDataRecord>& record, const Shared<CardDataRecord>& card) {
  TakeRow(record);
  TakeCard(card);
}

CardPartyCardEntity::CardPartyCardEntity(const Shared<CardDataRecord>& record, int tempcardIndex)
    : deckIndex(CommonConst::DECKINDEX_FRIEND), cardIndex(tempcardIndex) {
  TakeCard(record);
}

// The deck id and the unit id keep their old values, as does the card.
void CardPartyCardEntity::CardPartyCardEntityByNoRecord(int newDeckIndex, int newCardIndex) {
  deckIndex = newDeckIndex;
  cardIndex = newCardIndex;
  deckCard = MakeShared<DeckCardDataRecord>();
  musicData = MakeShared<DeckMusicData>();
}

void CardPartyCardEntity::CreatePartyDataFromCardMst(const Shared<DeckCardDataRecord>& record,
                                                     const Shared<CardDataRecord>& card, int musicMstId) {
  // A row with cardDataId 0 and cardMstId 1203 passes; one with cardDataId 55 is a player's card
  // and is left alone.
  if (!record || record->cardDataId >= 1 || record->cardMstId == 0) return;
  TakeRow(record);
  TakeCard(card);
  // A new object drops any earlier song. The song is named by master id here, not by the player's
  // music id that SetMusic takes.
  musicData = MakeShared<DeckMusicData>();
  if (musicMstId >= 1) musicData->GenerateMusicDataFromMstId(musicMstId);
}

void CardPartyCardEntity::SetMusic(int musicDataId) {
  if (musicData) musicData->GenerateMusicData(musicDataId);
}

void CardPartyCardEntity::ClearMusic() {
  if (musicData) musicData->ClearMusic();
}

void CardPartyCardEntity::RemoveCardData() {
  cardDataRecord = nullptr;
  cardMstRecord = nullptr;
  cardDetailEntity = nullptr;
  // The zero is the same empty mark that the constructor tests. It goes into the entity's own
  // copy, so the source row keeps its id; position and music stay.
  if (deckCard) deckCard->cardDataId = 0;
}

bool CardPartyCardEntity::IsLeaderSlotAndGearCard() const {
  return deckIndex == CommonConst::DECKINDEX_LEADER && cardIndex == CommonConst::CARDINDEX_GEAR;
}

Shared<DeckCardDataRecord> CardPartyCardEntity::createDeckCardDataRecord(const Shared<DeckCardDataRecord>& oldRecord) {
  return oldRecord ? MakeShared<DeckCardDataRecord>(*oldRecord) : nullptr;
}

// The row must not be null: the copy would be null as well and is dereferenced on the next line.
void CardPartyCardEntity::TakeRow(const Shared<DeckCardDataRecord>& record) {
  deckCard = createDeckCardDataRecord(record);
  deckListIndex = deckCard->deckDataId;
  deckIndex = deckCard->deckIndex;
  cardIndex = deckCard->cardIndex;
  deckUnitDataId = deckCard->deckUnitDataId;
}

void CardPartyCardEntity::TakeCard(const Shared<CardDataRecord>& card) {
  cardDataRecord = card;
  if (!card) return;
  cardMstRecord = CardMstModelRepository::Instance()->GetByCardId(card->cardMstId);
  cardDetailEntity = MakeShared<CardDetailParamEntity>(card);
}

}  // namespace Lumo
