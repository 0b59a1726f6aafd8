// What an arena battle's end does, however it ends: played out, given up by its quit, or left under way. A battle given
// up costs what its defeat costs, a loss takes no more points than the player holds and says what it took, and a win's
// streak bonus is that of the streak held before it.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "api/records/challenge_cup_records.h"
#include "api/records/limited_arena_records.h"
#include "api/records/pvp_records.h"
#include "base/format.h"
#include "data/player/records/card_records.h"
#include "data/player/records/limited_arena_records.h"
#include "data/player/records/user_records.h"
#include "server/endpoints/challenge_cup.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "server/tables.h"
#include "tests/support/held_clock.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

constexpr int kCup = 1;
constexpr int kLimitedArena = 1;

// Won and Lost are reported by a finish call; Quit sends the mode's quit call instead, which gives
// no result to read.
enum class End { Won, Lost, Quit };

// Puts the player's first card in a deck of five, as one card is enough to start a battle. Later
// calls find the same deck again.
Shared<DeckDataRecord> PartyOfOne(Player& player, const std::string& type, int objectId = 0) {
  const auto deck = FindOrAddDeck(player, type, 1, 5, objectId);
  PlaceCard(player, deck->deckDataId, 1, 1, player.Rows<CardDataRecord>().at(0));
  return deck;
}

// The regular arena: a battle against the matched rival, ended so. The answer of a finish, or none for a quit.
PvpResultRes ArenaBattle(Player& player, End end) {
  // A battle costs one Bp, so each is paid for here and a test can fight any number in a row.
  Points::Add(player, Point::Bp, 1);
  const auto deck = PartyOfOne(player, "pvp_2");
  const int64_t battle = AskAt<PvpMatchingRes>(player, Endpoints::PvpMatching.path, PvpDataReq{.pvpDataId = 2})
                             .PvpBattleData->pvpBattleDataId;
  AskAt<PvpBattleRes>(player, Endpoints::PvpBattle.path,
                      PvpBattleReq{.pvpBattleDataId = battle, .pvpDataId = 2, .deckDataId = deck->deckDataId});
  if (end == End::Quit) {
    AskAt<PvpQuitBattleRes>(player, Endpoints::PvpQuitBattle.path, PvpQuitBattleReq{.pvpBattleDataId = battle});
    return {};
  }
  const auto status = end == End::Won ? ArenaBattleStatus::ResultWinning : ArenaBattleStatus::ResultLosing;
  return AskAt<PvpResultRes>(player, Endpoints::PvpResult.path,
                             PvpResultReq{.pvpBattleDataId = battle, .status = status});
}

// The cup's counterpart of ArenaBattle, with one call more: the opponent list hands out the
// battle's id and the rivals, and matching then settles on the first of them. A quit likewise
// returns an empty answer.
ChallengeCupResultRes CupBattle(Player& player, End end) {
  Points::Add(player, Point::Fp, 1);
  const auto deck = PartyOfOne(player, ChallengeCup::kCupDeckType, kCup);
  const auto list = AskAt<ChallengeCupGetOpponentListRes>(player, Endpoints::ChallengeCupGetOpponentUserList.path,
                                                          ChallengeCupGetOpponentListReq{.challengeCupMstId = kCup});
  const int64_t battle = list.ChallengeCupBattleData->challengeCupBattleDataId;
  AskAt<ChallengeCupMatchRes>(
      player, Endpoints::ChallengeCupMatching.path,
      ChallengeCupMatchReq{.challengeCupMstId = kCup,
                           .challengeCupBattleDataId = battle,
                           .opponentUserId = list.OpponentChallengeCupUserList.at(0)->OpponentUser->UserData->userId});
  const ChallengeCupBattleReq start{
      .challengeCupMstId = kCup, .challengeCupBattleDataId = battle, .challengeCupUserDeckDataId = deck->deckDataId};
  AskAt<ChallengeCupBattleRes>(player, Endpoints::ChallengeCupBattle.path, start);
  if (end == End::Quit) {
    AskAt<PvpQuitBattleRes>(player, Endpoints::ChallengeCupBattleQuit.path, start);
    return {};
  }
  const auto status = end == End::Won ? ArenaBattleStatus::ResultWinning : ArenaBattleStatus::ResultLosing;
  return AskAt<ChallengeCupResultRes>(player, Endpoints::ChallengeCupBattleResult.path,
                                      ChallengeCupResultReq{.challengeCupBattleDataId = battle, .status = status});
}

// The row that the server itself works on, added if the player has none, so points or a streak
// written here count in the next battle.
Shared<PvpDataRecord> ArenaStanding(Player& player) {
  return FindOrAdd(player, &PvpDataRecord::userId, static_cast<int>(player.Id()));
}

// -1 stands for a missing entry, which is not the same as an entry of 0. It would also be a loss
// of one point, but no case here loses exactly one.
int PointsOf(const SharedList<PvpBattlePointBonusList>& list, const std::string& type) {
  const auto entry = seq::Find(list, [&](const auto& bonus) { return bonus->BonusType == type; });
  return entry ? entry->BonusPoint : -1;
}

// What the player holds after one battle of the regular arena or the cup from 50 or 90 points, as a line to compare.
std::string ArenaAfter(End end) {
  const HeldClock clock(kContentDay);
  std::string after;
  // A new account for each call, so the lines of two endings start from the same state and can be
  // compared as a whole.
  Account(AccountKind::Veteran).Play([&](Player& player) {
    ArenaStanding(player)->point = 50;
    ArenaStanding(player)->consecutiveVictories = 2;
    ArenaBattle(player, end);
    const auto& standing = *ArenaStanding(player);
    after = Format("points {0}, won {1}, lost {2} of {3}, streak {4}, friend points {5}", standing.point, standing.win,
                   standing.lose, standing.totalLose, standing.consecutiveVictories,
                   player.One<UserDataRecord>()->friendPoint);
  });
  return after;
}

std::string CupAfter(End end) {
  const HeldClock clock(kContentDay);
  std::string after;
  Account(AccountKind::Veteran).Play([&](Player& player) {
    // This row is set before the battle and read again after it, which relies on the server
    // changing the row in place.
    const auto season = ChallengeCup::Season(player, kCup);
    season->point = 90;
    season->consecutiveVictories = 2;
    const int medal =
        Require(FindMaster(player, &ChallengeCupMstRecord::challengeCupMstId, kCup))->battleRewardItemMstId;
    // The account may hold such medals already, so only the difference is reported.
    const int medals = CountItem(player, medal);
    CupBattle(player, end);
    after = Format("points {0}, won {1}, lost {2} of {3}, streak {4}, medals +{5}", season->point, season->win,
                   season->lose, player.One<ChallengeCupUserDataRecord>()->totalLose, season->consecutiveVictories,
                   CountItem(player, medal) - medals);
  });
  return after;
}

TEST(ArenaBattleEnd, ABattleGivenUpCostsWhatItsDefeatCostsWithWhatADefeatGives) {
  // Comparing whole lines covers the streak and the friend points too, not just the points and
  // losses named below.
  EXPECT_EQ(ArenaAfter(End::Quit), ArenaAfter(End::Lost));
  // The arena's defeat takes 15 from 50; the cup's takes 5 from 90 and still gives one medal.
  EXPECT_THAT(ArenaAfter(End::Quit), testing::StartsWith("points 35, won 0, lost 1"));
  EXPECT_EQ(CupAfter(End::Quit), CupAfter(End::Lost));
  EXPECT_THAT(CupAfter(End::Quit), testing::AllOf(testing::StartsWith("points 85"), testing::EndsWith("medals +1")));
}

TEST(ArenaBattleEnd, ALossTakesNoMorePointsThanThePlayerHoldsAndItsAnswerSaysWhatItTook) {
  const HeldClock clock(kContentDay);
  Account(AccountKind::Veteran).Play([](Player& player) {
    // The loss is the smaller of what is held and 15: from 10 it takes 10, from 40 it takes 15 and
    // leaves 25. From 0 the answer must still list an entry of 0, since PointsOf gives -1 for
    // none.
    for (const auto& [held, taken] : std::vector<std::pair<int, int>>{{0, 0}, {10, 10}, {40, 15}}) {
      ArenaStanding(player)->point = held;
      const auto lost = ArenaBattle(player, End::Lost);
      EXPECT_EQ(PointsOf(lost.PvpBattlePointBonusList, "BattlePoint"), -taken) << held;
      EXPECT_EQ(lost.AfterPvpUserData->point, held - taken) << held;
    }
    const auto season = ChallengeCup::Season(player, kCup);
    // The cup takes at most 5, so 3 points are lost whole and 40 become 35.
    for (const auto& [held, taken] : std::vector<std::pair<int, int>>{{0, 0}, {3, 3}, {40, 5}}) {
      season->point = held;
      const auto lost = CupBattle(player, End::Lost);
      EXPECT_EQ(PointsOf(lost.ChallengeCupBattlePointList, "BattlePoint"), -taken) << held;
      EXPECT_EQ(lost.AfterChallengeCupUserSeasonData->point, held - taken) << held;
    }
  });
}

// The sample's tables pay 5 from a streak of 3 and 10 from 5, in both modes.
TEST(ArenaBattleEnd, AWinsStreakBonusIsThatOfTheStreakHeldBeforeIt) {
  const HeldClock clock(kContentDay);
  Account(AccountKind::Veteran).Play([](Player& player) {
    std::vector<int> arena, cup;
    // The two modes take turns, so a streak counted across both would pay too soon: the cup's
    // second win would already have three wins before it.
    for (int win = 1; win <= 6; ++win) {
      arena.push_back(PointsOf(ArenaBattle(player, End::Won).PvpBattlePointBonusList, "ConsecutiveVictory"));
      cup.push_back(PointsOf(CupBattle(player, End::Won).ChallengeCupBattlePointList, "ConsecutiveVictory"));
    }
    // The fourth win is the first with 3 held before it and pays 5; the sixth has 5 held and pays
    // 10. A bonus taken from the streak after the win would come one place earlier.
    EXPECT_THAT(arena, testing::ElementsAre(-1, -1, -1, 5, 5, 10));
    EXPECT_THAT(cup, testing::ElementsAre(-1, -1, -1, 5, 5, 10));
    EXPECT_EQ(ArenaStanding(player)->consecutiveVictories, 6);

    // Past the window the streak held is none: the win starts a new one, without a bonus.
    ArenaStanding(player)->lastVictoryTime = player.Now().AddMinutes(-61);
    // A streak of 6 still held would pay 10 and grow to 7.
    const auto late = ArenaBattle(player, End::Won);
    EXPECT_EQ(PointsOf(late.PvpBattlePointBonusList, "ConsecutiveVictory"), -1);
    EXPECT_EQ(late.AfterPvpUserData->consecutiveVictories, 1);
  });
}

// The limited arena keeps no battle on the device: one still under way at the next call of the arena was left.
TEST(ArenaBattleEnd, ALimitedArenaBattleLeftUnderWayIsLostAtTheNextIndexOrSortie) {
  const HeldClock clock(kContentDay);
  Account(AccountKind::Veteran).Play([](Player& player) {
    for (int battleNo = 1; battleNo <= 3; ++battleNo) {
      const auto deck = FindOrAddDeck(player, "offence", battleNo, 5, kLimitedArena);
      PlaceCard(player, deck->deckDataId, 1, 1, player.Rows<CardDataRecord>().at(0));
    }
    const auto index = [&] {
      return AskAt<LimitedArenaTopRes>(player, Endpoints::LimitedArenaCupData.path, LimitedArenaTopReq{});
    };
    const auto sortie = [&](int64_t battle) {
      AskAt<LimitedArenaBattleRes>(player, Endpoints::LimitedArenaBattle.path,
                                   LimitedArenaBattleReq{.limitedArenaBattleDataId = battle});
    };
    // Kept from the first index for its ids. The states in it belong to that moment, so outcome
    // looks up the player's stored row instead. ASSERT ends the test before a missing battle could
    // be indexed.
    const auto battles = index().PlayerUser->LimitedArenaBattleDataList;
    ASSERT_EQ(battles.size(), 3u);
    ASSERT_EQ(battles[0]->status, 0);
    // The number counts from 1. Status 1 is a battle under way and 2 one that has ended; it is
    // lost when the winner is the opponent.
    const auto outcome = [&](int number) {
      const auto& battle = *Require(FindOwn(player, &LimitedArenaBattleDataRecord::limitedArenaBattleDataId,
                                            battles.at(number - 1)->limitedArenaBattleDataId));
      return Format("{0} {1}", battle.status, battle.winnerUserId == battle.opponentUserId ? "lost" : "not lost");
    };

    sortie(battles[0]->limitedArenaBattleDataId);
    EXPECT_EQ(outcome(1), "1 not lost");
    // Asking for the index is what closes battle 1: it is lost without points, and battle 2 comes
    // next.
    const auto top = index();
    EXPECT_EQ(outcome(1), "2 lost");
    EXPECT_EQ(top.PlayerUser->LimitedArenaUserSeasonData->lose, 1);
    EXPECT_EQ(top.PlayerUser->LimitedArenaUserSeasonData->accumulationPoint, 0);
    EXPECT_EQ(top.PlayerUser->NextLimitedArenaBattleDataId, battles[1]->limitedArenaBattleDataId);

    // There is no index between these two: the sortie of battle 3 itself closes battle 2 and
    // leaves battle 3 under way.
    sortie(battles[1]->limitedArenaBattleDataId);
    sortie(battles[2]->limitedArenaBattleDataId);
    EXPECT_EQ(outcome(2), "2 lost");
    EXPECT_EQ(outcome(3), "1 not lost");
    // Battle 3 is closed by this last index, which makes three losses, one for each battle.
    EXPECT_EQ(index().PlayerUser->LimitedArenaUserSeasonData->lose, 3);
  });
}

}  // namespace
}  // namespace Lumo::Server
