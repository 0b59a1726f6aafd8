#include "server/player/decks.h"

#include "data/master/records/card.h"
#include "data/master/records/challenge_cup.h"
#include "data/master/records/limited_arena.h"
#include "data/player/records/arena_party_rules.h"
#include "data/player/records/card_records.h"
#include "data/player/records/challenge_cup_records.h"
#include "data/player/records/limited_arena_records.h"
#include "data/player/records/music_data_record.h"
#include "data/player/records/party_rules.h"
#include "data/player/records/world_boss_records.h"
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

// Each card stands once and in a position of its kind, the characters are of different serials, and there is a leader.
void RequireSoundDeck(Player& player, int deckDataId) {
  const auto filled = seq::Where(CardsOf(player, deckDataId), [](const auto& row) { return row->cardDataId != 0; });
  std::vector<int> characters;
  for (const auto& row : filled) {
    const auto master = Require(FindMaster(player, &CardMstRecord::cardMstId, row->cardMstId));
    const bool isCharacter = master->type == "gear";
    if (isCharacter != (row->cardIndex == 1) ||
        FindAll(filled, &DeckCardDataRecord::cardDataId, row->cardDataId).size() > 1)
      throw Refusal("パーティの編成が正しくありません。");
    if (isCharacter) characters.push_back(master->serial);
  }
  if (PartyRules::SharedSerial(characters) != 0) throw Refusal("同じキャラクターは1つのパーティに1人までです。");
  if (!seq::Any(filled, [](const auto& row) { return row->deckIndex == 1 && row->cardIndex == 1; }))
    throw Refusal("リーダーが設定されていません。");
}

// The end of a cup's season, or of a limited arena's; a season that the game does not hold has ended.
std::optional<DateTime> CupEnd(Player& player, int challengeCupMstId) {
  const auto cup = FindMaster(player, &ChallengeCupMstRecord::challengeCupMstId, challengeCupMstId);
  return cup ? cup->closeTime : DateTime();
}

std::optional<DateTime> LimitedArenaEnd(Player& player, int limitedArenaMstId) {
  const auto arena = FindMaster(player, &LimitedArenaMstRecord::limitedArenaMstId, limitedArenaMstId);
  return arena ? arena->closeTime : DateTime();
}

// When the party stops holding its cards: a cup's or a limited arena's at its season's end; any other never, which
// nullopt stands for.
std::optional<DateTime> SeasonEnd(Player& player, const DeckDataRecord& deck) {
  if (!ArenaPartyRules::IsTermBound(deck.type)) return std::nullopt;
  return deck.type == "challengeCup" ? CupEnd(player, deck.objectId) : LimitedArenaEnd(player, deck.objectId);
}

bool IsInHoldingExParty(Player& player, int64_t cardDataId) {
  const DateTime now = player.Now();
  const bool isALimitedArenaHeld = seq::Any(player.Master<LimitedArenaMstRecord>(), [&](const auto& arena) {
    return arena->valid >= 1 && ArenaPartyRules::IsOpen(*arena, now);
  });
  return seq::Any(player.Rows<ExUserDeckDataRecord>(), [&](const Shared<ExUserDeckDataRecord>& deck) {
    if (!seq::Contains(deck->GetCardDataIds(), cardDataId)) return false;
    const auto cup = FindMaster(player, &ChallengeCupMstRecord::challengeCupMstId, deck->sessionMstId);
    return ArenaPartyRules::ExPartyHolds(deck->exDeckType, cup && ArenaPartyRules::IsOpen(*cup, now),
                                         isALimitedArenaHeld);
  });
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

Shared<DeckDataRecord> FindOrAddDeck(Player& player, const std::string& type, int deckIndex, int slotCount,
                                     int objectId) {
  const auto deck = seq::Find(player.Rows<DeckDataRecord>(), [&](const auto& row) {
    return row->type == type && row->deckIndex == deckIndex && row->objectId == objectId;
  });
  return deck ? deck : AddDeck(player, type, deckIndex, slotCount, objectId);
}

Shared<CardDataRecord> LeaderOf(Player& player, int deckDataId) {
  if (deckDataId == 0) return nullptr;
  for (const auto& slot : FindAll(player.Rows<DeckCardDataRecord>(), &DeckCardDataRecord::deckDataId, deckDataId)) {
    if (slot->cardIndex == 1 && slot->cardDataId != 0)
      return FindOwn(player, &CardDataRecord::cardDataId, slot->cardDataId);
  }
  return nullptr;
}

Shared<CardDataRecord> FirstLeaderOf(Player& player, const std::string& type, int objectId) {
  const auto decks =
      seq::SortedBy(seq::Where(player.Rows<DeckDataRecord>(),
                               [&](const auto& deck) { return deck->type == type && deck->objectId == objectId; }),
                    [](const auto& deck) { return deck->deckIndex; });
  for (const auto& deck : decks) {
    if (const auto leader = LeaderOf(player, deck->deckDataId)) return leader;
  }
  return nullptr;
}

Shared<DeckDataRecord> SaveDeck(Player& player, const DeckDataRecord& sent, const SharedList<DeckUnitDataRecord>& units,
                                const SharedList<DeckCardDataRecord>& cards) {
  const auto deck = Require(FindOwn(player, &DeckDataRecord::deckDataId, sent.deckDataId));
  if (deck->type != sent.type) throw Refusal("パーティの種類が正しくありません。");
  // A party holds its own units and places, no more.
  if (units.size() > UnitsOf(player, deck->deckDataId).size() ||
      cards.size() > CardsOf(player, deck->deckDataId).size())
    throw Refusal("パーティの編成が正しくありません。");
  if (sent.userFormationDataId != 0) {
    Require(FindOwn(player, &UserFormationDataRecord::userFormationDataId, sent.userFormationDataId));
    deck->userFormationDataId = sent.userFormationDataId;
  }
  for (const auto& unit : units) {
    if (unit->musicDataId != 0) Require(FindOwn(player, &MusicDataRecord::musicDataId, unit->musicDataId));
    Require(Find(UnitsOf(player, deck->deckDataId), &DeckUnitDataRecord::deckIndex, unit->deckIndex))->musicDataId =
        unit->musicDataId;
  }
  for (const auto& row : cards) {
    const auto card =
        row->cardDataId == 0 ? nullptr : Require(FindOwn(player, &CardDataRecord::cardDataId, row->cardDataId));
    PlaceCard(player, deck->deckDataId, row->deckIndex, row->cardIndex, card);
  }
  RequireSoundDeck(player, deck->deckDataId);
  return deck;
}

SharedList<DeckUnitDataRecord> UnitsOf(Player& player, int deckDataId) {
  return FindAll(player.Rows<DeckUnitDataRecord>(), &DeckUnitDataRecord::deckDataId, deckDataId);
}

SharedList<DeckCardDataRecord> CardsOf(Player& player, int deckDataId) {
  return FindAll(player.Rows<DeckCardDataRecord>(), &DeckCardDataRecord::deckDataId, deckDataId);
}

void CopyMainParty(Player& player, int deckDataId, int slotCount) {
  const int main = player.One<UserDataRecord>()->mainDeckDataId;
  for (const auto& place : CardsOf(player, main)) {
    if (place->cardDataId == 0 || place->deckIndex > slotCount) continue;
    PlaceCard(player, deckDataId, place->deckIndex, place->cardIndex,
              FindOwn(player, &CardDataRecord::cardDataId, place->cardDataId));
  }
  const auto units = UnitsOf(player, deckDataId);
  for (const auto& unit : UnitsOf(player, main)) {
    if (const auto copy = Find(units, &DeckUnitDataRecord::deckIndex, unit->deckIndex))
      copy->musicDataId = unit->musicDataId;
  }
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

bool HoldsItsCards(Player& player, const DeckDataRecord& deck) {
  const std::optional<DateTime> end = SeasonEnd(player, deck);
  return !end || ArenaPartyRules::Holds(*end, player.Now());
}

bool IsInAnyParty(Player& player, int64_t cardDataId) {
  const DateTime now = player.Now();
  const auto holds = [&](const std::optional<DateTime>& seasonEnd) {
    return !seasonEnd || ArenaPartyRules::Holds(*seasonEnd, now);
  };
  const auto names = [&](const auto& rows, const auto& seasonEndOf) {
    return seq::Any(rows, [&](const auto& row) { return row->cardDataId == cardDataId && holds(seasonEndOf(*row)); });
  };
  const auto deckSeasonEnd = [&](const DeckCardDataRecord& place) {
    const auto deck = FindOwn(player, &DeckDataRecord::deckDataId, place.deckDataId);
    return deck ? SeasonEnd(player, *deck) : std::nullopt;
  };
  const auto cupEnd = [&](const ChallengeCupDeckCardDataRecord& place) {
    return CupEnd(player, place.challengeCupMstId);
  };
  const auto arenaEnd = [&](const LimitedArenaDeckCardDataRecord& place) {
    return LimitedArenaEnd(player, place.limitedArenaMstId);
  };
  const auto always = [](const auto&) { return std::optional<DateTime>(); };
  return names(player.Rows<DeckCardDataRecord>(), deckSeasonEnd) ||
         names(player.Rows<WorldBossSupportDeckCardDataRecord>(), always) ||
         names(player.Rows<ChallengeCupDeckCardDataRecord>(), cupEnd) ||
         names(player.Rows<LimitedArenaDeckCardDataRecord>(), arenaEnd) || IsInHoldingExParty(player, cardDataId);
}

}  // namespace Lumo::Server
