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

QuestFriendDataRes OfferQuestHelpers(Player& player, const QuestFriendDataReq&) {
  return {.questFriendList = OfferHelpers(player)};
}
LUMO_ENDPOINT(Endpoints::QuestFriendData, OfferQuestHelpers);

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
