// A card that a party holds is no material: training and limit breaks refuse it as selling and storing do, whatever
// kind of party holds it, and leave the card and the party as they were. A cup's party and a limited arena's, and their
// extra parties, hold their cards only until the arena closes.
#include <gmock/gmock.h>

#include "api/records/card_records.h"
#include "api/records/stock_records.h"
#include "data/player/records/card_records.h"
#include "data/player/records/challenge_cup_records.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/limited_arena_records.h"
#include "data/player/records/world_boss_records.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "tests/server/claims.h"

namespace Lumo::Server {
namespace {

constexpr int kTrainee = 10103;    // a character with room to grow
constexpr int kAtItsCap = 110302;  // ready for its limit break
constexpr int kCopy = 10302;       // a copy that could feed either
constexpr int kTheirDeck = 99999;  // the rule reads only the card that a row names
constexpr int kSeason = 1;         // the sample game's cup and limited arena, both open on its day until 2026-07-08
const DateTime kAfterTheClose = kContentDay.AddDays(30);

// Each kind of party that can name a card, with how it names one, and whether it holds the card only while its arena
// is open.
struct PartyKind {
  std::string name;
  std::function<void(Player&, int64_t cardDataId)> place;
  bool isTermBound = false;
};

template <class Row>
void PlaceIn(Player& player, int64_t cardDataId) {
  const auto row = AddRow<Row>(player);
  row->deckDataId = kTheirDeck;
  row->cardIndex = 1;
  row->cardDataId = cardDataId;
  if constexpr (requires { row->challengeCupMstId; }) row->challengeCupMstId = kSeason;
  if constexpr (requires { row->limitedArenaMstId; }) row->limitedArenaMstId = kSeason;
}

// A party of its own of that type and season, as the arena's party editors make them.
auto InDeck(const std::string& type) {
  return [type](Player& player, int64_t cardDataId) {
    const auto deck = AddDeck(player, type, 1, 1, kSeason);
    PlaceCard(player, deck->deckDataId, 1, 1, FindOwn(player, &CardDataRecord::cardDataId, cardDataId));
  };
}

auto InExDeck(const std::string& type) {
  return [type](Player& player, int64_t cardDataId) {
    const auto deck = AddRow<ExUserDeckDataRecord>(player);
    deck->exDeckDataId = player.NextId();
    deck->exDeckType = type;
    deck->sessionMstId = type == "pvp_2" ? 0 : kSeason;
    deck->cardDataId_4 = cardDataId;
  };
}

const std::vector<PartyKind>& PartyKinds() {
  static const std::vector<PartyKind> kinds = {
      {"an ordinary party", PlaceIn<DeckCardDataRecord>},
      {"a labyrinth support", PlaceIn<WorldBossSupportDeckCardDataRecord>},
      {"the regular arena's party", InDeck("pvp_2")},
      {"the regular arena's ex party", InExDeck("pvp_2")},
      {"a cup party", InDeck("challengeCup"), true},
      {"a cup's party row", PlaceIn<ChallengeCupDeckCardDataRecord>, true},
      {"a cup's ex party", InExDeck("challengeCup"), true},
      {"a limited arena's offence", InDeck("offence"), true},
      {"a limited arena's defence", InDeck("defence"), true},
      {"a limited arena's party row", PlaceIn<LimitedArenaDeckCardDataRecord>, true},
      {"a limited arena's ex party", InExDeck("limitedArena_defence"), true},
  };
  return kinds;
}

int64_t IdOf(Player& player, int cardMstId) {
  return Require(FindOwn(player, &CardDataRecord::cardMstId, cardMstId))->cardDataId;
}

// Four copies of a card that the party holds, one for each claim, so that each shows its own fault.
std::vector<int64_t> PlacedCopies(Player& player, const PartyKind& kind) {
  std::vector<int64_t> copies;
  for (int each = 0; each < 4; ++each) {
    copies.push_back(AddCard(player, kCopy)->cardDataId);
    kind.place(player, copies.back());
  }
  return copies;
}

// What a party's card is refused for: feeding a training or a limit break, a sale, a move to the reserve.
void ClaimEach(std::vector<RefusedClaim>& claims, const PartyKind& kind, const std::vector<int64_t>& copies,
               int64_t trainee, int64_t atItsCap) {
  constexpr char kInParty[] = "パーティに編成中のカードは素材にできません。";
  claims.push_back(
      {"a training fed with a card of " + kind.name,
       Claim(Endpoints::CardEnhance, CardEnhanceReq{.baseCardDataId = trainee, .materialCardDataId = {copies[0]}}),
       kInParty});
  claims.push_back(
      {"a limit break fed with a card of " + kind.name,
       Claim(Endpoints::CardLimitBreak, CardLimitBreakReq{.baseCardDataId = atItsCap, .materialCardDataId = copies[1]}),
       kInParty});
  claims.push_back({"a sale of a card of " + kind.name,
                    Claim(Endpoints::CardSell, CardSellReq{.cardDataId = {copies[2]}}),
                    "売却できるカードがありません。"});
  claims.push_back({"a move to the reserve of a card of " + kind.name,
                    Claim(Endpoints::CardToStock, CardToStockReq{.cardDataIdList = {copies[3]}}),
                    "パーティに編成中のカードは移動できません。"});
}

TEST(PartyMaterials, ACardOfAnyPartyIsRefusedForATrainingALimitBreakASaleAndTheReserveAndNothingChanges) {
  const HeldClock clock(kContentDay);
  Account account(AccountKind::Veteran);
  int64_t trainee = 0, atItsCap = 0;
  std::vector<RefusedClaim> claims;
  account.Play([&](Player& player) {
    trainee = IdOf(player, kTrainee);
    atItsCap = IdOf(player, kAtItsCap);
    for (const PartyKind& kind : PartyKinds()) {
      ClaimEach(claims, kind, PlacedCopies(player, kind), trainee, atItsCap);
    }
  });
  EXPECT_EQ(FaultsOf(account, claims), "");

  // Copies that no party names feed both.
  account.Play([&](Player& player) {
    const int64_t copy = AddCard(player, kCopy)->cardDataId;
    const int64_t another = AddCard(player, kCopy)->cardDataId;
    AskAt<CardEnhanceRes>(player, Endpoints::CardEnhance.path,
                          CardEnhanceReq{.baseCardDataId = trainee, .materialCardDataId = {copy}});
    AskAt<CardLimitBreakRes>(player, Endpoints::CardLimitBreak.path,
                             CardLimitBreakReq{.baseCardDataId = atItsCap, .materialCardDataId = another});
    EXPECT_FALSE(FindOwn(player, &CardDataRecord::cardDataId, copy));
    EXPECT_FALSE(FindOwn(player, &CardDataRecord::cardDataId, another));
  });
}

// After the close, a card of a term-bound party is sold, stored and feeds a training and a limit break; the others'
// cards are refused as before.
TEST(PartyMaterials, ACardOfAClosedArenasPartyIsSoldStoredAndSpentAsAnyOther) {
  const HeldClock clock(kContentDay);
  Account account(AccountKind::Veteran);
  int64_t trainee = 0, atItsCap = 0;
  std::vector<RefusedClaim> claims;
  std::vector<std::pair<std::string, std::vector<int64_t>>> freed;
  account.Play([&](Player& player) {
    trainee = IdOf(player, kTrainee);
    atItsCap = IdOf(player, kAtItsCap);
    for (const PartyKind& kind : PartyKinds()) {
      const std::vector<int64_t> copies = PlacedCopies(player, kind);
      if (kind.isTermBound) {
        freed.emplace_back(kind.name, copies);
      } else {
        ClaimEach(claims, kind, copies, trainee, atItsCap);
      }
    }
  });
  WallClock::Set(kAfterTheClose);
  EXPECT_EQ(FaultsOf(account, claims), "");

  for (const auto& [name, copies] : freed) {
    SCOPED_TRACE(name);
    account.Play([&](Player& player) {
      AskAt<CardEnhanceRes>(player, Endpoints::CardEnhance.path,
                            CardEnhanceReq{.baseCardDataId = trainee, .materialCardDataId = {copies[0]}});
      AskAt<CardSellRes>(player, Endpoints::CardSell.path, CardSellReq{.cardDataId = {copies[2]}});
      AskAt<CardToStockRes>(player, Endpoints::CardToStock.path, CardToStockReq{.cardDataIdList = {copies[3]}});
      for (const int64_t gone : {copies[0], copies[2], copies[3]})
        EXPECT_FALSE(FindOwn(player, &CardDataRecord::cardDataId, gone));
    });
  }
  // One limit break is enough: the card at its cap has one to take.
  account.Play([&](Player& player) {
    const int64_t material = freed.front().second[1];
    AskAt<CardLimitBreakRes>(player, Endpoints::CardLimitBreak.path,
                             CardLimitBreakReq{.baseCardDataId = atItsCap, .materialCardDataId = material});
    EXPECT_FALSE(FindOwn(player, &CardDataRecord::cardDataId, material));
  });
}

}  // namespace
}  // namespace Lumo::Server
