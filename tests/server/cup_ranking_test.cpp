// The player's own row of the cup's ranking: it is led by the leader of the cup party that the player last sent into
// battle, and before any battle by the first cup party that has a leader.
#include <gmock/gmock.h>

#include "api/records/challenge_cup_records.h"
#include "data/player/records/card_records.h"
#include "server/endpoints/challenge_cup.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/rows.h"
#include "tests/support/held_clock.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

constexpr int kCup = 1;

// Asks for the ranking as the player and looks for the row that bears the player's own id. The
// result is the leader's cardMstId, -1 when the ranking has no such row, and 0 when the row is
// there but shows no leader card, so a failed comparison tells the two apart.
int OwnLeader(Player& player) {
  const auto ranking = AskAt<ChallengeCupRankRes>(player, Endpoints::ChallengeCupRank.path,
                                                  ChallengeCupUserDataReq{.challengeCupMstId = kCup});
  const auto own = seq::Find(ranking.ChallengeCupRankingUserDataList, [&](const auto& entry) {
    return entry->UserIcon->userId == static_cast<int>(player.Id());
  });
  if (!own) return -1;
  const auto& map = own->UserIcon->CardDataMap;
  return map && map->GearCardData ? map->GearCardData->cardMstId : 0;
}

TEST(CupServerRules, TheOwnRankingRowIsLedByThePartyLastSentIntoBattle) {
  const HeldClock clock(kContentDay);
  Account(AccountKind::Veteran).Play([](Player& player) {
    const auto& cards = player.Rows<CardDataRecord>();
    const auto party = [&](int index, const Shared<CardDataRecord>& leader) {
      const auto deck = FindOrAddDeck(player, ChallengeCup::kCupDeckType, index, 5, kCup);
      PlaceCard(player, deck->deckDataId, 1, 1, leader);
      return deck;
    };
    const auto first = cards.at(0), second = cards.at(1);
    // The checks below compare cardMstId alone, so two cards of one kind would make the parties
    // indistinguishable.
    ASSERT_NE(first->cardMstId, second->cardMstId);
    // Party 1 exists but has no leader, so the row must pass over it to party 2 rather than take
    // the lowest index.
    party(1, nullptr);
    party(2, second);
    party(3, first);
    ChallengeCup::Season(player, kCup);
    EXPECT_EQ(OwnLeader(player), second->cardMstId);  // the first party with a leader

    // The three calls go in this order: the list gives the battle's id and its rivals, the match
    // accepts only a rival of that list, and the battle is then sent under the same id.
    const auto list = AskAt<ChallengeCupGetOpponentListRes>(player, Endpoints::ChallengeCupGetOpponentUserList.path,
                                                            ChallengeCupGetOpponentListReq{.challengeCupMstId = kCup});
    const int64_t battle = list.ChallengeCupBattleData->challengeCupBattleDataId;
    const int rival = list.OpponentChallengeCupUserList.at(0)->OpponentUser->UserData->userId;
    AskAt<ChallengeCupMatchRes>(
        player, Endpoints::ChallengeCupMatching.path,
        ChallengeCupMatchReq{.challengeCupMstId = kCup, .challengeCupBattleDataId = battle, .opponentUserId = rival});
    // The same type, index and cup as above, so this finds party 3 with its leader still in place.
    const auto thirdParty = FindOrAddDeck(player, ChallengeCup::kCupDeckType, 3, 5, kCup);
    AskAt<ChallengeCupBattleRes>(player, Endpoints::ChallengeCupBattle.path,
                                 ChallengeCupBattleReq{.challengeCupMstId = kCup,
                                                       .challengeCupBattleDataId = battle,
                                                       .challengeCupUserDeckDataId = thirdParty->deckDataId});
    // Party 2 is still the first with a leader, so only the battle just sent can account for party
    // 3's card here.
    EXPECT_EQ(OwnLeader(player), first->cardMstId);
  });
}

}  // namespace
}  // namespace Lumo::Server
