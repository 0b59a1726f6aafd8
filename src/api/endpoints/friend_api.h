// Server calls for follows and the player search.
#pragma once

#include "api/callbacks.h"
#include "api/records/friend_records.h"

namespace Lumo {

class FriendApi {
 public:
  static void GetFollowList(const OnSuccess<FollowListRes>& onSuccess, const OnError& onError = {});
  static void GetFollowerList(const OnSuccess<FollowerListRes>& onSuccess, const OnError& onError = {});
  static void GetPlayerList(const OnSuccess<PlayerSearchRes>& onSuccess, const OnError& onError, int64_t playerId);
  static void RequestFriend(const OnSuccess<FriendRequestRes>& onSuccess, const OnError& onError, int friendUserId);
  static void RemoveFollow(const OnSuccess<FriendRemoveRes>& onSuccess, const OnError& onError, int friendUserId);
  static void RemoveFollower(const OnSuccess<FriendRemoveRes>& onSuccess, const OnError& onError, int friendUserId);
  static void RequestFavorite(const OnSuccess<FriendFavoriteRes>& onSuccess, const OnError& onError, int friendUserId);
  static void RemoveFavorite(const OnSuccess<FriendFavoriteRes>& onSuccess, const OnError& onError, int friendUserId);
};

}  // namespace Lumo
