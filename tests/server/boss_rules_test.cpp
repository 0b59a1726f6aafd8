/*
 * Sends raid, treasure door and labyrinth requests to their endpoints and checks the answers
 * against the player's points, items and rows. Each test runs inside a single Play, so what one
 * request spends or changes is what the next one finds, and the steps cannot be reordered freely.
 * Battles go through start and finish, and a raid's reward is asked for after that. A request that
 * breaks a rule throws a Refusal, whose message or code is compared where the reason matters. The
 * door and labyrinth tests also hold the clock, as a challenge counts towards its day.
 */
#include <gmock/gmock.h>

#include "api/records/raid_records.h"
#include "api/records/treasure_box_records.h"
#include "api/records/world_boss_records.h"
#include "base/date_time.h"
#include "base/seq.h"
#include "data/player/records/card_records.h"
#include "data/player/records/user_records.h"
#include "server/endpoints/raid.h"
#include "server/frame/endpoint.h"
#include "server/frame/local_server.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "tests/support/held_clock.h"
#include "tests/support/server_account.h"

// The server's rules for the shared bosses and the labyrinth: what a raid,
// a treasure door and a world boss take and pay, each exactly once.

namespace Lumo::Server {

namespace {

TEST(BossRules, ARaidBossLosesItsHpOnceForEveryEntrantAndPaysEachOnce) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    // An id of 0 with a stage opens a new battle, while the id of a running battle with stage 0
    // enters that battle again.
    const auto start = [&](int64_t battleId, int stage, int cp) {
      return AskAt<StartRaidBattleRes>(
          player, Endpoints::StartRaidBattle.path,
          StartRaidBattleReq{.raidBattleDataId = battleId, .raidStageMstId = stage, .cp = cp});
    };
    const auto finish = [&](int64_t battleId, std::vector<int> damages) {
      return AskAt<FinishRaidBattleRes>(
          player, Endpoints::FinishRaidBattle.path,
          FinishRaidBattleReq{.raidBattleDataId = battleId, .addDamageList = std::move(damages)});
    };
    const auto receive = [&](int64_t battleId) {
      return AskAt<RaidBattleRewardRes>(player, Endpoints::ReceiveRaidBattleReward.path,
                                        RaidBattleRewardReq{.raidBattleDataId = battleId});
    };

    // The forest's boss stands behind two minions.
    const auto first = start(0, 1, 1);
    // Remaining HP is listed in the order in which a finish lists its damages, with the boss last.
    EXPECT_EQ(first.raidBattleData->raidStageData->enemyRemnantHp, (std::vector<int>{2600, 2600, 100000}));
    // 100,000 - 30,000 leaves 70,000. The 100 dealt to the first minion shows up at the next
    // start.
    EXPECT_EQ(finish(first.raidBattleDataId, {100, 0, 30000}).raidBattleData->bossEnemyRemnantHp, 70000);
    EXPECT_THROW(receive(first.raidBattleDataId), Refusal);  // not over yet

    // Entering again brings back the wounded enemies: 2,600 - 100 = 2,500 for the first minion and
    // 70,000 for the boss. The damage belongs to the battle, not to one entry.
    const auto again = start(first.raidBattleDataId, 0, 1);
    EXPECT_EQ(again.raidBattleData->raidStageData->enemyRemnantHp, (std::vector<int>{2500, 2600, 70000}));
    // The damage may equal the HP that is left. It brings the boss to exactly 0, and that turns
    // the status to "defeat", after which the reward can be received.
    const auto won = finish(first.raidBattleDataId, {0, 0, 70000});
    EXPECT_EQ(won.raidBattleData->bossEnemyRemnantHp, 0);
    EXPECT_EQ(won.raidBattleData->status, "defeat");

    // The player opened this raid, fought in it and dealt the last blow, so all five of these
    // rewards are due at once.
    const auto rewards = receive(first.raidBattleDataId);
    for (const auto& reward : {rewards.createReward, rewards.entryReward, rewards.defeatReward, rewards.damageReward,
                               rewards.contributeReward})
      EXPECT_TRUE(reward);
    EXPECT_FALSE(rewards.addCreateReward);
    EXPECT_EQ(rewards.achievementMissionTitleList.size(), 1u);
    // The same request that has just paid is refused the second time.
    EXPECT_THROW(receive(first.raidBattleDataId), Refusal);
    // The battle that asks everyone for rescue, which the player never entered, pays the player nothing, and says so.
    AskAt<RaidTopDataRes>(player, Endpoints::GetRaidTopData.path, RaidTopDataReq{.tabType = 1});
    // Picks a battle that has no entrant with the player's id. The ASSERT below guards the use of
    // rescue->id.
    const auto rescue = seq::Find(RaidBattles::Battles(player), [&](const auto& battle) {
      return !RaidBattles::EntrantOf(*battle, static_cast<int>(player.Id()));
    });
    ASSERT_TRUE(rescue);
    // EXPECT_THROW would not look at the message, and here the reason counts, so the exception is
    // caught by hand and a call that returns is reported as a failure.
    try {
      receive(rescue->id);
      ADD_FAILURE() << "a reward for a raid never entered was paid";
    } catch (const Refusal& refusal) {
      EXPECT_STREQ(refusal.what(), "このバトルには参加していません。");
    }

    // Three new battles of a stage a day; joining one does not count.
    start(0, 3, 1);
    start(0, 3, 1);
    start(0, 3, 1);
    EXPECT_THROW(start(0, 3, 1), Refusal);
    // Stage 2 has not been started in this test, so the limit of three a day cannot be what
    // refuses it.
    EXPECT_THROW(start(0, 2, 1), Refusal);  // short of CP
  });
}

TEST(BossRules, HammersBreakATreasureDoorOnceAndTheNextDoorStandsInItsPlace) {
  const HeldClock day(kContentDay);
  Account().Play([](Player& player) {
    constexpr int kHammer = 802;
    ObtainedStuffs obtained;
    Grant(player, {"item", kHammer, 100}, obtained);
    const auto door = AskAt<TreasureBoxIndexRes>(player, Endpoints::TreasureBoxIndex.path, TreasureBoxIndexReq{})
                          .treasureBoxUserDataList.at(0);
    // totalDamage is what the door has taken before this hit, and the hammers are added to it. The
    // id is that of the first door, even after it has broken.
    const auto hit = [&](int totalDamage, int hammers) {
      return AskAt<TreasureBoxPlayRes>(
          player, Endpoints::TreasureBoxPlay.path,
          TreasureBoxPlayReq{.treasureBoxUserDataId = door->treasureBoxUserDataId,
                             .totalDamage = totalDamage,
                             .consumeItemList = {MakeShared<ConsumeItemList>(kHammer, hammers)}});
    };
    // Gives the code of the refusal, or 0 when the hit is accepted.
    const auto refusalCode = [&](int totalDamage, int hammers) {
      try {
        hit(totalDamage, hammers);
      } catch (const Refusal& refusal) {
        return refusal.code;
      }
      return 0;
    };
    // One hammer more than the player owns is refused before any is taken, so the next line still
    // counts 100.
    EXPECT_EQ(refusalCode(0, 101), 103);
    EXPECT_EQ(CountItem(player, kHammer), 100);

    const auto first = hit(0, 30);
    EXPECT_EQ(first.treasureBoxUserDataList.at(0)->totalDamage, 30);
    // The answer lists what is left of the item, 100 - 30 = 70, not what was used.
    EXPECT_EQ(first.consumedItemDataList.at(0)->num, 70);
    EXPECT_TRUE(first.treasureBoxPresentList.empty());

    // The hit states the 30 already dealt and adds 70, and those 100 open the door. The answer
    // then holds two doors, the opened one first and its successor second, along with the presents
    // that the first hit did not give.
    const auto broken = hit(30, 70);
    EXPECT_EQ(broken.treasureBoxUserDataList.at(0)->openFlg, 1);
    ASSERT_EQ(broken.treasureBoxUserDataList.size(), 2u);
    EXPECT_EQ(broken.treasureBoxUserDataList.at(1)->treasureBoxMstId, 2);
    EXPECT_EQ(broken.treasureBoxPresentList.size(), 3u);
    EXPECT_EQ(CountItem(player, kHammer), 0);
    // The total now matches 30 + 70 and no hammer is asked for, so this is not a shortage: the
    // broken door has a code of its own, 101 instead of 103.
    EXPECT_EQ(refusalCode(100, 0), 101);
  });
}

TEST(BossRules, AWorldBossKeepsTheBestScorePaysItsRankCountsTheDaysChallengesAndPaysItsRankingOnce) {
  const HeldClock day(kContentDay);
  Account().Play([](Player& player) {
    Points::Add(player, Point::Ap, 100);
    const auto deck = AskAt<InitializeWorldBossDeckRes>(player, Endpoints::InitializeWorldBossDeck.path,
                                                        InitializeWorldBossDeckReq{.worldBossMstId = 1});
    EXPECT_EQ(deck.supportDeckCardDataList.size(), 3u);
    EXPECT_NE(deck.deckCardDataList.at(0)->cardDataId, 0);
    // The two starting cards support, each with 5 % at its level, and the fire one 10 % more for the boss's weakness:
    // the battle gets the share, which it turns into percent again.
    const auto& cards = player.Rows<CardDataRecord>();
    const auto& supports = player.Rows<WorldBossSupportDeckCardDataRecord>();
    // Both ids are copied, the one of the owned card and the one of its master row. The third
    // support slot keeps what the initialization gave it.
    for (size_t i = 0; i < 2; ++i) {
      supports.at(i)->cardDataId = cards.at(i)->cardDataId;
      supports.at(i)->cardMstId = cards.at(i)->cardMstId;
    }
    // Plays one challenge from start to finish. A refusedScore other than 0 is tried first on the
    // same battle and must throw, and the finish after it shows that the battle survived the
    // refusal.
    const auto challenge = [&](int score, int refusedScore = 0, bool isEscape = false) {
      const int before = Points::Current(player, Point::Ap);
      const auto start = AskAt<StartWorldBossBattleRes>(player, Endpoints::StartWorldBossBattle.path,
                                                        StartWorldBossBattleReq{.worldBossOpenDataId = 1});
      EXPECT_EQ(Points::Current(player, Point::Ap), before - 15);
      EXPECT_EQ(start.adventBattleData->adventWaveData.back()->enemyUnitData.size(), 4u);
      // 5 % + 5 % + 10 % is 20 %, given as 0.2.
      EXPECT_DOUBLE_EQ(start.adventBattleData->assistUpAtkRatio, 0.2);
      const auto finish = [&](int each) {
        return AskAt<FinishWorldBossBattleRes>(
            player, Endpoints::FinishWorldBossBattle.path,
            FinishWorldBossBattleReq{
                .worldBossBattleDataId = start.worldBossBattleDataId, .score = each, .isEscape = isEscape});
      };
      if (refusedScore != 0) EXPECT_THROW(finish(refusedScore), Refusal);
      return finish(score);
    };
    // A score below 0 is refused, and the battle waits to be finished with one the rules allow.
    const auto best = challenge(6000, -1);
    EXPECT_EQ(best.rewardItemList->itemDataList.at(0)->num, 30);
    // A retreat that records its score earns its rank, as its result lists it (the answer holds the hammers now
    // owned, ten more); no score earns nothing.
    EXPECT_EQ(challenge(100, 0, true).rewardItemList->itemDataList.at(0)->num, 40);
    EXPECT_TRUE(challenge(0).rewardItemList->itemDataList.empty());
    // Three challenges took 45 of the 100 AP added, so enough is left for a fourth at 15. What
    // refuses it is the number of challenges in the day.
    EXPECT_THROW(AskAt<StartWorldBossBattleRes>(player, Endpoints::StartWorldBossBattle.path,
                                                StartWorldBossBattleReq{.worldBossOpenDataId = 1}),
                 Refusal);
    const auto top = AskAt<WorldBossTopDataRes>(player, Endpoints::GetWorldBossTopData.path, WorldBossTopDataReq{});
    // The later scores of 100 and 0 do not replace the 6,000, yet the retreat and the challenge
    // without a score both count among the three.
    EXPECT_EQ(top.current.at(0)->worldBossUserData->maxScore, 6000);
    EXPECT_EQ(top.current.at(0)->worldBossUserData->challengeCount, 3);

    const auto receive = [&] {
      return AskAt<WorldBossRankingRewardRes>(player, Endpoints::ReceiveRankingReward.path,
                                              WorldBossRankingRewardReq{.worldBossOpenDataId = 2});
    };
    const auto reward = receive();
    EXPECT_EQ(reward.ownRanking, 501);
    EXPECT_TRUE(reward.error.empty());
    // A reward already paid is not thrown as a Refusal here. The request returns normally and says
    // so in its error field.
    EXPECT_EQ(receive().error, "受け取れる報酬はありません。");
  });
}

// The helper's points come with a finish, as with a stage's victory, once; a retreat gives none.
TEST(BossRules, ALabyrinthFinishGivesTheChosenHelpersPointsOnce) {
  const HeldClock day(kContentDay);
  Account().Play([](Player& player) {
    Points::Add(player, Point::Ap, 100);
    AskAt<InitializeWorldBossDeckRes>(player, Endpoints::InitializeWorldBossDeck.path,
                                      InitializeWorldBossDeckReq{.worldBossMstId = 1});
    const auto helpers = AskAt<WorldBossFriendDataRes>(player, Endpoints::WorldBossFriendData.path,
                                                       WorldBossFriendDataReq{.worldBossMstId = 1});
    // A helper worth 10 points is chosen so that the gain checked below is a known number.
    const auto helper =
        seq::Find(helpers.worldBossFriendList, [](const auto& each) { return each->friendPoint == 10; });
    ASSERT_TRUE(helper);
    const auto friendPoints = [&] { return player.One<UserDataRecord>()->friendPoint; };
    const auto play = [&](bool isEscape) {
      const auto start = AskAt<StartWorldBossBattleRes>(
          player, Endpoints::StartWorldBossBattle.path,
          StartWorldBossBattleReq{.worldBossOpenDataId = 1, .friendUserId = helper->userId});
      // Kept as one constant because the very same request is sent twice.
      const FinishWorldBossBattleReq finish{
          .worldBossBattleDataId = start.worldBossBattleDataId, .score = 100, .isEscape = isEscape};
      // Taken after the start, so points that came with the start would not be counted as the
      // finish's.
      const int before = friendPoints();
      const auto answer = AskAt<FinishWorldBossBattleRes>(player, Endpoints::FinishWorldBossBattle.path, finish);
      EXPECT_EQ(answer.userData->friendPoint, friendPoints());
      EXPECT_THROW(AskAt<FinishWorldBossBattleRes>(player, Endpoints::FinishWorldBossBattle.path, finish), Refusal);
      // Measured after the repeated finish too, so a second payment would show up as 20 instead of
      // 10.
      return friendPoints() - before;
    };
    EXPECT_EQ(play(false), 10);
    EXPECT_EQ(play(true), 0);
  });
}

}  // namespace

}  // namespace Lumo::Server
