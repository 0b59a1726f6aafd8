/*
 * Wraps the follow, favourite and player search endpoints as thin posts. Each method fills a small
 * request and passes the caller's callbacks on unchanged. No repository is touched, so after a
 * follow or favourite changes, lists fetched earlier stay as they were until the caller updates or
 * fetches them again.
 */
#include "api/endpoints/friend_api.h"

#include "api/app_msg_pack_data_api.h"

namespace Lumo {

void FriendApi::GetFollowList(const OnSuccess<FollowListRes>& onSuccess, const OnError& onError) {
  AppMsgPackDataApi::Post(Endpoints::FriendFollow, FollowListReq{}, onSuccess, onError);
}

void FriendApi::GetFollowerList(const OnSuccess<FollowerListRes>& onSuccess, const OnError& onError) {
  AppMsgPackDataApi::Post(Endpoints::FriendFollower, FollowerListReq{}, onSuccess, onError);
}

// The search goes by a 64-bit player id, while the follow and favourite calls below take an int
// user id. The two are separate request fields and should not be swapped.
void FriendApi::GetPlayerList(const OnSuccess<PlayerSearchRes>& onSuccess, const OnError& onError, int64_t playerId) {
  AppMsgPackDataApi::Post(Endpoints::PlayerSearch, PlayerSearchReq{.playerId = playerId}, onSuccess, onError);
}

void FriendApi::RequestFriend(const OnSuccess<FriendRequestRes>& onSuccess, const OnError& onError, int friendUserId) {
  AppMsgPackDataApi::Post(Endpoints::RequestFriend, FriendRequestReq{.friendUserId = friendUserId}, onSuccess, onError);
}

// Shares its request and response types with RemoveFollower, so the compiler cannot tell the two
// apart. The endpoint alone decides which side of the follow is removed.
void FriendApi::RemoveFollow(const OnSuccess<FriendRemoveRes>& onSuccess, const OnError& onError, int friendUserId) {
  AppMsgPackDataApi::Post(Endpoints::RemoveFollow, FriendRequestReq{.friendUserId = friendUserId}, onSuccess, onError);
}

void FriendApi::RemoveFollower(const OnSuccess<FriendRemoveRes>& onSuccess, const OnError& onError, int friendUserId) {
  AppMsgPackDataApi::Post(Endpoints::RemoveFollower, FriendRequestReq{.friendUserId = friendUserId}, onSuccess,
                          onError);
}

void FriendApi::RequestFavorite(const OnSuccess<FriendFavoriteRes>& onSuccess, const OnError& onError,
                                int friendUserId) {
  AppMsgPackDataApi::Post(Endpoints::RequestFavorite, FriendFavoriteReq{.friendUserId = friendUserId}, onSuccess,
                          onError);
}

// Sends the same request as RequestFavorite; adding and removing are told apart by endpoint, not
// by a flag.
void FriendApi::RemoveFavorite(const OnSuccess<FriendFavoriteRes>& onSuccess, const OnError& onError,
                               int friendUserId) {
  AppMsgPackDataApi::Post(Endpoints::RemoveFavorite, FriendFavoriteReq{.friendUserId = friendUserId}, onSuccess,
                          onError);
}

}  // namespace Lumo
