#include <gmock/gmock.h>

#include <limits>

#include "api/records/card_records.h"
#include "api/records/limited_arena_records.h"
#include "api/records/misc_records.h"
#include "api/records/present_records.h"
#include "api/records/quest_battle_records.h"
#include "api/records/quest_records.h"
#include "api/records/raid_records.h"
#include "api/records/treasure_box_records.h"
#include "api/records/user_records.h"
#include "api/records/world_boss_records.h"
#include "data/player/records/card_records.h"
#include "data/player/records/limited_arena_records.h"
#include "data/player/records/user_records.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "tests/support/server_account.h"

// What a player who edits requests may claim: the server computes what it can and bounds the rest by the rules.
// Each refused claim is its own transaction, and the next one finds the state as it was.

namespace Lumo::Server {
namespace {

constexpr int kHammer = 802;
constexpr int kMost = std::numeric_limits<int>::max();

// The refusal's message, or empty when the call was answered.
template <class Res, class Req>
std::string RefusalOf(Account& account, const std::string& path, const Req& request) {
  try {
    account.Play([&](Player& player) { AskAt<Res>(player, path, request); });
  } catch (const Refusal& refusal) {
    return refusal.what();
  }
  return "";
}

// The sample labyrinth and its treasure box are open on this day.
struct LabyrinthDay {
  LabyrinthDay() { WallClock::Set(DateTime(2026, 6, 10, 3, 0, 0, DateTimeKind::Utc)); }
  ~LabyrinthDay() { WallClock::Set(std::nullopt); }
};

TEST(Claims, AForgedTreasureDoorTotalOpensNothingAndCostsNothing) {
  const LabyrinthDay day;
  Account account;
  int doorId = 0;
  account.Play([&](Player& player) {
    ObtainedStuffs obtained;
    Grant(player, {"item", kHammer, 10}, obtained);
    doorId = AskAt<TreasureBoxIndexRes>(player, Endpoints::TreasureBoxIndex.path, TreasureBoxIndexReq{})
                 .treasureBoxUserDataList.at(0)
                 ->treasureBoxUserDataId;
  });
  const auto play = [&](int hammers) {
    TreasureBoxPlayRes answer;
    account.Play([&](Player& player) {
      SharedList<ConsumeItemList> spent;
      if (hammers > 0) spent.push_back(MakeShared<ConsumeItemList>(kHammer, hammers));
      answer = AskAt<TreasureBoxPlayRes>(
          player, Endpoints::TreasureBoxPlay.path,
          TreasureBoxPlayReq{.treasureBoxUserDataId = doorId, .totalDamage = kMost, .consumeItemList = spent});
    });
    return answer;
  };

  const auto empty = play(0);
  EXPECT_EQ(empty.treasureBoxUserDataList.at(0)->totalDamage, 0);
  EXPECT_EQ(empty.treasureBoxUserDataList.at(0)->openFlg, 0);
  EXPECT_TRUE(empty.treasureBoxPresentList.empty());
  EXPECT_TRUE(empty.cardDataList.empty());

  // The door's own damage and the hammers spent count, whatever total comes with them.
  const auto three = play(3);
  EXPECT_EQ(three.treasureBoxUserDataList.at(0)->totalDamage, 3);
  EXPECT_EQ(three.treasureBoxUserDataList.at(0)->openFlg, 0);
  EXPECT_TRUE(three.treasureBoxPresentList.empty());
  account.Play([](Player& player) { EXPECT_EQ(CountItem(player, kHammer), 7); });
}

TEST(Claims, ARaidFinishDealsNoMoreThanTheEnemiesHadWhenTheBattleBegan) {
  Account account(AccountKind::Veteran);
  int64_t battleId = 0;
  account.Play([&](Player& player) {
    battleId = AskAt<StartRaidBattleRes>(player, Endpoints::StartRaidBattle.path,
                                         StartRaidBattleReq{.raidStageMstId = 1, .cp = 1})
                   .raidBattleDataId;
  });
  const auto finish = [&](std::vector<int> damages) {
    return RefusalOf<FinishRaidBattleRes>(
        account, Endpoints::FinishRaidBattle.path,
        FinishRaidBattleReq{.raidBattleDataId = battleId, .addDamageList = std::move(damages)});
  };
  // The forest's boss stands with 100,000 HP behind two minions of 2,600.
  EXPECT_EQ(finish({0, 0, 100001}), "敵の体力を超えるダメージは与えられません。");
  EXPECT_EQ(finish({2601, 0, 0}), "敵の体力を超えるダメージは与えられません。");
  EXPECT_EQ(finish({0, 0, 0, 1}), "敵の数より多くのダメージが報告されました。");
  EXPECT_EQ(finish({0, 0, kMost}), "敵の体力を超えるダメージは与えられません。");
  account.Play([&](Player& player) {
    const auto detail = AskAt<RaidBattleDetailDataRes>(player, Endpoints::GetRaidBattleDetailData.path,
                                                       RaidBattleDetailDataReq{.raidBattleDataId = battleId});
    EXPECT_EQ(detail.raidBattleData->bossEnemyRemnantHp, 100000);
  });
  EXPECT_EQ(finish({0, 0, 30000}), "");
}

TEST(Claims, ALabyrinthScoreStaysWithinTheHpOfItsEnemies) {
  const LabyrinthDay day;
  Account account;
  int64_t battleId = 0;
  account.Play([&](Player& player) {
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
  EXPECT_EQ(finish(kAllHp + 1), "スコアが敵の体力の合計を超えています。");
  EXPECT_EQ(finish(kAllHp), "");
}

TEST(Claims, ALimitedArenaResultCountsNoMoreSurvivorsThanTheParty) {
  Account account(AccountKind::Veteran);
  int battleId = 0, members = 0;
  account.Play([&](Player& player) {
    const auto first = Require(seq::Find(player.Rows<DeckDataRecord>(), [](const auto& deck) {
      return deck->type == "normal" && deck->deckIndex == 1;
    }));
    const auto offence = FindOrAddDeck(player, "offence", 1, 5, 1);
    for (const auto& slot : CardsOf(player, first->deckDataId)) {
      if (slot->cardIndex != 1 || slot->cardDataId == 0) continue;
      PlaceCard(player, offence->deckDataId, slot->deckIndex, 1,
                FindOwn(player, &CardDataRecord::cardDataId, slot->cardDataId));
      ++members;
    }
    const auto battle = AddRow<LimitedArenaBattleDataRecord>(player);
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
  ASSERT_GT(members, 0);
  for (const int survivors : {-1, members + 1, kMost})
    EXPECT_EQ(finish(survivors), "生き残ったキャラクターの数がパーティの人数を超えています。") << survivors;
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
  const auto win = [&](int dead) {
    return RefusalOf<UpdateQuestBattleStatusRes>(account, Endpoints::UpdateQuestBattleStatus.path,
                                                 UpdateQuestBattleStatusReq{.questBattleDataId = battleId,
                                                                            .status = QuestBattleStatus::ResultWinning,
                                                                            .isDead = dead != 0,
                                                                            .deadUnitCount = dead});
  };
  EXPECT_EQ(win(-1), "倒れたキャラクターの数がパーティの人数を超えています。");
  EXPECT_EQ(win(kMost), "倒れたキャラクターの数がパーティの人数を超えています。");
  EXPECT_EQ(win(1), "");
}

TEST(Claims, ListsLongerThanTheGameHoldsAreRefusedBeforeAnyWork) {
  Account account(AccountKind::Veteran);
  int money = 0;
  size_t cards = 0;
  account.Play([&](Player& player) {
    money = player.One<UserDataRecord>()->virtualMoney;
    cards = player.Rows<CardDataRecord>().size();
  });
  const auto sell = [&](size_t count) {
    std::vector<int64_t> ids(count);
    for (size_t index = 0; index < count; ++index) ids[index] = 900'000'000 + static_cast<int64_t>(index);
    return RefusalOf<CardSellRes>(account, Endpoints::CardSell.path, CardSellReq{.cardDataId = ids});
  };
  EXPECT_EQ(sell(100'000), "一度に送れる件数を超えています。");
  EXPECT_EQ(sell(cards + 1), "所持しているより多くのカードは売却できません。");
  EXPECT_EQ(sell(cards), "売却できるカードがありません。");  // unknown ids sell nothing
  EXPECT_EQ(RefusalOf<PresentReceiveDataRes>(account, Endpoints::PresentReceive.path,
                                             PresentReceiveDataReq{.presentDataId = std::vector<int64_t>(101, 1)}),
            "一度に受け取れるプレゼントは100件までです。");
  account.Play([&](Player& player) {
    EXPECT_EQ(player.One<UserDataRecord>()->virtualMoney, money);
    EXPECT_EQ(player.Rows<CardDataRecord>().size(), cards);
  });
}

TEST(Claims, NamesAndCommentsHoldNoControlCharacterAndAreUtf8) {
  Account account;
  const auto rename = [&](const std::string& name) {
    return RefusalOf<UserUpdateRes>(account, Endpoints::UserUpdateName.path, UserUpdateReq{.name = name});
  };
  const auto comment = [&](const std::string& message) {
    return RefusalOf<ReviewSendMessageRes>(account, Endpoints::ReviewSendMessage.path,
                                           ReviewSendMessageReq{.message = message});
  };
  constexpr char kControl[] = "に改行や制御文字は使えません。";
  constexpr char kUnreadable[] = "に読み取れない文字が含まれています。";
  const struct {
    std::string text;
    const char* fault;
  } cases[] = {
      {std::string("ab\0cd", 5), kControl},  // NUL
      {"ab\ncd", kControl},
      {"\x1b[31mred", kControl},  // an escape sequence
      {"ab\x7f", kControl},
      {"ab\xc2\x85", kControl},  // a control of the second block
      {"ab\xff", kUnreadable},
      {"\xc0\xaf", kUnreadable},          // an overlong slash
      {"\xed\xa0\x80", kUnreadable},      // a lone surrogate
      {"\xf4\x90\x80\x80", kUnreadable},  // past the last code point
      {"\xe3\x81", kUnreadable},          // cut short
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_EQ(rename(text), std::string("名前") + fault) << text;
    EXPECT_EQ(comment(text), std::string("ご意見") + fault) << text;
  }
  EXPECT_EQ(rename("ルミ 🌙"), "");
  EXPECT_EQ(comment("とても楽しい"), "");
  account.Play([](Player& player) { EXPECT_EQ(player.One<UserDataRecord>()->name, "ルミ 🌙"); });
}

}  // namespace
}  // namespace Lumo::Server
