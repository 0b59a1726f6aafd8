#include "server/player/decks.h"

#include "data/master/records/card.h"
#include "server/player/rows.h"

namespace Lumo::Server {

namespace {

constexpr int CardsInSlot = 3;
constexpr int UnusableCost = 999;

void AddSlot(Player& player, int deckDataId, int slot) {
  const auto unit = AddRow<DeckUnitDataRecord>(player);
  unit->deckUnitDataId = player.NextId();
  unit->deckDataId = deckDataId;
  unit->deckIndex = slot;
  for (int cardIndex = 1; cardIndex <= CardsInSlot; ++cardIndex) {
    const auto position = AddRow<DeckCardDataRecord>(player);
    position->deckCardDataId = player.NextId();
    position->deckDataId = deckDataId;
    position->deckUnitDataId = unit->deckUnitDataId;
    position->deckIndex = slot;
    position->cardIndex = cardIndex;
  }
}

}  // namespace

Shared<DeckDataRecord> AddDeck(Player& player, const std::string& type, int deckIndex, int slotCount, int objectId) {
  const auto deck = AddRow<DeckDataRecord>(player);
  deck->deckDataId = player.NextId();
  deck->userFormationDataId = Require(seq::FirstOrDefault(player.Rows<UserFormationDataRecord>()))->userFormationDataId;
  deck->deckIndex = deckIndex;
  deck->name = "パーティ" + std::to_string(deckIndex);
  deck->type = type;
  deck->objectId = objectId;
  for (int slot = 1; slot <= slotCount; ++slot) AddSlot(player, deck->deckDataId, slot);
  return deck;
}

SharedList<DeckUnitDataRecord> UnitsOf(Player& player, int deckDataId) {
  return FindAll(player.Rows<DeckUnitDataRecord>(), &DeckUnitDataRecord::deckDataId, deckDataId);
}

SharedList<DeckCardDataRecord> CardsOf(Player& player, int deckDataId) {
  return FindAll(player.Rows<DeckCardDataRecord>(), &DeckCardDataRecord::deckDataId, deckDataId);
}

void PlaceCard(Player& player, int deckDataId, int slot, int cardIndex, const Shared<CardDataRecord>& card) {
  const auto position = Require(seq::Find(CardsOf(player, deckDataId), [&](const auto& row) {
    return row->deckIndex == slot && row->cardIndex == cardIndex;
  }));
  position->cardDataId = card ? card->cardDataId : 0;
  position->updatedTime = player.Now();
  RefreshDeck(player, deckDataId);
}

void RefreshDeck(Player& player, int deckDataId) {
  const auto deck = Require(FindOwn(player, &DeckDataRecord::deckDataId, deckDataId));
  deck->cost = 0;
  deck->updatedTime = player.Now();
  for (const auto& position : CardsOf(player, deckDataId)) {
    position->cardMstId = position->cardDataId == 0
                              ? 0
                              : Require(FindOwn(player, &CardDataRecord::cardDataId, position->cardDataId))->cardMstId;
    const auto cardMst = FindMaster(player, &CardMstRecord::cardMstId, position->cardMstId);
    if (cardMst && cardMst->cost != UnusableCost) deck->cost += cardMst->cost;
  }
}

}  // namespace Lumo::Server
