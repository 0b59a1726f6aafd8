/*
 * Drives the regular arena through the server's endpoints on a clock set by hand. Each test holds
 * the clock, makes an account, sets a moment and then asks inside Play, some of them at several
 * moments in turn. A rank, points or a streak needed beforehand is written straight into the
 * stored standing, which the server reads at a later call. That standing lasts through the whole
 * test and the arena's own calls move it from term to term, so their order matters. A request that
 * breaks a rule is expected to throw Refusal.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "api/records/home_records.h"
#include "api/records/pvp_records.h"
#include "base/date_time.h"
#include "data/player/records/card_records.h"
#include "server/endpoints/arena_rivals.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "server/tables.h"
#include "tests/support/held_clock.h"
#include "tests/support/server_account.h"

// The server's rules for the regular arena: terms on the clock, the reward of a finished term once, and matching.

namespace Lumo::Server {
namespace {

// In Japan time: the second term runs from June 1st until the 14th at 21:00, then its ranking is counted until
// midnight.
void SetClock(int day, int hour) {
  // Japan is nine hours ahead of UTC, so an hour below 9 falls on the day before: day 15 at 1 is
  // June 14th, 16:00 UTC.
  WallClock::Set(DateTime(2026, 6, day, 0, 0, 0, DateTimeKind::Utc).AddHours(hour - 9));
}

// The standing as the server keeps it, to change it.
Shared<PvpDataRecord> StoredStanding(Player& player) {
  return FindOrAdd(player, &PvpDataRecord::userId, static_cast<int>(player.Id()));
}

// A pvpDataId of 0 asks for the term of the moment, another for the player's standing in that
// term. The call is more than a read: it also moves the standing on to a term that has begun
// since.
PvpUserDataRes Standing(Player& player, int pvpDataId = 0) {
  return AskAt<PvpUserDataRes>(player, Endpoints::PvpUserData.path, PvpDataReq{.pvpDataId = pvpDataId});
}

bool IsOpen(Player& player) { return AskAt<PvpIsOpenRes>(player, Endpoints::PvpIsOpen.path, PvpIsOpenReq{}).isPvpOpen; }

TEST(ArenaServerRules, ATermClosesForItsCountingHoursAndTheNextOneOffersItsRewardOnce) {
  const HeldClock clock;
  Account account(AccountKind::Veteran);
  SetClock(10, 12);
  account.Play([](Player& player) {
    EXPECT_EQ(Standing(player).PvpData->pvpDataId, 2);
    EXPECT_TRUE(IsOpen(player));
    // 0 means that no reward waits, and so asking for that of term 1 is refused.
    EXPECT_EQ(Standing(player).PvpUserData->rewardPvpDataId, 0);
    EXPECT_THROW(AskAt<PvpRewardRes>(player, Endpoints::PvpReward.path, PvpDataReq{.pvpDataId = 1}), Refusal);
  });
  // Inside the counting hours the term is still the second, yet the arena is shut and matching is
  // refused.
  SetClock(14, 22);
  account.Play([](Player& player) {
    EXPECT_EQ(Standing(player).PvpData->pvpDataId, 2);
    EXPECT_FALSE(IsOpen(player));
    EXPECT_THROW(AskAt<PvpMatchingRes>(player, Endpoints::PvpMatching.path, PvpDataReq{.pvpDataId = 2}), Refusal);
  });
  SetClock(15, 1);
  account.Play([](Player& player) {
    // The first arena call in term 3 names term 2 as the one whose reward waits; the rank reached
    // in it can still be asked for by its id.
    const auto standing = Standing(player);
    EXPECT_EQ(standing.PvpData->pvpDataId, 3);
    EXPECT_EQ(standing.PvpUserData->rewardPvpDataId, 2);
    EXPECT_EQ(Standing(player, 2).PvpUserData->rank, "J3");
    const int medals = CountItem(player, 1002);
    const auto reward = AskAt<PvpRewardRes>(player, Endpoints::PvpReward.path, PvpDataReq{.pvpDataId = 2});
    EXPECT_EQ(reward.PvpUserSeasonData->afterRank, "J3");
    EXPECT_EQ(CountItem(player, 1002), medals + 20);  // the lowest rank's medals
    EXPECT_FALSE(reward.PvpRankingRewardMstList.empty());
    EXPECT_THROW(AskAt<PvpRewardRes>(player, Endpoints::PvpReward.path, PvpDataReq{.pvpDataId = 2}), Refusal);
    EXPECT_EQ(Standing(player).PvpUserData->rewardPvpDataId, 0);
  });
}

// A finished term's reward waits through the terms after it until it is received, the earliest first; home's summary
// marks it from the term's end on, before any call of the arena's has moved the standing to the new term.
TEST(ArenaServerRules, AFinishedTermsRewardWaitsUntilItIsReceived) {
  const HeldClock clock;
  Account account(AccountKind::Veteran);
  // Home is asked, not the arena, so the mark can be read without moving the standing.
  const auto isMarked = [](Player& player) {
    return AskAt<HomeDataRes>(player, Endpoints::HomeData.path, HomeDataReq{}).Arena->isCanReceiveReward;
  };
  const auto receive = [](Player& player, int pvpDataId) {
    AskAt<PvpRewardRes>(player, Endpoints::PvpReward.path, PvpDataReq{.pvpDataId = pvpDataId});
  };
  SetClock(10, 12);
  account.Play([&](Player& player) {
    // The one arena call made during term 2, whose reward is waited for below.
    Standing(player);
    EXPECT_FALSE(isMarked(player));
  });
  SetClock(22, 12);
  account.Play([&](Player& player) { EXPECT_TRUE(isMarked(player)); });
  SetClock(30, 12);
  // This call falls in term 4, which is how the player comes to have a reward for that term later.
  account.Play([&](Player& player) { EXPECT_EQ(Standing(player).PvpUserData->rewardPvpDataId, 2); });
  // Noon in Japan, set directly because SetClock knows only June.
  WallClock::Set(DateTime(2026, 7, 14, 3, 0, 0, DateTimeKind::Utc));
  account.Play([&](Player& player) {
    EXPECT_EQ(Standing(player).PvpData->pvpDataId, 5);
    EXPECT_EQ(Standing(player).PvpUserData->rewardPvpDataId, 2);
    receive(player, 2);
    // Term 3 is passed over, since the player made no arena call in it. Term 4 is next, and home
    // stays marked until its reward is received too.
    EXPECT_EQ(Standing(player).PvpUserData->rewardPvpDataId, 4);
    EXPECT_TRUE(isMarked(player));
    EXPECT_THROW(receive(player, 2), Refusal);
    receive(player, 4);
    EXPECT_EQ(Standing(player).PvpUserData->rewardPvpDataId, 0);
    EXPECT_FALSE(isMarked(player));
  });
}

TEST(ArenaServerRules, ARematchNeedsTheOpenMatchAndCostsTheStreak) {
  const HeldClock clock;
  Account account;
  SetClock(10, 12);
  account.Play([](Player& player) {
    // 0 asks for a first match; any other id asks for a new rival in place of that battle.
    const auto match = [&](int64_t replaced) {
      const auto& endpoint = replaced == 0 ? Endpoints::PvpMatching : Endpoints::PvpReMatching;
      return AskAt<PvpMatchingRes>(player, endpoint.path, PvpDataReq{.pvpDataId = 2, .pvpBattleDataId = replaced});
    };
    const auto first = match(0);
    // The id does not fit in 32 bits, so it must be kept in an int64_t all the way.
    EXPECT_GT(first.PvpBattleData->pvpBattleDataId, int64_t{INT32_MAX});
    EXPECT_EQ(first.OpponentUser->DeckCardDataList.size(), 10u);  // five slots, each with a support card
    // Written to the stored row, since this test fights no battle that could earn a streak.
    StoredStanding(player)->consecutiveVictories = 2;
    EXPECT_EQ(Standing(player).PvpUserData->consecutiveVictories, 2);
    // An id that is not the open match is refused, and the open match can still be replaced
    // afterwards.
    EXPECT_THROW(match(first.PvpBattleData->pvpBattleDataId + 1), Refusal);
    const auto second = match(first.PvpBattleData->pvpBattleDataId);
    EXPECT_NE(second.OpponentUser->UserData->userId, first.OpponentUser->UserData->userId);
    EXPECT_EQ(Standing(player).PvpUserData->consecutiveVictories, 0);
    EXPECT_THROW(match(first.PvpBattleData->pvpBattleDataId), Refusal);  // replaced already
  });
}

// A first match is the rival nearest to the player's rank; each change of rival goes on to the next nearest, and round
// to every rival.
TEST(ArenaServerRules, AFirstMatchIsTheNearestRivalAndChangesGoRoundEveryRival) {
  const HeldClock clock;
  Account account;
  SetClock(10, 12);
  account.Play([](Player& player) {
    const auto first = [&] {
      return AskAt<PvpMatchingRes>(player, Endpoints::PvpMatching.path, PvpDataReq{.pvpDataId = 2});
    };
    const auto change = [&](const PvpMatchingRes& match) {
      return AskAt<PvpMatchingRes>(player, Endpoints::PvpReMatching.path,
                                   PvpDataReq{.pvpDataId = 2, .pvpBattleDataId = match.PvpBattleData->pvpBattleDataId});
    };
    const auto rankOf = [](const PvpMatchingRes& match) { return match.OpponentPvpUserData->rank; };
    constexpr int kShion = 910001, kMirai = 910002, kKaito = 910003;  // A1, A3 and S1
    constexpr int kHaruto = 910004;                                   // J3, the lowest rank
    auto match = first();
    EXPECT_EQ(match.OpponentUser->UserData->userId, kHaruto);  // as a newcomer at J3 stands
    std::vector<std::string> ranks = {rankOf(match)};
    // One change for each rival: with 11 rivals this makes 12 ranks, and the last change comes
    // back to J3, where the round began.
    const int rivals = seq::Size(player.Master<PvpOpponentRecord>());
    for (int turn = 0; turn < rivals; ++turn) {
      match = change(match);
      ranks.push_back(rankOf(match));
    }
    EXPECT_EQ(ranks,
              (std::vector<std::string>{"J3", "J2", "J1", "I3", "I1", "H2", "G3", "F2", "A3", "A1", "S1", "J3"}));
    // Only the rank is changed here; the next first match must go by it and not by where the round
    // of changes stopped.
    StoredStanding(player)->rank = "S1";
    EXPECT_EQ(first().OpponentUser->UserData->userId, kKaito);
    StoredStanding(player)->rank = "J1";
    EXPECT_EQ(rankOf(first()), "J1");
    StoredStanding(player)->rank = "A2";  // as near to A1 as to A3: either may come first
    std::set<int> nearest;
    // Both must turn up. If they were equally likely, one would be absent from 20 rounds about
    // twice in a million runs.
    for (int round = 0; round < 20; ++round) nearest.insert(first().OpponentUser->UserData->userId);
    EXPECT_EQ(nearest, (std::set<int>{kShion, kMirai}));
  });
}

// A rival's row in the ranking and its standing when matched: a rank that its points hold, and the title that it
// carries from the limited arena.
TEST(ArenaServerRules, ARivalShowsARankItsPointsHoldAndItsLimitedArenaTitle) {
  const HeldClock clock;
  Account account;
  SetClock(10, 12);
  account.Play([](Player& player) {
    // 0 for a rival without a row in the limited arena, which must then show no title.
    const auto titleOf = [&](int userId) {
      const auto rival = FindMaster(player, &LimitedArenaRivalRecord::userId, userId);
      return rival ? rival->limitedArenaSymbolType : 0;
    };
    const auto ranking = AskAt<PvpDataRes>(player, Endpoints::PvpData.path, PvpDataReq{.pvpDataId = 2});
    int rivals = 0;
    for (const auto& entry : ranking.PvpRankingUserDataList) {
      const int userId = entry->UserIcon->userId;
      if (userId == static_cast<int>(player.Id())) continue;
      ++rivals;
      const auto& row = *entry->RankingData;
      // RankAfter gives the rank that the points lead to, so a rival whose points would move it to
      // another rank fails here. J3 with 150 points, say, would become J2.
      EXPECT_EQ(RankAfter(player, row.rank, row.point), row.rank) << entry->UserIcon->name << " at " << row.point;
      EXPECT_EQ(row.limitedArenaSymbolType, titleOf(userId)) << entry->UserIcon->name;
    }
    EXPECT_EQ(rivals, seq::Size(player.Master<PvpOpponentRecord>()));
    std::set<int> matched;
    auto match = AskAt<PvpMatchingRes>(player, Endpoints::PvpMatching.path, PvpDataReq{.pvpDataId = 2});
    // Looks at the first match and those after it, as many as there are rivals; the last change is
    // made but not looked at. The size of the set then shows that no rival came twice.
    for (int round = 0; round < rivals; ++round) {
      const auto& standing = *match.OpponentPvpUserData;
      matched.insert(standing.userId);
      EXPECT_EQ(standing.limitedArenaSymbolType, titleOf(standing.userId));
      match =
          AskAt<PvpMatchingRes>(player, Endpoints::PvpReMatching.path,
                                PvpDataReq{.pvpDataId = 2, .pvpBattleDataId = match.PvpBattleData->pvpBattleDataId});
    }
    EXPECT_EQ(seq::Size(matched), rivals);
  });
}

TEST(ArenaServerRules, ABattleCostsABpAndIsReportedOnceWithItsPointsAndTheRankTheyReach) {
  const HeldClock clock;
  Account account(AccountKind::Veteran);
  SetClock(10, 12);
  account.Play([](Player& player) {
    const auto deck = FindOrAddDeck(player, "pvp_2", 1, 5);
    const auto& cards = player.Rows<CardDataRecord>();
    const auto start = [&](int64_t battleId, int deckDataId) {
      return AskAt<PvpBattleRes>(player, Endpoints::PvpBattle.path,
                                 PvpBattleReq{.pvpBattleDataId = battleId, .pvpDataId = 2, .deckDataId = deckDataId});
    };
    const auto finish = [&](int64_t battleId, ArenaBattleStatus status) {
      return AskAt<PvpResultRes>(player, Endpoints::PvpResult.path,
                                 PvpResultReq{.pvpBattleDataId = battleId, .status = status});
    };
    const auto match = [&] {
      return AskAt<PvpMatchingRes>(player, Endpoints::PvpMatching.path, PvpDataReq{.pvpDataId = 2})
          .PvpBattleData->pvpBattleDataId;
    };
    // A refused start does not use the match up: the same id starts the battle below, once a card
    // is placed.
    const int64_t first = match();
    EXPECT_THROW(start(first, deck->deckDataId), Refusal);  // an empty party
    PlaceCard(player, deck->deckDataId, 1, 1, cards.at(0));
    const int bp = Points::Current(player, Point::Bp);
    const auto battle = start(first, deck->deckDataId);
    EXPECT_EQ(Points::Current(player, Point::Bp), bp - 1);
    EXPECT_EQ(battle.PlayerDeckData->allyUnitData.size(), 1u);
    EXPECT_FALSE(battle.OpponentDeckData->allyUnitData.empty());
    EXPECT_THROW(start(first, deck->deckDataId), Refusal);  // fought already

    // Set just under 100, so that the win's points carry the rank from J3 to J2.
    StoredStanding(player)->point = 90;
    const auto won = finish(first, ArenaBattleStatus::ResultWinning);
    EXPECT_EQ(won.BeforePvpUserData->rank, "J3");
    EXPECT_EQ(won.AfterPvpUserData->point, 90 + 30 + 30);  // the win and the week's first battle
    EXPECT_EQ(won.AfterPvpUserData->rank, "J2");           // 100 points leave the lowest rank
    EXPECT_EQ(won.AfterPvpUserData->consecutiveVictories, 1);
    EXPECT_EQ(won.achievementMissionTitleList.size(), 1u);
    EXPECT_THROW(finish(first, ArenaBattleStatus::ResultWinning), Refusal);

    const int64_t second = match();
    start(second, deck->deckDataId);
    const auto lost = finish(second, ArenaBattleStatus::ResultLosing);
    EXPECT_EQ(lost.AfterPvpUserData->point, 150 - 15);
    EXPECT_EQ(lost.AfterPvpUserData->consecutiveVictories, 0);
    EXPECT_TRUE(lost.achievementMissionTitleList.empty());

    // A battle that was never reported counts as lost once.
    const int64_t third = match();
    start(third, deck->deckDataId);
    AskAt<PvpQuitBattleRes>(player, Endpoints::PvpQuitBattle.path, PvpQuitBattleReq{.pvpBattleDataId = third});
    AskAt<PvpQuitBattleRes>(player, Endpoints::PvpQuitBattle.path, PvpQuitBattleReq{.pvpBattleDataId = third});
    // The second quit is accepted but adds nothing: one loss is from the battle reported as lost,
    // the other from this one.
    EXPECT_EQ(Standing(player).PvpUserData->lose, 2);
    // A battle that was quit is settled and cannot be turned into a win by a late report.
    EXPECT_THROW(finish(third, ArenaBattleStatus::ResultWinning), Refusal);
  });
}

}  // namespace
}  // namespace Lumo::Server
