#include <gmock/gmock.h>

#include "api/records/deck_records.h"
#include "api/records/quest_battle_records.h"
#include "api/records/quest_records.h"
#include "api/records/treasure_box_records.h"
#include "api/records/world_boss_records.h"
#include "data/master/records/card.h"
#include "data/master/records/card_growth.h"
#include "data/player/records/card_records.h"
#include "data/player/records/pictorial_records.h"
#include "server/frame/endpoint.h"
#include "server/frame/local_server.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/progress.h"
#include "server/player/rows.h"
#include "server/player/stones.h"
#include "tests/support/temporary_folder.h"

namespace Lumo::Server {

namespace {

// One player of the sample game. Each Play is a transaction of its own.
class Account {
 public:
  explicit Account(AccountKind kind = AccountKind::Fresh)
      : server({.dataFolder = folder.path,
                .contentFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "content",
                .newAccounts = kind}) {
    server.Transact([&](Call& call) { id = call.CreatePlayer().Id(); });
  }

  void Play(const std::function<void(Player&)>& action) {
    server.Transact([&](Call& call) { action(call.Find(id)); });
  }
  void Wait(int seconds) { WallClock::Set(DateTime::UtcNow().AddSeconds(seconds)); }

 private:
  TemporaryFolder folder;
  LocalServer server;
  uint32_t id = 0;
};

TEST(PlayerRules, BothAccountsStartWithWholeDecksAndAPartyTheyCanAfford) {
  for (const AccountKind kind : {AccountKind::Fresh, AccountKind::Veteran}) {
    Account(kind).Play([](Player& player) {
      const auto user = player.One<UserDataRecord>();
      EXPECT_EQ(player.Rows<DeckCardDataRecord>().size(), 10u * 9);
      EXPECT_NE(CardsOf(player, user->mainDeckDataId).at(0)->cardDataId, 0);
      for (const auto& unit : UnitsOf(player, user->mainDeckDataId)) EXPECT_NE(unit->musicDataId, 0);
      EXPECT_LE(FindOwn(player, &DeckDataRecord::deckDataId, user->mainDeckDataId)->cost,
                FindMaster(player, &UserLevelMstRecord::level, user->level)->cost);
      for (const auto& card : player.Rows<CardDataRecord>())
        EXPECT_LE(card->level, FindMaster(player, &CardMstRecord::cardMstId, card->cardMstId)->maxLevel)
            << card->cardMstId;
      EXPECT_EQ(user->ap, Points::Maximum(player, Point::Ap));
    });
  }
}

TEST(PlayerRules, SpendingKeepsTheBegunIntervalButAFullCountBanksNoTime) {
  Account account;
  account.Wait(3600);
  account.Play([](Player& player) { EXPECT_TRUE(Points::Spend(player, Point::Ap, 20)); });
  account.Wait(899);
  account.Play([](Player& player) {
    EXPECT_FALSE(Points::Spend(player, Point::Ap, 13));
    EXPECT_TRUE(Points::Spend(player, Point::Ap, 12));
  });
  account.Wait(1);
  account.Play([](Player& player) { EXPECT_EQ(Points::Current(player, Point::Ap), 1); });
}

TEST(PlayerRules, FreeStonesGoFirstAndARefusedPriceTakesNothing) {
  Account().Play([](Player& player) {
    const int free = Stones::Balance(player).free;
    Stones::Add(player, 100, 0, "bought");
    EXPECT_FALSE(Charge(player, CostType::coin, 0, free + 101));
    EXPECT_FALSE(Charge(player, CostType::onerousCoin, 0, 101));
    EXPECT_FALSE(Charge(player, CostType::virtualMoney, 0, -5));
    EXPECT_FALSE(Charge(player, CostType::item, 401, 1));
    EXPECT_TRUE(Charge(player, CostType::coin, 0, free + 30));
    EXPECT_EQ(Stones::Balance(player).paid, 70);
    EXPECT_EQ(Stones::Balance(player).free, 0);
  });
}

TEST(PlayerRules, CardsThatDoNotFitWaitInThePresentBox) {
  Account().Play([](Player& player) {
    const size_t known = player.Rows<PictorialDataRecord>().size();
    player.One<UserDataRecord>()->maxCard = seq::Size(player.Rows<CardDataRecord>()) + 2;
    ObtainedStuffs obtained;
    Grant(player, {"card", 10803, 3}, obtained);
    EXPECT_EQ(obtained.cardDataList.size(), 2u);
    EXPECT_EQ(obtained.presentDataList.at(0)->num, 1);
    EXPECT_EQ(player.Rows<PictorialDataRecord>().size(), known + 1);
  });
}

TEST(PlayerRules, OnlyTheFirstClearOpensTheNextStageAndExperienceCarriesOver) {
  Account().Play([](Player& player) {
    const auto clear = [&](int scene) {
      return seq::Select(ClearScene(player, scene), [](const auto& row) { return row->questSceneMstId; });
    };
    EXPECT_THAT(clear(101001), testing::IsSupersetOf({101001, 101002}));
    EXPECT_THAT(clear(101001), testing::ElementsAre(101001));

    const auto needed = [&](int level) { return FindMaster(player, &UserLevelMstRecord::level, level)->exp; };
    AddPlayerExp(player, needed(1) + needed(2) + 1);
    EXPECT_EQ(player.One<UserDataRecord>()->level, 3);
    EXPECT_EQ(player.One<UserDataRecord>()->exp, 1);
  });
}

template <class Res, class Req>
Res AskAt(Player& player, const std::string& path, const Req& request) {
  VoskReqContainerOf<Req> container;
  container.payload = MakeShared<Req>(request);
  const Bytes answer = FindEndpoint(path)->run(player.call, &player, MessagePack::Pack(container));
  return *MessagePack::Unpack<VoskResContainerOf<Res>>(answer).payload;
}

template <class Res, class Req>
Res Ask(Player& player, const std::string& path, const Req& request) {
  return AskAt<Res>(player, "/api/quest/" + path, request);
}

TEST(PlayerRules, ABattleCostsItsApAndPaysOnce) {
  Account().Play([](Player& player) {
    const auto user = player.One<UserDataRecord>();
    const auto start = [&](int stage) {
      const QuestToBattleDataReq request{
          .questSceneMstId = stage, .partNum = 1, .mainDeckDataId = user->mainDeckDataId};
      return Ask<QuestToBattleDataRes>(player, "start_quest_battle", request);
    };
    const auto win = [&](int64_t id) {
      const UpdateQuestBattleStatusReq request{.questBattleDataId = id, .status = QuestBattleStatus::ResultWinning};
      return Ask<UpdateQuestBattleStatusRes>(player, "update_quest_battle_status", request);
    };
    EXPECT_THROW(start(101002), Refusal);
    const int ap = Points::Current(player, Point::Ap);
    const int64_t id = start(101001).questBattleDataId;
    EXPECT_LT(Points::Current(player, Point::Ap), ap);

    const auto money = user->virtualMoney;
    EXPECT_TRUE(win(id).isGetFirstClearReward);
    EXPECT_TRUE(win(id).isSuccess);
    EXPECT_EQ(user->virtualMoney, money + 100);
    EXPECT_FALSE(win(start(101001).questBattleDataId).isGetFirstClearReward);

    ASSERT_TRUE(Points::Spend(player, Point::Ap, Points::Current(player, Point::Ap)));
    EXPECT_FALSE(start(101002).isSuccess);
  });
}

TEST(PlayerRules, AReleasedCardLeavesEveryPlaceButTheLeadOfANormalParty) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    const auto card = FindOwn(player, &CardDataRecord::cardMstId, 10703);
    const auto deck = [&](int index) { return Require(FindOwn(player, &DeckDataRecord::deckIndex, index)); };
    const auto holder = [&](int index, int slot) {
      const auto places = CardsOf(player, deck(index)->deckDataId);
      return seq::Find(places, [&](const auto& place) { return place->deckIndex == slot && place->cardIndex == 1; })
          ->cardDataId;
    };
    PlaceCard(player, deck(2)->deckDataId, 1, 1, card);
    const int cost = deck(1)->cost;
    ASSERT_EQ(holder(1, 2), card->cardDataId);

    const auto answer =
        AskAt<ReleaseDeckRes>(player, Endpoints::ReleaseDeck.path, ReleaseDeckReq{.cardDataId = card->cardDataId});
    EXPECT_EQ(holder(1, 2), 0);
    EXPECT_EQ(holder(2, 1), card->cardDataId);
    EXPECT_LT(deck(1)->cost, cost);
    EXPECT_EQ(answer.DeckList->DeckCardDataList.size(), player.Rows<DeckCardDataRecord>().size());
    EXPECT_THROW(AskAt<ReleaseDeckRes>(player, Endpoints::ReleaseDeck.path, ReleaseDeckReq{.cardDataId = 999999}),
                 Refusal);
  });
}

// The sample labyrinth and its treasure box are open on this day.
struct LabyrinthDay {
  LabyrinthDay() { WallClock::Set(DateTime(2026, 6, 10, 3, 0, 0, DateTimeKind::Utc)); }
  ~LabyrinthDay() { WallClock::Set(std::nullopt); }
};

TEST(PlayerRules, HammersBreakATreasureDoorOnceAndTheNextDoorStandsInItsPlace) {
  const LabyrinthDay day;
  Account().Play([](Player& player) {
    constexpr int kHammer = 802;
    ObtainedStuffs obtained;
    Grant(player, {"item", kHammer, 100}, obtained);
    const auto door = AskAt<TreasureBoxIndexRes>(player, Endpoints::TreasureBoxIndex.path, TreasureBoxIndexReq{})
                          .treasureBoxUserDataList.at(0);
    const auto hit = [&](int totalDamage, int hammers) {
      return AskAt<TreasureBoxPlayRes>(
          player, Endpoints::TreasureBoxPlay.path,
          TreasureBoxPlayReq{.treasureBoxUserDataId = door->treasureBoxUserDataId,
                             .totalDamage = totalDamage,
                             .consumeItemList = {MakeShared<ConsumeItemList>(kHammer, hammers)}});
    };
    const auto refusalCode = [&](int totalDamage, int hammers) {
      try {
        hit(totalDamage, hammers);
      } catch (const Refusal& refusal) {
        return refusal.code;
      }
      return 0;
    };
    EXPECT_EQ(refusalCode(0, 101), 103);
    EXPECT_EQ(CountItem(player, kHammer), 100);

    const auto first = hit(0, 30);
    EXPECT_EQ(first.treasureBoxUserDataList.at(0)->totalDamage, 30);
    EXPECT_EQ(first.consumedItemDataList.at(0)->num, 70);
    EXPECT_TRUE(first.treasureBoxPresentList.empty());

    const auto broken = hit(30, 70);
    EXPECT_EQ(broken.treasureBoxUserDataList.at(0)->openFlg, 1);
    ASSERT_EQ(broken.treasureBoxUserDataList.size(), 2u);
    EXPECT_EQ(broken.treasureBoxUserDataList.at(1)->treasureBoxMstId, 2);
    EXPECT_EQ(broken.treasureBoxPresentList.size(), 3u);
    EXPECT_EQ(CountItem(player, kHammer), 0);
    EXPECT_EQ(refusalCode(100, 0), 101);
  });
}

TEST(PlayerRules, AWorldBossKeepsTheBestScoreCountsTheDaysChallengesAndPaysItsRankingOnce) {
  const LabyrinthDay day;
  Account().Play([](Player& player) {
    Points::Add(player, Point::Ap, 100);
    const auto deck = AskAt<InitializeWorldBossDeckRes>(player, Endpoints::InitializeWorldBossDeck.path,
                                                        InitializeWorldBossDeckReq{.worldBossMstId = 1});
    EXPECT_EQ(deck.supportDeckCardDataList.size(), 3u);
    EXPECT_NE(deck.deckCardDataList.at(0)->cardDataId, 0);
    const auto challenge = [&](int score) {
      const int before = Points::Current(player, Point::Ap);
      const auto start = AskAt<StartWorldBossBattleRes>(player, Endpoints::StartWorldBossBattle.path,
                                                        StartWorldBossBattleReq{.worldBossOpenDataId = 1});
      EXPECT_EQ(Points::Current(player, Point::Ap), before - 15);
      EXPECT_EQ(start.adventBattleData->adventWaveData.back()->enemyUnitData.size(), 4u);
      return AskAt<FinishWorldBossBattleRes>(
          player, Endpoints::FinishWorldBossBattle.path,
          FinishWorldBossBattleReq{.worldBossBattleDataId = start.worldBossBattleDataId, .score = score});
    };
    const auto best = challenge(6000);
    EXPECT_EQ(best.rewardItemList->itemDataList.at(0)->num, 30);
    challenge(100);
    challenge(200);
    EXPECT_THROW(AskAt<StartWorldBossBattleRes>(player, Endpoints::StartWorldBossBattle.path,
                                                StartWorldBossBattleReq{.worldBossOpenDataId = 1}),
                 Refusal);
    const auto top = AskAt<WorldBossTopDataRes>(player, Endpoints::GetWorldBossTopData.path, WorldBossTopDataReq{});
    EXPECT_EQ(top.current.at(0)->worldBossUserData->maxScore, 6000);
    EXPECT_EQ(top.current.at(0)->worldBossUserData->challengeCount, 3);

    const auto receive = [&] {
      return AskAt<WorldBossRankingRewardRes>(player, Endpoints::ReceiveRankingReward.path,
                                              WorldBossRankingRewardReq{.worldBossOpenDataId = 2});
    };
    const auto reward = receive();
    EXPECT_EQ(reward.ownRanking, 501);
    EXPECT_TRUE(reward.error.empty());
    EXPECT_EQ(receive().error, "受け取れる報酬はありません。");
  });
}

}  // namespace

}  // namespace Lumo::Server
