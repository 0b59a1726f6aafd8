#include <gmock/gmock.h>

#include "api/records/deck_records.h"
#include "api/records/quest_battle_records.h"
#include "api/records/quest_records.h"
#include "api/records/raid_records.h"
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

TEST(PlayerRules, ARaidBossLosesItsHpOnceForEveryEntrantAndPaysEachOnce) {
  Account(AccountKind::Veteran).Play([](Player& player) {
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

    // The forest's boss stands second, between two minions.
    const auto first = start(0, 1, 1);
    EXPECT_EQ(first.raidBattleData->raidStageData->enemyRemnantHp, (std::vector<int>{2600, 100000, 2600}));
    EXPECT_EQ(finish(first.raidBattleDataId, {100, 30000, 0}).raidBattleData->bossEnemyRemnantHp, 70000);
    EXPECT_THROW(receive(first.raidBattleDataId), Refusal);  // not over yet

    const auto again = start(first.raidBattleDataId, 0, 0);
    EXPECT_EQ(again.raidBattleData->raidStageData->enemyRemnantHp, (std::vector<int>{2500, 70000, 2600}));
    const auto won = finish(first.raidBattleDataId, {0, 999999, 0});
    EXPECT_EQ(won.raidBattleData->bossEnemyRemnantHp, 0);
    EXPECT_EQ(won.raidBattleData->status, "defeat");

    const auto rewards = receive(first.raidBattleDataId);
    for (const auto& reward : {rewards.createReward, rewards.entryReward, rewards.defeatReward, rewards.damageReward,
                               rewards.contributeReward})
      EXPECT_TRUE(reward);
    EXPECT_FALSE(rewards.addCreateReward);
    EXPECT_EQ(rewards.achievementMissionTitleList.size(), 1u);
    EXPECT_THROW(receive(first.raidBattleDataId), Refusal);

    // Three new battles of a stage a day; joining one does not count.
    start(0, 3, 0);
    start(0, 3, 0);
    start(0, 3, 0);
    EXPECT_THROW(start(0, 3, 0), Refusal);
    EXPECT_THROW(start(0, 2, 99), Refusal);  // short of CP
  });
}

}  // namespace

}  // namespace Lumo::Server
