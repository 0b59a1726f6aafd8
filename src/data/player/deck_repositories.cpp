/*
 * Finds the player's decks, their units and cards, the arena decks, formations and world-boss
 * support cards. A deck is spread over several tables joined by deckDataId, with deckIndex and
 * cardIndex giving a position inside it. Some lookups search the stored table, others a list the
 * caller passes in. The three arena lookups by card share FirstHolding, which also asks the master
 * data whether the event is still held.
 */
#include "data/player/deck_repositories.h"

#include "base/seq.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/records/arena_party_rules.h"

namespace Lumo {

Shared<DeckDataRecord> DeckDataModelRepository::GetByDeckDataId(int deckDataId) {
  return First(&DeckDataRecord::deckDataId, deckDataId);
}

SharedList<DeckDataRecord> DeckDataModelRepository::GetListByType(const std::string& type) {
  // A deck without a type counts as "normal", so asking for "normal" returns both the marked and
  // the unmarked decks.
  return Where([&](const auto& deck) { return deck.type.value_or("normal") == type; });
}

SharedList<DeckDataRecord> DeckDataModelRepository::GetListByTypeAndObjectId(const std::string& type, int objectId) {
  // Here an absent type equals no text, so unmarked decks are not returned even for "normal",
  // unlike in GetListByType.
  return Where([&](const auto& deck) { return deck.type == type && deck.objectId == objectId; });
}

SharedList<DeckDataRecord> DeckDataModelRepository::GetListByTypeAndDeckDataId(const std::string& type,
                                                                               int deckDataId) {
  // The id narrows the list to that deck, and the type guards against a deck of another kind. The
  // result is empty if the two do not agree.
  return Where([&](const auto& deck) { return deck.type == type && deck.deckDataId == deckDataId; });
}

Shared<DeckDataRecord> DeckDataModelRepository::CreateDeckDataRecord(const Shared<DeckDataRecord>& oldRecord) {
  // A separate record with the same values, the id included, so assigning to its fields leaves the
  // old record as it was. It is not stored here, and the old record must not be null.
  return MakeShared<DeckDataRecord>(*oldRecord);
}

Shared<DeckUnitDataRecord> DeckUnitDataModelRepository::GetUnitByDeckUnitDataId(int deckUnitDataId) {
  return First(&DeckUnitDataRecord::deckUnitDataId, deckUnitDataId);
}

SharedList<DeckUnitDataRecord> DeckUnitDataModelRepository::GetUnitDataByDeckDataId(int deckDataId) {
  return Where(&DeckUnitDataRecord::deckDataId, deckDataId);
}

SharedList<DeckUnitDataRecord> DeckUnitDataModelRepository::GetUnitDataByDeckIndex(int deckDataId, int deckIndex) {
  return Where(&DeckUnitDataRecord::deckDataId, deckDataId,
               [&](const auto& unit) { return unit.deckIndex >= deckIndex; });
}

// Searches only the list passed in, so the answer reflects that list even where it differs from
// the stored table.
Shared<DeckUnitDataRecord> DeckUnitDataModelRepository::GetDataByRecordList(
    int deckUnitDataId, int deckIndex, const SharedList<DeckUnitDataRecord>& deckUnitDataRecordList) {
  return seq::Find(deckUnitDataRecordList, [&](const auto& unit) {
    return unit->deckUnitDataId == deckUnitDataId && unit->deckIndex == deckIndex;
  });
}

SharedList<DeckCardDataRecord> DeckCardDataModelRepository::GetCardByDeckDataId(int deckDataId) {
  return Where(&DeckCardDataRecord::deckDataId, deckDataId);
}

SharedList<DeckCardDataRecord> DeckCardDataModelRepository::GetListByDeckDataIdDeckIndex(int deckDataId,
                                                                                         int deckIndex) {
  return Where(&DeckCardDataRecord::deckDataId, deckDataId,
               [&](const auto& card) { return card.deckIndex == deckIndex; });
}

SharedList<DeckCardDataRecord> DeckCardDataModelRepository::GetListByDeckDataIdCardIndex(int deckDataId,
                                                                                         int cardIndex) {
  // The same card position across all units of the deck, where the query above gives all positions
  // of one unit.
  return Where(&DeckCardDataRecord::deckDataId, deckDataId,
               [&](const auto& card) { return card.cardIndex == cardIndex; });
}

Shared<DeckCardDataRecord> DeckCardDataModelRepository::GetDataByIndex(int deckDataId, int deckIndex, int cardIndex) {
  // Narrows to the deck first, then shares the position test with GetDataByRecordList, so both
  // agree on what a position is.
  return GetDataByRecordList(deckDataId, deckIndex, cardIndex, GetCardByDeckDataId(deckDataId));
}

Shared<DeckCardDataRecord> DeckCardDataModelRepository::GetDataByRecordList(
    int deckDataId, int deckIndex, int cardIndex, const SharedList<DeckCardDataRecord>& getDeckCardDataRecordList) {
  return seq::Find(getDeckCardDataRecordList, [&](const auto& card) {
    // The deck is compared as well, because a caller's list may mix several decks that use the
    // same indexes.
    return card->deckDataId == deckDataId && card->deckIndex == deckIndex && card->cardIndex == cardIndex;
  });
}

Shared<DeckCardDataRecord> DeckCardDataModelRepository::GetDataByCardDataId(int64_t cardDataId) {
  // A card may be in more than one deck, and only one row comes back. To ask about a certain deck,
  // pass its cards to GetDataByCardDataIdFromList.
  return First(&DeckCardDataRecord::cardDataId, cardDataId);
}

Shared<DeckCardDataRecord> DeckCardDataModelRepository::GetDataByCardDataIdFromList(
    int64_t cardDataId, const SharedList<DeckCardDataRecord>& deckCardDataList) {
  return seq::Find(deckCardDataList, [&](const auto& card) { return card->cardDataId == cardDataId; });
}

Shared<ExUserDeckDataRecord> ExUserDeckDataModelRepository::GetDataByDeckType(const std::string& deckType,
                                                                              int deckIndex) {
  // Does not look at the session, so use GetDataByDeckDataId when decks of different sessions must
  // be told apart.
  return First([&](const auto& deck) { return deck.exDeckType == deckType && deck.deckIndex == deckIndex; });
}

Shared<ExUserDeckDataRecord> ExUserDeckDataModelRepository::GetDataByDeckDataId(int deckDataId, int sessionMstId,
                                                                                const std::string& exDeckType) {
  return First([&](const auto& deck) {
    // All three are needed: the same deck id under another session or type is a different entry.
    return deck.deckDataId == deckDataId && deck.sessionMstId == sessionMstId && deck.exDeckType == exDeckType;
  });
}

Shared<ExUserDeckDataRecord> ExUserDeckDataModelRepository::GetPvpDataByCardDataId(int64_t cardDataId) {
  return FirstHolding(cardDataId, {"pvp_2"});
}

Shared<ExUserDeckDataRecord> ExUserDeckDataModelRepository::GetChallengeCupDataByCardDataId(int64_t cardDataId) {
  return FirstHolding(cardDataId, {"challengeCup"});
}

Shared<ExUserDeckDataRecord> ExUserDeckDataModelRepository::GetLimitedArenaDataByCardDataId(int64_t cardDataId) {
  // Both sides are searched, so a card used only in defence is found too. The type of the returned
  // deck tells which side it is.
  return FirstHolding(cardDataId, {"limitedArena_offence", "limitedArena_defence"});
}

// Only a deck that holds its members now, by the arenas' rule, counts.
Shared<ExUserDeckDataRecord> ExUserDeckDataModelRepository::FirstHolding(
    int64_t cardDataId, std::initializer_list<std::string_view> types) {
  // The same for all decks, so it is looked up once before the scan. The challenge cup is asked
  // per deck below, because each deck names its own session.
  const bool isALimitedArenaHeld = LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord() != nullptr;
  return First([&](const auto& deck) {
    // Type and membership are tested first, so the cup is looked up only for decks that contain
    // the card. A deck of an ended event is passed over and the search goes on, so a later deck
    // can still match.
    return seq::Contains(types, deck.exDeckType) && seq::Contains(deck.GetCardDataIds(), cardDataId) &&
           ArenaPartyRules::ExPartyHolds(
               deck.exDeckType, ChallengeCupMstModelRepository::Instance()->IsOpenEvent(deck.sessionMstId) != nullptr,
               isALimitedArenaHeld);
  });
}

// Takes the id of the player's own formation row; the query below takes the master formation's id.
// Both are ints, so they are easily swapped.
Shared<UserFormationDataRecord> UserFormationDataModelRepository::GetByFormationDataId(int userFormationDataId) {
  return First(&UserFormationDataRecord::userFormationDataId, userFormationDataId);
}

Shared<UserFormationDataRecord> UserFormationDataModelRepository::GetByFomationMstId(int formationMstId) {
  return First(&UserFormationDataRecord::formationMstId, formationMstId);
}

Shared<WorldBossSupportDeckCardDataRecord> WorldBossSupportDeckCardDataModelRepository::GetSupportDeckDataById(
    int64_t cardDataId) {
  // Looks through the support cards of all decks, so the row found may belong to any of them.
  return First(&WorldBossSupportDeckCardDataRecord::cardDataId, cardDataId);
}

SharedList<WorldBossSupportDeckCardDataRecord> WorldBossSupportDeckCardDataModelRepository::GetDeckDataListByDeckDataId(
    int deckDataId) {
  return Where(&WorldBossSupportDeckCardDataRecord::deckDataId, deckDataId);
}

Shared<WorldBossSupportDeckCardDataRecord>
WorldBossSupportDeckCardDataModelRepository::GetDeckDataByDeckDataIdCardIndex(int deckDataId, int cardIndex) {
  // Deck and position together pick the card. Null when the deck has no row at that position.
  return First([&](const auto& card) { return card.deckDataId == deckDataId && card.cardIndex == cardIndex; });
}

}  // namespace Lumo
