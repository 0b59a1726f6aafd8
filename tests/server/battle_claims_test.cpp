// What a player who edits requests may claim of a battle's outcome: no more damage, score or survivors than the
// battle held, and of no battle but the one its id names.
#include <gmock/gmock.h>

#include "api/records/limited_arena_records.h"
#include "api/records/quest_battle_records.h"
#include "api/records/quest_records.h"
#include "api/records/raid_records.h"
#include "api/records/world_boss_records.h"
#include "data/player/records/card_records.h"
#include "data/player/records/limited_arena_records.h"
#include "data/player/records/user_records.h"
#include "server/player/decks.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "tests/server/claims.h"

namespace Lumo::Server {
namespace {

// The raid is started in one transaction and each claim is then sent on its own, so a refused
// finish has to leave the battle open for the next one. RefusalOf gives the refusal's message, or
// "" when the finish is accepted.
TEST(Claims, ARaidFinishDealsNoMoreThanTheEnemiesHadWhenTheBattleBegan) {
  Account account(AccountKind::Veteran);
  int64_t battleId = 0;
  account.Play([&](Player& player) {
    battleId = AskAt<StartRaidBattleRes>(player, Endpoints::StartRaidBattle.path,
                                         StartRaidBattleReq{.raidStageMstId = 1, .cp = 1})
                   .raidBattleDataId;
  });
  // Damages pair with the enemies by position: the first two entries are the minions and the third
  // is the boss.
  const auto finish = [&](std::vector<int> damages) {
    return RefusalOf<FinishRaidBattleRes>(
        account, Endpoints::FinishRaidBattle.path,
        FinishRaidBattleReq{.raidBattleDataId = battleId, .addDamageList = std::move(damages)});
  };
  // The forest's boss stands with 100,000 HP behind two minions of 2,600.
  EXPECT_EQ(finish({0, 0, 100001}), "敵の体力を超えるダメージは与えられません。");
  // The limit holds for each enemy, not for the sum: 2,601 is far below the 105,200 HP of all
  // three together, yet it is one more than this minion has.
  EXPECT_EQ(finish({2601, 0, 0}), "敵の体力を超えるダメージは与えられません。");
  // A fourth entry has no enemy to land on. It is refused for the length of the list, with its own
  // message, even though its damage is just 1.
  EXPECT_EQ(finish({0, 0, 0, 1}), "敵の数より多くのダメージが報告されました。");
  EXPECT_EQ(finish({0, 0, kMost}), "敵の体力を超えるダメージは与えられません。");
  // A refused claim must not wear the boss down, so its HP is read back through the detail
  // endpoint before any finish is accepted.
  account.Play([&](Player& player) {
    const auto detail = AskAt<RaidBattleDetailDataRes>(player, Endpoints::GetRaidBattleDetailData.path,
                                                       RaidBattleDetailDataReq{.raidBattleDataId = battleId});
    EXPECT_EQ(detail.raidBattleData->bossEnemyRemnantHp, 100000);
  });
  // An honest claim still goes through, which shows that the four refusals neither ended the
  // battle nor blocked its finish.
  EXPECT_EQ(finish({0, 0, 30000}), "");
}

TEST(Claims, ALabyrinthScoreStaysWithinTheHpOfItsEnemies) {
  // Declared before the account, so it is destroyed after it, and every request of the test falls
  // within its lifetime.
  const HeldClock day(kContentDay);
  Account account;
  int64_t battleId = 0;
  account.Play([&](Player& player) {
    // A challenge costs AP, 15 at each start, so the points are added before the battle is opened.
    Points::Add(player, Point::Ap, 100);
    AskAt<InitializeWorldBossDeckRes>(player, Endpoints::InitializeWorldBossDeck.path,
                                      InitializeWorldBossDeckReq{.worldBossMstId = 1});
    battleId = AskAt<StartWorldBossBattleRes>(player, Endpoints::StartWorldBossBattle.path,
                                              StartWorldBossBattleReq{.worldBossOpenDataId = 1})
                   .worldBossBattleDataId;
  });
  const auto finish = [&](int score) {
    return RefusalOf<FinishWorldBossBattleRes>(
        account, Endpoints::FinishWorldBossBattle.path,
        FinishWorldBossBattleReq{.worldBossBattleDataId = battleId, .score = score});
  };
  // Two waves: 2,400, 1,800 and 2,000, then the same three and the dragon's 999,999.
  constexpr int kAllHp = 2 * (2400 + 1800 + 2000) + 999999;
  EXPECT_EQ(finish(kMost), "スコアが敵の体力の合計を超えています。");
  // The sum is 2 * 6,200 + 999,999 = 1,012,399, so 1,012,400 is the smallest score that must be
  // refused.
  EXPECT_EQ(finish(kAllHp + 1), "スコアが敵の体力の合計を超えています。");
  // The exact sum is allowed. It comes last because an accepted finish closes the battle, and a
  // second finish would then be refused whatever its score.
  EXPECT_EQ(finish(kAllHp), "");
}

// The battle's row is written by hand instead of through a start request, and the party is counted
// while it is copied, so the limit follows the deck and not a fixed number.
TEST(Claims, ALimitedArenaResultCountsNoMoreSurvivorsThanTheParty) {
  Account account(AccountKind::Veteran);
  int battleId = 0, members = 0;
  account.Play([&](Player& player) {
    const auto first = Require(seq::Find(player.Rows<DeckDataRecord>(), [](const auto& deck) {
      return deck->type == "normal" && deck->deckIndex == 1;
    }));
    const auto offence = FindOrAddDeck(player, "offence", 1, 5, 1);
    for (const auto& slot : CardsOf(player, first->deckDataId)) {
      // Slots of another cardIndex and slots without a card, whose cardDataId is 0, are passed
      // over, so members counts just the cards that are really placed.
      if (slot->cardIndex != 1 || slot->cardDataId == 0) continue;
      PlaceCard(player, offence->deckDataId, slot->deckIndex, 1,
                FindOwn(player, &CardDataRecord::cardDataId, slot->cardDataId));
      ++members;
    }
    const auto battle = AddRow<LimitedArenaBattleDataRecord>(player);
    // The assignment runs from right to left: battleId takes the new id first and the row then
    // takes it from there. battleId lives outside the transaction because the claims below need
    // it.
    battle->limitedArenaBattleDataId = battleId = player.NextId();
    battle->limitedArenaMstId = battle->battleNo = 1;
    battle->status = 1;  // in battle
  });
  const auto finish = [&](int survivors) {
    return RefusalOf<LimitedArenaResultRes>(account, Endpoints::LimitedArenaBattleResult.path,
                                            LimitedArenaResultReq{.limitedArenaBattleDataId = battleId,
                                                                  .status = ArenaBattleStatus::ResultWinning,
                                                                  .playerAliveUnitNum = survivors});
  };
  // With nobody in the party, the last claim would be 0 survivors of 0 and would prove nothing, so
  // the test stops here.
  ASSERT_GT(members, 0);
  // Both sides of the range are tried. For a party of three, -1 and 4 are refused and 3 is
  // accepted.
  for (const int survivors : {-1, members + 1, kMost})
    EXPECT_EQ(finish(survivors), "生き残ったキャラクターの数がパーティの人数を超えています。") << survivors;
  // The refusals must not have settled the battle: its row, looked up again in a new transaction,
  // still has the status it was given.
  account.Play([&](Player& player) {
    EXPECT_EQ(Require(FindOwn(player, &LimitedArenaBattleDataRecord::limitedArenaBattleDataId, battleId))->status, 1);
  });
  EXPECT_EQ(finish(members), "");
}

TEST(Claims, AQuestWinLosesNoMoreUnitsThanFought) {
  Account account;
  int64_t battleId = 0;
  account.Play([&](Player& player) {
    battleId = AskAt<QuestToBattleDataRes>(
                   player, Endpoints::QuestToBattle.path,
                   QuestToBattleDataReq{.questSceneMstId = 101001,
                                        .partNum = 1,
                                        .mainDeckDataId = player.One<UserDataRecord>()->mainDeckDataId})
                   .questBattleDataId;
  });
  // isDead follows the count, so a claim never contradicts itself and the count alone decides.
  // Even -1 is sent with isDead set, as 1 is.
  const auto win = [&](int dead) {
    return RefusalOf<UpdateQuestBattleStatusRes>(account, Endpoints::UpdateQuestBattleStatus.path,
                                                 UpdateQuestBattleStatusReq{.questBattleDataId = battleId,
                                                                            .status = QuestBattleStatus::ResultWinning,
                                                                            .isDead = dead != 0,
                                                                            .deadUnitCount = dead});
  };
  // A negative count gets the same message as one that is too high, so the check has a lower bound
  // as well.
  EXPECT_EQ(win(-1), "倒れたキャラクターの数がパーティの人数を超えています。");
  EXPECT_EQ(win(kMost), "倒れたキャラクターの数がパーティの人数を超えています。");
  EXPECT_EQ(win(1), "");
}

// A battle's id is 64 bits in a request and 32 in the battle's row: 2^32 + N names no battle, and battle N, running,
// is neither finished nor paid.
TEST(Claims, AFinishNamingABattlePast32BitsIsRefusedAndTheBattleOfItsLowBitsStandsAsItWas) {
  const HeldClock day(kContentDay);
  Account account(AccountKind::Veteran);
  // The 1 is 64 bits wide before it is shifted, since shifting a 32-bit int by 32 is undefined.
  // Adding 2^32 leaves the low half alone: for battle 7 the claim names 4,294,967,303, which cut
  // to 32 bits is 7 again.
  constexpr int64_t kPast32Bits = int64_t{1} << 32;
  int64_t boss = 0, raid = 0, arena = 0;
  // All three battles are running before the first false claim is made, so an id that was cut
  // short would find a live battle to finish.
  account.Play([&](Player& player) {
    Points::Add(player, Point::Ap, 100);
    AskAt<InitializeWorldBossDeckRes>(player, Endpoints::InitializeWorldBossDeck.path,
                                      InitializeWorldBossDeckReq{.worldBossMstId = 1});
    boss = AskAt<StartWorldBossBattleRes>(player, Endpoints::StartWorldBossBattle.path,
                                          StartWorldBossBattleReq{.worldBossOpenDataId = 1})
               .worldBossBattleDataId;
    raid = AskAt<StartRaidBattleRes>(player, Endpoints::StartRaidBattle.path,
                                     StartRaidBattleReq{.raidStageMstId = 1, .cp = 1})
               .raidBattleDataId;
    const auto battle = AddRow<LimitedArenaBattleDataRecord>(player);
    battle->limitedArenaBattleDataId = player.NextId();
    arena = battle->limitedArenaBattleDataId;
    battle->limitedArenaMstId = battle->battleNo = 1;
    battle->status = 1;  // in battle
  });
  // Each of these three makes a claim for an id, to be run on an account later. The score and the
  // damage of 1 are within what the battles allow, so only the id can be the cause of a refusal.
  const auto bossFinish = [](int64_t id) {
    return Claim(Endpoints::FinishWorldBossBattle, {.worldBossBattleDataId = id, .score = 1});
  };
  const auto raidFinish = [](int64_t id) {
    return Claim(Endpoints::FinishRaidBattle, {.raidBattleDataId = id, .addDamageList = {0, 0, 1}});
  };
  const auto arenaFinish = [](int64_t id) {
    return Claim(Endpoints::LimitedArenaBattleResult,
                 {.limitedArenaBattleDataId = id, .status = ArenaBattleStatus::ResultLosing});
  };
  // FaultsOf is expected to return "", meaning that each claim met the message beside it. The
  // arena words an unknown id differently: it says that the battle is over, not that it was not
  // found.
  EXPECT_EQ(FaultsOf(account,
                     {{"a world boss's finish", bossFinish(kPast32Bits + boss), "このバトルは見つかりません。"},
                      {"a raid's finish", raidFinish(kPast32Bits + raid), "このバトルは見つかりません。"},
                      {"a limited arena's result", arenaFinish(kPast32Bits + arena), "このバトルは終了しています。"}}),
            "");
  // Each battle still runs, and is finished by its own id.
  EXPECT_EQ(bossFinish(boss)(account), "");
  // This would be refused if the claim with the wide id had finished the battle.
  EXPECT_EQ(raidFinish(raid)(account), "");
  EXPECT_EQ(arenaFinish(arena)(account), "");
}

}  // namespace
}  // namespace Lumo::Server
