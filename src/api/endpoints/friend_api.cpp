#include "api/endpoints/friend_api.h"

#include "api/app_msg_pack_data_api.h"

namespace Lumo {

void FriendApi::GetFollowList(const OnSuccess<FollowListRes>& onSuccess, const OnError& onError) {
  AppMsgPackDataApi::Post(FriendFollowUrl, FollowListReq{}, onSuccess, onError);
}

void FriendApi::GetFollowerList(const OnSuccess<FollowerListRes>& onSuccess, const OnError& onError) {
  AppMsgPackDataApi::Post(FriendFollowerUrl, FollowerListReq{}, onSuccess, onError);
}

void FriendApi::GetPlayerList(const OnSuccess<PlayerSearchRes>& onSuccess, const OnError& onError, int64_t playerId) {
  AppMsgPackDataApi::Post(PlayerSearchUrl, PlayerSearchReq{.playerId = playerId}, onSuccess, onError);
}

void FriendApi::RequestFriend(const OnSuccess<FriendRequestRes>& onSuccess, const OnError& onError, int friendUserId) {
  AppMsgPackDataApi::Post(RequestFriendUrl, FriendRequestReq{.friendUserId = friendUserId}, onSuccess, onError);
}

void FriendApi::RemoveFollow(const OnSuccess<FriendRemoveRes>& onSuccess, const OnError& onError, int friendUserId) {
  AppMsgPackDataApi::Post(RemoveFollowUrl, FriendRequestReq{.friendUserId = friendUserId}, onSuccess, onError);
}

void FriendApi::RemoveFollower(const OnSuccess<FriendRemoveRes>& onSuccess, const OnError& onError, int friendUserId) {
  AppMsgPackDataApi::Post(RemoveFollowerUrl, FriendRequestReq{.friendUserId = friendUserId}, onSuccess, onError);
}

void FriendApi::RequestFavorite(const OnSuccess<FriendFavoriteRes>& onSuccess, const OnError& onError,
                                int friendUserId) {
  AppMsgPackDataApi::Post(RequestFavoriteUrl, FriendFavoriteReq{.friendUserId = friendUserId}, onSuccess, onError);
}

void FriendApi::RemoveFavorite(const OnSuccess<FriendFavoriteRes>& onSuccess, const OnError& onError,
                               int friendUserId) {
  AppMsgPackDataApi::Post(RemoveFavoriteUrl, FriendFavoriteReq{.friendUserId = friendUserId}, onSuccess, onError);
}

}  // namespace Lumo
