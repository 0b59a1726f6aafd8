// The helpers on offer for a quest, follows and favourites.
#include "api/records/friend_records.h"
#include "api/records/quest_records.h"
#include "data/master/records/card_growth.h"
#include "data/player/records/card_records.h"
#include "data/player/records/user_records.h"
#include "server/frame/endpoint.h"
#include "server/player/friends.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {

namespace {

enum Status { kFollow = 1, kMutualFollow, kStranger, kFixedSupport };

// The helpers grow with the player, so that they never win a battle alone.
SharedList<CardDataRecord> CardsOf(Player& player, const HelperRecord& helper) {
  const int level = std::min({helper.level, 4 + player.One<UserDataRecord>()->level, 20});
  SharedList<CardDataRecord> cards;
  for (int cardMstId : {helper.cardMstId, helper.supportCardMstId1, helper.supportCardMstId2}) {
    if (cardMstId == 0) continue;
    CardDataRecord& card = *cards.emplace_back(MakeShared<CardDataRecord>());
    card.cardDataId = helper.userId == 0 ? 0 : int64_t{helper.userId} * 10 + seq::Size(cards);
    card.userId = helper.userId;
    card.cardMstId = cardMstId;
    card.level = cards.size() == 1 ? level : (level + 1) / 2;
    card.skillLevel_1 = card.skillLevel_2 = 1;
  }
  return cards;
}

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
  if (helper.fixedFriendMstId != 0) return offer;

  const auto friendship = FriendshipWith(player, helper.userId);
  offer->friendStatus = !friendship->isFollow ? kStranger : friendship->isFollower ? kMutualFollow : kFollow;
  offer->friendPoint = friendship->isFollow ? 20 : 10;
  offer->isFavorite = friendship->isFavorite;
  offer->lastQuestBringTime = friendship->lastQuestBringTime;
  return offer;
}

// The offer is kept: a battle's start takes the chosen helper from it.
QuestFriendDataRes OfferHelpers(Player& player, const QuestFriendDataReq&) {
  auto& offered = player.Rows<QuestFriendListDataRecord>();
  offered = seq::Select(player.Master<HelperRecord>(), [&](const auto& helper) { return Offer(player, *helper); });
  return {.questFriendList = offered};
}
LUMO_ENDPOINT(Endpoints::QuestFriendData, OfferHelpers);

FriendRequestRes Follow(Player& player, const FriendRequestReq& request) {
  const auto friendship = FriendshipWith(player, request.friendUserId);
  if (friendship->isFollow) return {.error = "すでにフォローしています。"};
  if (FollowCount(player) >=
      Require(FindMaster(player, &UserLevelMstRecord::level, player.One<UserDataRecord>()->level))->follow) {
    return {.error = "フォロー人数が上限に達しています。"};
  }
  friendship->isFollow = true;
  return {.dataId = player.NextId(), .isSuccess = true};
}
LUMO_ENDPOINT(Endpoints::RequestFriend, Follow);

template <bool isFavorite>
FriendFavoriteRes SetFavorite(Player& player, const FriendFavoriteReq& request) {
  const auto friendship = FriendshipWith(player, request.friendUserId);
  if (!friendship->isFollow) return {.error = "フォローしていないプレイヤーです。"};
  friendship->isFavorite = isFavorite;
  return {.isSuccess = true};
}
LUMO_ENDPOINT(Endpoints::RequestFavorite, SetFavorite<true>);
LUMO_ENDPOINT(Endpoints::RemoveFavorite, SetFavorite<false>);

}  // namespace

}  // namespace Lumo::Server
