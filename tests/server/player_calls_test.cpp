// The rules of the player's calls: a battle's cost and pay, a released card, the missions and the present box.
// Those of a new account, stamina, stones and clears are in player_rules_test.cpp.
#include <gmock/gmock.h>

#include "api/records/deck_records.h"
#include "api/records/home_records.h"
#include "api/records/mission_records.h"
#include "api/records/present_records.h"
#include "api/records/quest_battle_records.h"
#include "api/records/quest_records.h"
#include "data/player/records/card_records.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "tests/support/held_clock.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {

namespace {

// The quest calls share one path prefix, so a test passes just the last part of it. Res has to be
// named at the call, while Req follows from the argument.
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
    // A new account has not opened 101002 yet. The win of 101001 below opens it, which is why the
    // last start in this test gets an answer instead of a throw.
    EXPECT_THROW(start(101002), Refusal);
    const int ap = Points::Current(player, Point::Ap);
    const int64_t id = start(101001).questBattleDataId;
    EXPECT_LT(Points::Current(player, Point::Ap), ap);

    const auto money = user->virtualMoney;
    EXPECT_TRUE(win(id).isGetFirstClearReward);
    EXPECT_THROW(win(id), Refusal);  // reported already
    // Compared after the refused second report, so a gain of exactly 100 shows that the battle was
    // paid once.
    EXPECT_EQ(user->virtualMoney, money + 100);
    // Each start gives a battle of its own to report, so the same stage can be won again, but no
    // longer as a first clear.
    EXPECT_FALSE(win(start(101001).questBattleDataId).isGetFirstClearReward);

    // Spends whatever Ap is left. A lack of Ap is answered with isSuccess false, while a stage
    // that is still closed throws Refusal.
    ASSERT_TRUE(Points::Spend(player, Point::Ap, Points::Current(player, Point::Ap)));
    EXPECT_FALSE(start(101002).isSuccess);
  });
}

TEST(PlayerRules, AReleasedCardLeavesEveryPlaceButTheLeadOfANormalParty) {
  Account(AccountKind::Veteran).Play([](Player& player) {
    const auto card = FindOwn(player, &CardDataRecord::cardMstId, 10703);
    const auto deck = [&](int index) { return Require(FindOwn(player, &DeckDataRecord::deckIndex, index)); };
    // Two different numbers are called deckIndex here: index picks the party by the one in its own
    // row, slot picks the unit inside that party by the one in the place's row. The lead of a
    // party is slot 1 with cardIndex 1.
    const auto holder = [&](int index, int slot) {
      const auto places = CardsOf(player, deck(index)->deckDataId);
      return seq::Find(places, [&](const auto& place) { return place->deckIndex == slot && place->cardIndex == 1; })
          ->cardDataId;
    };
    // Makes the card the lead of party 2, the one place it must keep. In party 1 it already stands
    // in slot 2, which the assertion below confirms before the release is tried.
    PlaceCard(player, deck(2)->deckDataId, 1, 1, card);
    const int cost = deck(1)->cost;
    ASSERT_EQ(holder(1, 2), card->cardDataId);

    const auto answer =
        AskAt<ReleaseDeckRes>(player, Endpoints::ReleaseDeck.path, ReleaseDeckReq{.cardDataId = card->cardDataId});
    // A released place keeps its row and holds 0 as its card, so the number of place rows does not
    // change.
    EXPECT_EQ(holder(1, 2), 0);
    EXPECT_EQ(holder(2, 1), card->cardDataId);
    EXPECT_LT(deck(1)->cost, cost);
    // The answer brings as many places as the player has over all parties, not just the ones that
    // the release emptied.
    EXPECT_EQ(answer.DeckList->DeckCardDataList.size(), player.Rows<DeckCardDataRecord>().size());
    EXPECT_THROW(AskAt<ReleaseDeckRes>(player, Endpoints::ReleaseDeck.path, ReleaseDeckReq{.cardDataId = 999999}),
                 Refusal);
  });
}

TEST(PlayerRules, LookingAtTheDailyMissionsAchievesTheLoginOnesOnceAndCountsEveryTab) {
  Account().Play([](Player& player) {
    const auto list = [&](int category, int type) {
      return AskAt<UserMissionDataRes>(player, Endpoints::MissionData.path,
                                       UserMissionDataReq{.category = category, .type = type});
    };
    // The first look is what achieves the login missions, so their titles come with this answer
    // and the same call repeated below brings none. The counts are of rewards waiting to be
    // received, and receiving one takes typeDaily from 3 to 2.
    const auto daily = list(3, 3);
    EXPECT_THAT(daily.achievementMissionTitleList, testing::Contains("ログインする=5001"));
    EXPECT_EQ(daily.typeDaily, 3);
    EXPECT_EQ(daily.typeWeekly, 1);
    EXPECT_EQ(daily.categoryGrowing, 3);
    EXPECT_EQ(daily.UserMissionDataList.size(), 6u);
    EXPECT_TRUE(list(3, 3).achievementMissionTitleList.empty());

    const int64_t first = daily.UserMissionDataList.front()->userMissionDataId;
    const auto receive = [&](std::vector<int64_t> ids) {
      return AskAt<MissionReceiveDataRes>(player, Endpoints::MissionReceive.path,
                                          MissionReceiveDataReq{.userMissionDataId = std::move(ids)});
    };
    EXPECT_EQ(receive({first}).receivedMissionDataIdList, std::vector<int64_t>{first});
    EXPECT_EQ(list(3, 3).typeDaily, 2);
    EXPECT_THROW(receive({first}), Refusal);

    // With the card storage full nothing of the screen's missions is received.
    while (FreeCardSlots(player) > 0) AddCard(player, 30001);
    // A full storage is not a refusal: the call answers with an empty list and the reward goes on
    // waiting, so typeDaily stays at 2. Receiving the same reward twice, as above, throws.
    EXPECT_TRUE(receive({daily.UserMissionDataList.at(1)->userMissionDataId}).receivedMissionDataIdList.empty());
    EXPECT_EQ(list(3, 3).typeDaily, 2);
  });
}

// Home's badge counts what the mission screen's tabs will count, before the list has been looked at too; and a daily
// reward achieved and not received waits a week after its day, while one received starts the new day.
TEST(PlayerRules, AnAchievedDailyRewardWaitsAWeekAndHomeCountsWhatTheTabsWillShow) {
  // Held for the whole test, so that the day on which each block plays is the one set here and not
  // that of the machine.
  const HeldClock clock(kContentDay);
  Account account;
  const auto list = [](Player& player) {
    return AskAt<UserMissionDataRes>(player, Endpoints::MissionData.path, UserMissionDataReq{.category = 3, .type = 3});
  };
  const auto badge = [](Player& player) {
    return AskAt<HomeDataRes>(player, Endpoints::HomeData.path, HomeDataReq{}).Mission->count;
  };
  const auto tabs = [](const UserMissionDataRes& res) {
    return res.typeDaily + res.typeWeekly + res.typeSpecial + res.categoryMusic + res.categoryGrowing;
  };
  const auto receive = [](Player& player, int64_t id) {
    return AskAt<MissionReceiveDataRes>(player, Endpoints::MissionReceive.path,
                                        MissionReceiveDataReq{.userMissionDataId = {id}});
  };
  std::vector<int64_t> logins;
  account.Play([&](Player& player) {
    // Has to be read before the first list call, since that call achieves the login missions; only
    // then does it show that the badge counts them ahead of the look.
    const int before = badge(player);
    const auto daily = list(player);
    EXPECT_EQ(before, tabs(daily));
    EXPECT_EQ(badge(player), tabs(daily));
    for (size_t i = 0; i < 3; ++i) logins.push_back(daily.UserMissionDataList.at(i)->userMissionDataId);
  });
  WallClock::Set(kContentDay.AddDays(1));
  account.Play([&](Player& player) {
    EXPECT_EQ(badge(player), tabs(list(player)));
    EXPECT_EQ(receive(player, logins.at(0)).receivedMissionDataIdList, std::vector<int64_t>{logins.at(0)});
    // Two rewards of the first day still wait and the received mission is achieved anew, so the
    // count is 2 + 1 = 3.
    EXPECT_EQ(list(player).typeDaily, 3);  // the received one is achieved again by today's look
  });
  // The first day ends at most one day after the start and its rewards wait seven more, so nine
  // days on they are gone at whatever hour the day turns.
  WallClock::Set(kContentDay.AddDays(9));
  account.Play([&](Player& player) {
    EXPECT_THROW(receive(player, logins.at(1)), Refusal);  // past its week, the row started today's day
    EXPECT_EQ(badge(player), tabs(list(player)));
  });
}

TEST(PlayerRules, ThePresentBoxPagesByAHundredAndReceivesOnlyWhatFits) {
  Account().Play([](Player& player) {
    // Cards and items alternate, so a page of 100 neighbours holds 50 of each, which the count of
    // received presents below relies on.
    for (int index = 0; index < 150; ++index) {
      SendPresent(player, index % 2 == 0 ? Reward{"card", 30001, 1} : Reward{"item", 1000, 1});
    }
    // Pages are numbered from 0, so 150 presents fill page 0 with 100 and leave 50 for page 1. An
    // empty order lists the newest first.
    const auto page = [&](int number, std::string order) {
      return AskAt<PresentDataRes>(
          player, Endpoints::PresentData.path,
          PresentDataReq{.page = number, .order = MakeShared<PresentSortOrder>(PresentSortOrder{std::move(order)})});
    };
    const auto newest = page(0, "");
    ASSERT_EQ(newest.PresentDataList.size(), 100u);
    EXPECT_EQ(newest.count, 150);
    EXPECT_GT(newest.PresentDataList.front()->presentDataId, newest.PresentDataList.back()->presentDataId);
    EXPECT_EQ(page(1, "DESC").PresentDataList.size(), 50u);
    EXPECT_LT(page(0, "ASC").PresentDataList.front()->presentDataId, newest.PresentDataList.back()->presentDataId);

    while (FreeCardSlots(player) > 10) AddCard(player, 30001);
    const int freeSlots = FreeCardSlots(player);
    std::vector<int64_t> ids;
    for (const auto& present : newest.PresentDataList) ids.push_back(present->presentDataId);
    const auto received = AskAt<PresentReceiveDataRes>(player, Endpoints::PresentReceive.path,
                                                       PresentReceiveDataReq{.presentDataId = ids});
    // Items take no card slot, so all 50 arrive, and one card for each free slot. With 10 slots
    // free that makes 60 received, and 150 - 60 = 90 stay in the box.
    EXPECT_EQ(received.receivedPresentDataIdList.size(), 50u + freeSlots);
    EXPECT_EQ(page(0, "").count, 100 - freeSlots);
  });
}

}  // namespace

}  // namespace Lumo::Server
