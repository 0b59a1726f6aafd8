/*
 * Turns the helper table into the list that a player picks battle support from, and tells how the
 * player stands to each helper. OfferHelpers refills the stored offer through Offer, which takes
 * the cards from CardsOf and the standing from FriendshipOf. A stored Friendship goes before the
 * table's own status, so a change made to the row from FriendshipWith shows in the next offer and
 * in FollowCount.
 */
#include "server/player/friends.h"

#include "data/master/records/card.h"
#include "data/player/records/card_records.h"
#include "data/player/records/user_records.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {

namespace {

// What a listed player is to the one who looks; a follower not followed back is the friend lists' own.
enum Status { kFollow = 1, kMutualFollow, kStranger, kFixedSupport, kFollower };

Shared<QuestFriendListDataRecord> Offer(Player& player, const HelperRecord& helper) {
  const auto offer = MakeShared<QuestFriendListDataRecord>();
  offer->userId = helper.userId;
  offer->fixedFriendMstId = helper.fixedFriendMstId;
  offer->name = helper.name;
  offer->level = helper.level;
  offer->musicMstId = helper.musicMstId;
  offer->symbolMstId = helper.symbolMstId;
  offer->lastPlayTime = player.Now().AddMinutes(-helper.minutesAway);
  offer->cardList = CardsOf(player, helper);
  offer->friendStatus = kFixedSupport;
  offer->friendPoint = 5;
  // A fixed support has no friendship to look up, so it leaves here with the 5 points and the
  // status set above.
  if (helper.fixedFriendMstId != 0) return offer;

  const Friendship friendship = FriendshipOf(player, helper.userId);
  offer->friendStatus = !friendship.isFollow ? kStranger : friendship.isFollower ? kMutualFollow : kFollow;
  offer->friendPoint = friendship.isFollow ? 20 : 10;
  offer->isFavorite = friendship.isFavorite;
  offer->lastQuestBringTime = friendship.lastQuestBringTime;
  return offer;
}

}  // namespace

// The helpers grow with the player, so that they never win a battle alone, and no card passes its highest level.
// Every list that shows a helper shows these cards, so that the one chosen is the one that joins.
SharedList<CardDataRecord> CardsOf(Player& player, const HelperRecord& helper) {
  // The lowest bound wins. For a helper of level 50, a player of level 7 and a card that can reach
  // 60, the bounds are 50, 11, 20 and 60: the main card gets 11 and a support card (11 + 1) / 2 =
  // 6.
  const auto master = FindMaster(player, &CardMstRecord::cardMstId, helper.cardMstId);
  const int level =
      std::min({helper.level, 4 + player.One<UserDataRecord>()->level, 20, master ? master->maxLevel : 1});
  SharedList<CardDataRecord> cards;
  for (int cardMstId : {helper.cardMstId, helper.supportCardMstId1, helper.supportCardMstId2}) {
    if (cardMstId == 0) continue;
    CardDataRecord& card = *cards.emplace_back(MakeShared<CardDataRecord>());
    // The card is already in the list, so the count starts at 1: helper 12 gives 121, 122, 123.
    // Widening comes before the product, which could overflow an int.
    card.cardDataId = helper.userId == 0 ? 0 : int64_t{helper.userId} * 10 + seq::Size(cards);
    card.userId = helper.userId;
    card.cardMstId = cardMstId;
    card.level = cards.size() == 1 ? level : (level + 1) / 2;
    card.skillLevel_1 = card.skillLevel_2 = 1;
  }
  return cards;
}

Friendship FriendshipOf(Player& player, int helperUserId) {
  if (const auto known = FindOwn(player, &Friendship::helperUserId, helperUserId)) return *known;
  const int status = Require(FindMaster(player, &HelperRecord::userId, helperUserId))->friendStatus;
  return {.helperUserId = helperUserId,
          .isFollow = status == kFollow || status == kMutualFollow,
          .isFollower = status == kMutualFollow || status == kFollower};
}

Shared<Friendship> FriendshipWith(Player& player, int helperUserId) {
  if (const auto known = FindOwn(player, &Friendship::helperUserId, helperUserId)) return known;
  return player.Rows<Friendship>().emplace_back(MakeShared<Friendship>(FriendshipOf(player, helperUserId)));
}

int FollowCount(Player& player) {
  return seq::Count(player.Master<HelperRecord>(), [&](const auto& helper) {
    // The test for 0 must come first, as FriendshipOf requires a table row for the id that it
    // gets.
    return helper->userId != 0 && FriendshipOf(player, helper->userId).isFollow;
  });
}

SharedList<QuestFriendListDataRecord> OfferHelpers(Player& player, bool isLabyrinth) {
  auto& offered = player.Rows<QuestFriendListDataRecord>();
  // This is the player's own stored list, so the last offer goes before the new one is filled in.
  offered.clear();
  for (const auto& helper : player.Master<HelperRecord>()) {
    const auto profile = FindMaster(player, &HelperProfileRecord::userId, helper->userId);
    // A helper without a profile is offered too; a friend-only one just when both the call and its
    // profile say labyrinth.
    if (!profile || !profile->isFriendOnly || (isLabyrinth && profile->isLabyrinth))
      offered.push_back(Offer(player, *helper));
  }
  return offered;
}

LUMO_RECORD_TYPE(Friendship);

}  // namespace Lumo::Server
