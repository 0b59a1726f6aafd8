/*
 * Flattens the cards of differently shaped replies into vectors of id, master id and level, so
 * that plain equality compares them. The first test follows the helpers, asks for both offer lists
 * and the follow list, then takes each row of the follow list as the reference for the offers and
 * for a search by player id. The second test makes reads alone and compares the count of
 * friendship rows before and after them.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "api/records/friend_records.h"
#include "api/records/quest_records.h"
#include "api/records/world_boss_records.h"
#include "data/master/records/card.h"
#include "data/player/records/card_records.h"
#include "data/player/records/user_records.h"
#include "server/player/friends.h"
#include "server/player/rows.h"
#include "server/tables.h"
#include "tests/support/server_account.h"

// A helper's cards are one set of cards: the quest's and the labyrinth's offers, the follow list and the search show
// the same cards at the same levels, whatever the player's own level.

namespace Lumo::Server {
namespace {

using Card = std::tuple<int64_t, int, int>;  // id, master id, level

std::vector<Card> Cards(const SharedList<CardDataRecord>& cards) {
  std::vector<Card> out;
  for (const auto& card : cards) out.emplace_back(card->cardDataId, card->cardMstId, card->level);
  return out;
}

// Empty slots are skipped, and the order is gear, first support, second support. Equality of
// vectors is by position, so an offer's card list has to come in this same order to match.
std::vector<Card> Cards(const FriendDataRecord& row) {
  SharedList<CardDataRecord> cards;
  for (const auto& card :
       {row.CardDataMap->GearCardData, row.CardDataMap->SupportCardData1, row.CardDataMap->SupportCardData2}) {
    if (card) cards.push_back(card);
  }
  return Cards(cards);
}

// A helper who is not offered gives an empty vector, which cannot equal the cards shown, so a
// missing offer fails the comparison.
std::vector<Card> Offered(const SharedList<QuestFriendListDataRecord>& offers, int userId) {
  const auto offer = Find(offers, &QuestFriendListDataRecord::userId, userId);
  return offer ? Cards(offer->cardList) : std::vector<Card>{};
}

TEST(HelperCards, EveryListShowsAHelpersCardsAtTheLevelsThatJoinTheBattle) {
  for (const int playerLevel : {1, 10, 60}) {
    SCOPED_TRACE(playerLevel);
    Account account(AccountKind::Veteran);
    account.Play([&](Player& player) {
      player.One<UserDataRecord>()->level = playerLevel;
      for (const auto& helper : player.Master<HelperRecord>()) {
        // Set before the requests below, since the follow list is read from it; master rows with
        // user id 0 are passed over.
        if (helper->userId != 0) FriendshipWith(player, helper->userId)->isFollow = true;
      }
      const auto quest = AskAt<QuestFriendDataRes>(player, Endpoints::QuestFriendData.path, QuestFriendDataReq{});
      const auto labyrinth = AskAt<WorldBossFriendDataRes>(player, Endpoints::WorldBossFriendData.path,
                                                           WorldBossFriendDataReq{.worldBossMstId = 1});
      const auto follows = AskAt<FollowListRes>(player, Endpoints::FriendFollow.path, FollowListReq{});
      ASSERT_FALSE(follows.UserList.empty());
      int offeredRows = 0;
      for (const auto& row : follows.UserList) {
        SCOPED_TRACE(row->name);
        const auto shown = Cards(*row);
        // The first card is the gear card when that slot is filled; at(0) throws on a helper
        // without cards.
        const auto master = Require(FindMaster(player, &CardMstRecord::cardMstId, std::get<1>(shown.at(0))));
        EXPECT_LE(std::get<2>(shown.at(0)), master->maxLevel);
        const auto profile = Require(FindMaster(player, &HelperProfileRecord::userId, row->userId));
        const auto found = AskAt<PlayerSearchRes>(player, Endpoints::PlayerSearch.path,
                                                  PlayerSearchReq{.playerId = profile->playerId});
        EXPECT_EQ(Cards(*found.UserList.at(0)), shown);
        // A friend-only helper is compared between follow list and search alone. The count of the
        // others keeps the test from passing when no offer was compared.
        if (profile->isFriendOnly) continue;
        ++offeredRows;
        EXPECT_EQ(Offered(quest.questFriendList, row->userId), shown);
        EXPECT_EQ(Offered(labyrinth.worldBossFriendList, row->userId), shown);
      }
      EXPECT_GT(offeredRows, 0);
    });
  }
}

// A list reads how the player stands to each helper: only a change stores it, so that a read changes nothing.
TEST(HelperCards, TheListsAndTheSearchStoreNothingOfTheHelpersThatTheyShow) {
  Account account(AccountKind::Veteran);
  account.Play([&](Player& player) {
    const size_t before = player.Rows<Friendship>().size();
    // This player has followed nobody in the test, yet the list must have rows, or the unchanged
    // count would prove little.
    EXPECT_FALSE(AskAt<FollowListRes>(player, Endpoints::FriendFollow.path, FollowListReq{}).UserList.empty());
    AskAt<FollowerListRes>(player, Endpoints::FriendFollower.path, FollowerListReq{});
    for (const auto& profile : player.Master<HelperProfileRecord>()) {
      AskAt<PlayerSearchRes>(player, Endpoints::PlayerSearch.path, PlayerSearchReq{.playerId = profile->playerId});
    }
    EXPECT_EQ(player.Rows<Friendship>().size(), before);
  });
}

}  // namespace
}  // namespace Lumo::Server
