// The challenge cup's list of opponents: the three rivals nearest to the player's rank in the cup, the next three with
// each renewal and round to the nearest again, and a match only with one of the list.
#include <gmock/gmock.h>

#include <vector>

#include "api/records/challenge_cup_records.h"
#include "server/endpoints/challenge_cup.h"
#include "server/frame/endpoint.h"
#include "server/player/rows.h"
#include "tests/support/held_clock.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

constexpr int kCup = 1;

std::vector<int> Listed(const ChallengeCupGetOpponentListRes& list) {
  std::vector<int> userIds;
  for (const auto& entry : list.OpponentChallengeCupUserList) userIds.push_back(entry->OpponentUser->UserData->userId);
  return userIds;
}

ChallengeCupGetOpponentListRes FirstList(Player& player) {
  return AskAt<ChallengeCupGetOpponentListRes>(player, Endpoints::ChallengeCupGetOpponentUserList.path,
                                               ChallengeCupGetOpponentListReq{.challengeCupMstId = kCup});
}

ChallengeCupGetOpponentListRes Renewal(Player& player, const ChallengeCupGetOpponentListRes& list) {
  return AskAt<ChallengeCupGetOpponentListRes>(
      player, Endpoints::ChallengeCupRematching.path,
      ChallengeCupRemachingOpponentListReq{
          .challengeCupMstId = kCup,
          .challengeCupBattleDataId = list.ChallengeCupBattleData->challengeCupBattleDataId});
}

ChallengeCupMatchRes Match(Player& player, const ChallengeCupGetOpponentListRes& list, int userId) {
  return AskAt<ChallengeCupMatchRes>(
      player, Endpoints::ChallengeCupMatching.path,
      ChallengeCupMatchReq{.challengeCupMstId = kCup,
                           .challengeCupBattleDataId = list.ChallengeCupBattleData->challengeCupBattleDataId,
                           .opponentUserId = userId});
}

// The rivals by rank: ハルト J3, コハル J2, ツバサ J1, ヒナタ I3, アオイ I1, スバル H2, ユウナ G3, ナツメ F2, ミライ
// A3, シオン A1, カイト S1.
TEST(CupServerRules, AListHoldsTheThreeRivalsNearestToThePlayerAndEachRenewalTheNextThree) {
  const HeldClock clock(kContentDay);
  Account().Play([](Player& player) {
    auto list = FirstList(player);
    EXPECT_THAT(Listed(list), testing::ElementsAre(910004, 910005, 910006));  // a newcomer at J3
    std::vector<std::vector<int>> renewals;
    for (int turn = 0; turn < 4; ++turn) {
      list = Renewal(player, list);
      renewals.push_back(Listed(list));
    }
    EXPECT_THAT(renewals, testing::ElementsAre(testing::ElementsAre(910007, 910008, 910009),
                                               testing::ElementsAre(910010, 910011, 910002),
                                               testing::ElementsAre(910001, 910003, 910004),
                                               testing::ElementsAre(910005, 910006, 910007)));
    EXPECT_THAT(Listed(FirstList(player)), testing::ElementsAre(910004, 910005, 910006));  // the nearest again

    ChallengeCup::Season(player, kCup)->rank = "S1";
    list = FirstList(player);
    EXPECT_THAT(Listed(list), testing::ElementsAre(910003, 910001, 910002));
    // Every rival stands at the player's rank in the cup, so that the list's points are alike.
    for (const auto& entry : list.OpponentChallengeCupUserList)
      EXPECT_EQ(entry->OpponentChallengeCupUserSeasonData->rank, "S1");
    EXPECT_THROW(Match(player, list, 910004), Refusal);  // a rival that the list does not hold
    EXPECT_EQ(Match(player, list, 910002).OpponentUser->UserData->userId, 910002);
  });
}

}  // namespace
}  // namespace Lumo::Server
