// Locking a card, and taking one out of its parties.
#include "api/records/card_records.h"
#include "api/records/deck_records.h"
#include "data/player/records/arena_party_rules.h"
#include "data/player/records/card_records.h"
#include "data/player/records/challenge_cup_records.h"
#include "data/player/records/limited_arena_records.h"
#include "server/endpoints/card_stock.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

// A card of the box or of the reserve; the answer says which, so that the client stores the row where it keeps it.
template <class Request, class Response, bool isProtected>
Response SetProtected(Player& player, const Request& request) {
  Response response;
  if (const auto card = FindOwn(player, &CardDataRecord::cardDataId, request.cardDataId)) {
    card->isProtected = isProtected;
    response.CardDataList = {card};
    return response;
  }
  const auto reserve = Require(FindReserve(player, request.cardDataId));
  reserve->isProtected = isProtected;
  response.isStockCard = true;
  response.CardDataList = {MakeShared<CardDataRecord>(*reserve)};
  return response;
}

bool LeadsNormalParty(Player& player, const DeckCardDataRecord& place) {
  const auto deck = Require(FindOwn(player, &DeckDataRecord::deckDataId, place.deckDataId));
  return place.deckIndex == 1 && place.cardIndex == 1 && deck->type.value_or("normal") == "normal";
}

// Empties the card's places among the player's stored rows of one kind, and gives all the rows of that kind.
template <class Row>
SharedList<Row> EmptyPlaces(Player& player, int64_t cardDataId) {
  for (const auto& row : FindAll(player.Rows<Row>(), &Row::cardDataId, cardDataId))
    row->cardDataId = row->cardMstId = 0;
  return player.Rows<Row>();
}

// Likewise for the six places of each extra deck.
SharedList<ExUserDeckDataRecord> EmptyExDeckPlaces(Player& player, int64_t cardDataId) {
  using Ex = ExUserDeckDataRecord;
  constexpr std::pair<int64_t Ex::*, int Ex::*> kPlaces[] = {
      {&Ex::cardDataId_1, &Ex::cardMstId_1}, {&Ex::cardDataId_2, &Ex::cardMstId_2},
      {&Ex::cardDataId_3, &Ex::cardMstId_3}, {&Ex::cardDataId_4, &Ex::cardMstId_4},
      {&Ex::cardDataId_5, &Ex::cardMstId_5}, {&Ex::cardDataId_6, &Ex::cardMstId_6}};
  for (const auto& [card, master] : kPlaces) {
    for (const auto& deck : FindAll(player.Rows<Ex>(), card, cardDataId)) (*deck).*card = (*deck).*master = 0;
  }
  return player.Rows<Ex>();
}

// The places of the player's parties of a cup (`isCup`) or of a limited arena that still hold their cards, in the rows
// that the client keeps them in apart from the other parties: the answer replaces all it keeps, and it locks their
// cards until the running arena's close.
template <class Row>
SharedList<Row> TermPlaces(Player& player, bool isCup) {
  SharedList<Row> rows;
  for (const auto& deck : player.Rows<DeckDataRecord>()) {
    if (!ArenaPartyRules::IsTermBound(deck->type) || (deck->type == "challengeCup") != isCup ||
        !HoldsItsCards(player, *deck))
      continue;
    for (const auto& place : CardsOf(player, deck->deckDataId)) {
      Row& row = *rows.emplace_back(MakeShared<Row>());
      row.deckCardDataId = place->deckCardDataId;
      row.deckDataId = place->deckDataId;
      row.deckUnitDataId = place->deckUnitDataId;
      row.deckIndex = place->deckIndex;
      row.cardIndex = place->cardIndex;
      row.userId = static_cast<int>(player.Id());
      row.cardDataId = place->cardDataId;
      row.cardMstId = place->cardMstId;
      row.userFormationDataId = deck->userFormationDataId;
      row.updatedTime = place->updatedTime;
      if constexpr (requires { row.challengeCupMstId; }) row.challengeCupMstId = deck->objectId;
      if constexpr (requires { row.limitedArenaMstId; }) {
        row.limitedArenaMstId = deck->objectId;
        row.deckType = deck->type;
      }
    }
  }
  return rows;
}

// Those kept in rows of the kind itself, and those of the parties.
template <class Row>
SharedList<Row> CupOrArenaPlaces(Player& player, int64_t cardDataId, bool isCup) {
  SharedList<Row> rows = EmptyPlaces<Row>(player, cardDataId);
  for (auto& row : TermPlaces<Row>(player, isCup)) rows.push_back(std::move(row));
  return rows;
}

ReleaseDeckRes ReleaseDeck(Player& player, const ReleaseDeckReq& request) {
  const int64_t id = Require(FindOwn(player, &CardDataRecord::cardDataId, request.cardDataId))->cardDataId;
  for (const auto& place : FindAll(player.Rows<DeckCardDataRecord>(), &DeckCardDataRecord::cardDataId, id)) {
    if (!LeadsNormalParty(player, *place))
      PlaceCard(player, place->deckDataId, place->deckIndex, place->cardIndex, nullptr);
  }
  ReleaseDeckRes response;
  response.DeckList = MakeShared<DeckList>(player.Rows<DeckDataRecord>(), player.Rows<DeckUnitDataRecord>(),
                                           player.Rows<DeckCardDataRecord>());
  response.ExDeckDataList = EmptyExDeckPlaces(player, id);
  response.supportDeckCardDataList = EmptyPlaces<WorldBossSupportDeckCardDataRecord>(player, id);
  response.ChallengeCupDeckList = CupOrArenaPlaces<ChallengeCupDeckCardDataRecord>(player, id, true);
  response.LimitedArenaDeckList = CupOrArenaPlaces<LimitedArenaDeckCardDataRecord>(player, id, false);
  return response;
}

LUMO_ENDPOINT(Endpoints::CardProtect, &SetProtected<CardProtectReq, CardProtectRes, true>);
LUMO_ENDPOINT(Endpoints::CardUnProtect, &SetProtected<CardUnProtectReq, CardUnProtectRes, false>);
LUMO_ENDPOINT(Endpoints::ReleaseDeck, ReleaseDeck);

}  // namespace
}  // namespace Lumo::Server
