// Parties. A deck has one unit row per slot and three card rows per slot.
#pragma once

#include "base/record.h"

namespace Lumo {

struct DeckDataRecord : RecordBase {
  int deckDataId = 0;
  int userFormationDataId = 0;  // 0: none chosen yet
  int deckIndex = 0;            // page among the decks of this type, from 1
  int userId = 0;
  std::string name;
  int cost = 0;
  std::optional<std::string> type;  // absent counts as "normal"; empty does not
  int objectId = 0;                 // the raid, world boss or quest scene that the deck belongs to
  DateTime updatedTime;
};
LUMO_RECORD(DeckDataRecord, RecordBase, deckDataId, userFormationDataId, deckIndex, userId, name, cost, type, objectId,
            updatedTime);

// One slot of a deck.
struct DeckUnitDataRecord : RecordBase {
  int deckUnitDataId = 0;
  int deckDataId = 0;
  int deckIndex = 0;  // 1 to 3 are the main slots, 4 and up the reserve
  int userId = 0;
  int musicDataId = 0;  // below 1: no music
  DateTime updatedTime;
};
LUMO_RECORD(DeckUnitDataRecord, RecordBase, deckUnitDataId, deckDataId, deckIndex, userId, musicDataId, updatedTime);

// One card position of a slot.
struct DeckCardDataRecord : RecordBase {
  int64_t deckCardDataId = 0;
  int deckDataId = 0;
  int deckUnitDataId = 0;
  int deckIndex = 0;
  int cardIndex = 0;  // 1 the character, 2 and 3 the support cards
  int userId = 0;
  int64_t cardDataId = 0;  // 0: empty
  int cardMstId = 0;
  DateTime updatedTime;
};
LUMO_RECORD(DeckCardDataRecord, RecordBase, deckCardDataId, deckDataId, deckUnitDataId, deckIndex, cardIndex, userId,
            cardDataId, cardMstId, updatedTime);

// The six support members that belong to an arena deck.
struct ExUserDeckDataRecord : RecordBase {
  int exDeckDataId = 0;
  int userId = 0;
  std::string exDeckType;
  int deckIndex = 0;
  int sessionMstId = 0;  // the cup or limited arena; 0 for the arena
  int deckDataId = 0;
  int64_t cardDataId_1 = 0;
  int cardMstId_1 = 0;
  int64_t cardDataId_2 = 0;
  int cardMstId_2 = 0;
  int64_t cardDataId_3 = 0;
  int cardMstId_3 = 0;
  int64_t cardDataId_4 = 0;
  int cardMstId_4 = 0;
  int64_t cardDataId_5 = 0;
  int cardMstId_5 = 0;
  int64_t cardDataId_6 = 0;
  int cardMstId_6 = 0;
  int effectValue = 0;
  DateTime createdTime;
  DateTime updatedTime;

  // The members in order, 0 for an empty place.
  std::vector<int64_t> GetCardDataIds() const {
    return {cardDataId_1, cardDataId_2, cardDataId_3, cardDataId_4, cardDataId_5, cardDataId_6};
  }
  std::vector<int64_t> CreateCardDataIdList() const { return GetCardDataIds(); }
};
LUMO_RECORD(ExUserDeckDataRecord, RecordBase, exDeckDataId, userId, exDeckType, deckIndex, sessionMstId, deckDataId,
            cardDataId_1, cardMstId_1, cardDataId_2, cardMstId_2, cardDataId_3, cardMstId_3, cardDataId_4, cardMstId_4,
            cardDataId_5, cardMstId_5, cardDataId_6, cardMstId_6, effectValue, createdTime, updatedTime);

struct UserFormationDataRecord : RecordBase {
  int userFormationDataId = 0;
  int userId = 0;
  int formationMstId = 0;
  int level = 0;
};
LUMO_RECORD(UserFormationDataRecord, RecordBase, userFormationDataId, userId, formationMstId, level);

}  // namespace Lumo
