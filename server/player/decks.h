// Parties. A deck always has all of its rows: one a slot, and three card rows a slot, empty or not.
#pragma once

#include <string>

#include "data/player/records/deck_records.h"
#include "server/frame/player.h"

namespace Lumo {
struct CardDataRecord;
}

namespace Lumo::Server {

// An empty deck in the player's first formation.
Shared<DeckDataRecord> AddDeck(Player& player, const std::string& type, int deckIndex, int slotCount, int objectId = 0);
Shared<DeckDataRecord> FindOrAddDeck(Player& player, const std::string& type, int deckIndex, int slotCount,
                                     int objectId = 0);
// Takes the cards, the memories and a chosen formation from what a client sent. Ids, place and cost stay the server's.
Shared<DeckDataRecord> SaveDeck(Player& player, const DeckDataRecord& sent, const SharedList<DeckUnitDataRecord>& units,
                                const SharedList<DeckCardDataRecord>& cards);
SharedList<DeckUnitDataRecord> UnitsOf(Player& player, int deckDataId);
SharedList<DeckCardDataRecord> CardsOf(Player& player, int deckDataId);

// Fills the first `slotCount` slots of a new deck with the main party's cards and memories.
void CopyMainParty(Player& player, int deckDataId, int slotCount);
// Puts a card, or null for none, at a position, and works the deck's cost out again.
void PlaceCard(Player& player, int deckDataId, int slot, int cardIndex, const Shared<CardDataRecord>& card);
// Whether the card is in a party of any kind that holds it: a deck, an extra deck, the world-boss support, a cup or a
// limited arena, the last two and their extra decks only while their season lasts (arena_party_rules.h), as the card
// lists mark it. Such a card is never spent: no sale, move to the reserve box or growth takes it as a material.
bool IsInAnyParty(Player& player, int64_t cardDataId);
// Whether the party holds its cards now: a cup's or a limited arena's until its season's end, any other always.
bool HoldsItsCards(Player& player, const DeckDataRecord& deck);
// The character that leads a party: the card of its first filled slot, or null.
Shared<CardDataRecord> LeaderOf(Player& player, int deckDataId);
// The leader of the first of the player's parties of that type and season (by their order) that has one, or null.
Shared<CardDataRecord> FirstLeaderOf(Player& player, const std::string& type, int objectId);
// Brings the deck's cost and the master ids of its card rows in line with the cards that they name.
void RefreshDeck(Player& player, int deckDataId);

}  // namespace Lumo::Server
