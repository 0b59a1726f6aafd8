// A world boss's dedicated party with its support cards, and the helpers offered for it.
#include <algorithm>
#include <limits>

#include "api/records/world_boss_records.h"
#include "data/master/records/card.h"
#include "data/master/records/world_boss.h"
#include "data/player/records/card_records.h"
#include "server/battle/battle_deck.h"
#include "server/battle/battle_waves.h"
#include "server/endpoints/world_boss.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/friends.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server::WorldBosses {

namespace {

// EditDeck fills only the rows that AddBossDeck made, so a deck keeps the number of places it
// began with even if this changes.
constexpr int kSupportCards = 3;

}  // namespace

SharedList<WorldBossSupportDeckCardDataRecord> SupportOf(Player& player, int deckDataId) {
  return FindAll(player.Rows<WorldBossSupportDeckCardDataRecord>(), &WorldBossSupportDeckCardDataRecord::deckDataId,
                 deckDataId);
}

// Both the type and the boss must match. The result is null while the player has no such deck,
// which InitializeDeck takes as its sign to make one.
Shared<DeckDataRecord> BossDeck(Player& player, int worldBossMstId) {
  return seq::Find(player.Rows<DeckDataRecord>(),
                   [&](const auto& row) { return row->type == "worldBoss" && row->objectId == worldBossMstId; });
}

namespace {

// A new dedicated party starts as a copy of the main party, its memories with it, and no support cards.
Shared<DeckDataRecord> AddBossDeck(Player& player, int worldBossMstId) {
  const auto deck = AddDeck(player, "worldBoss", 1, kBossDeckSlots, worldBossMstId);
  CopyMainParty(player, deck->deckDataId, kBossDeckSlots);
  // The places exist from the start, with cardIndex 1, 2 and 3, because EditDeck looks a place up
  // and never adds one.
  for (int cardIndex = 1; cardIndex <= kSupportCards; ++cardIndex) {
    const auto support = AddRow<WorldBossSupportDeckCardDataRecord>(player);
    support->worldBossSupportDeckCardDataId = player.NextId();
    support->deckDataId = deck->deckDataId;
    support->deckIndex = 1;
    support->cardIndex = cardIndex;
  }
  return deck;
}

InitializeWorldBossDeckRes InitializeDeck(Player& player, const InitializeWorldBossDeckReq& request) {
  Require(FindMaster(player, &WorldBossMstRecord::worldBossMstId, request.worldBossMstId));
  auto deck = BossDeck(player, request.worldBossMstId);
  // Only the first call for a boss adds rows; a repeat gives back the deck as it stands.
  if (!deck) deck = AddBossDeck(player, request.worldBossMstId);
  return {{},
          deck,
          CardsOf(player, deck->deckDataId),
          UnitsOf(player, deck->deckDataId),
          SupportOf(player, deck->deckDataId)};
}
LUMO_ENDPOINT(Endpoints::InitializeWorldBossDeck, InitializeDeck);

WorldBossDeckDataSetRes EditDeck(Player& player, const WorldBossDeckDataSetReq& request) {
  const auto deck = SaveDeck(player, *Require(request.DeckData), request.DeckUnitData, request.DeckCardData);
  if (deck->type != "worldBoss") throw Refusal("パーティの種類が正しくありません。");
  // A request without the list changes no support card, and a place that the list leaves out keeps
  // its card.
  for (const auto& sent : request.SupportDeckCardData.value_or(SharedList<WorldBossSupportDeckCardDataRecord>{})) {
    // The place is sought among this deck's own rows, so a cardIndex that it lacks, such as 4, is
    // refused.
    const auto place = Require(
        Find(SupportOf(player, deck->deckDataId), &WorldBossSupportDeckCardDataRecord::cardIndex, sent->cardIndex));
    // A cardDataId of 0 empties the place; any other must be among the player's own cards.
    const auto card =
        sent->cardDataId == 0 ? nullptr : Require(FindOwn(player, &CardDataRecord::cardDataId, sent->cardDataId));
    place->cardDataId = card ? card->cardDataId : 0;
    // This id comes from the player's card row, not from the request, so the two ids agree.
    place->cardMstId = card ? card->cardMstId : 0;
    place->updatedTime = player.Now();
  }
  // The answer is filled by position: here the units come before the cards, the reverse of
  // InitializeDeck's answer.
  return {{},
          deck,
          UnitsOf(player, deck->deckDataId),
          CardsOf(player, deck->deckDataId),
          SupportOf(player, deck->deckDataId)};
}
LUMO_ENDPOINT(Endpoints::WorldBossEditDeckData, EditDeck);

WorldBossFriendDataRes OfferBossHelpers(Player& player, const WorldBossFriendDataReq& request) {
  // The boss is only checked to exist; the helpers offered do not depend on it.
  Require(FindMaster(player, &WorldBossMstRecord::worldBossMstId, request.worldBossMstId));
  return {.worldBossFriendList = OfferHelpers(player, true)};
}
LUMO_ENDPOINT(Endpoints::WorldBossFriendData, OfferBossHelpers);

}  // namespace
}  // namespace Lumo::Server::WorldBosses
