// A card that any party names is no material: training and limit breaks refuse it as selling and storing do, whatever
// kind of party holds it, and leave the card and the party as they were.
#include <gmock/gmock.h>

#include "api/records/card_records.h"
#include "data/player/records/card_records.h"
#include "data/player/records/challenge_cup_records.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/limited_arena_records.h"
#include "data/player/records/world_boss_records.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "tests/server/claims.h"

namespace Lumo::Server {
namespace {

constexpr int kTrainee = 10103;    // a character with room to grow
constexpr int kAtItsCap = 110302;  // ready for its limit break
constexpr int kCopy = 10302;       // a copy that could feed either
constexpr int kTheirDeck = 99999;  // the rule reads only the card that a row names

// Each kind of party that can name a card, with how it names one.
struct PartyKind {
  std::string name;
  std::function<void(Player&, int64_t cardDataId)> place;
};

template <class Row>
void PlaceIn(Player& player, int64_t cardDataId) {
  const auto row = AddRow<Row>(player);
  row->deckDataId = kTheirDeck;
  row->cardIndex = 1;
  row->cardDataId = cardDataId;
}

const std::vector<PartyKind>& PartyKinds() {
  static const std::vector<PartyKind> kinds = {
      {"an ordinary party", PlaceIn<DeckCardDataRecord>},
      {"a labyrinth support", PlaceIn<WorldBossSupportDeckCardDataRecord>},
      {"a cup party", PlaceIn<ChallengeCupDeckCardDataRecord>},
      {"a limited arena party", PlaceIn<LimitedArenaDeckCardDataRecord>},
      {"an ex party's fourth member",
       [](Player& player, int64_t cardDataId) {
         const auto deck = AddRow<ExUserDeckDataRecord>(player);
         deck->exDeckDataId = player.NextId();
         deck->cardDataId_4 = cardDataId;
       }},
  };
  return kinds;
}

int64_t IdOf(Player& player, int cardMstId) {
  return Require(FindOwn(player, &CardDataRecord::cardMstId, cardMstId))->cardDataId;
}

TEST(PartyMaterials, ACardOfAnyPartyIsRefusedAsAMaterialOfATrainingOrALimitBreakAndNothingChanges) {
  Account account(AccountKind::Veteran);
  int64_t trainee = 0, atItsCap = 0;
  std::vector<RefusedClaim> claims;
  account.Play([&](Player& player) {
    trainee = IdOf(player, kTrainee);
    atItsCap = IdOf(player, kAtItsCap);
    for (const PartyKind& kind : PartyKinds()) {
      // One copy for each claim, so that each shows its own fault.
      const int64_t copy = AddCard(player, kCopy)->cardDataId;
      const int64_t another = AddCard(player, kCopy)->cardDataId;
      kind.place(player, copy);
      kind.place(player, another);
      constexpr char kInParty[] = "パーティに編成中のカードは素材にできません。";
      claims.push_back(
          {"a training fed with a card of " + kind.name,
           Claim(Endpoints::CardEnhance, CardEnhanceReq{.baseCardDataId = trainee, .materialCardDataId = {copy}}),
           kInParty});
      claims.push_back({"a limit break fed with a card of " + kind.name,
                        Claim(Endpoints::CardLimitBreak,
                              CardLimitBreakReq{.baseCardDataId = atItsCap, .materialCardDataId = another}),
                        kInParty});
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

}  // namespace
}  // namespace Lumo::Server
