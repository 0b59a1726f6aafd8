// Server calls for follows and the player search.
#pragma once

#include "api/callbacks.h"
#include "api/records/friend_records.h"

namespace Lumo {

class FriendApi {
 public:
  static constexpr const char* FriendFollowUrl = "/api/friend/get_follow_list";
  static constexpr const char* FriendFollowerUrl = "/api/friend/get_follower_list";
  static constexpr const char* PlayerSearchUrl = "/api/friend/search_id_list";
  static constexpr const char* RequestFriendUrl = "/api/friend/send_friend_follow_request";
  static constexpr const char* RemoveFollowUrl = "/api/friend/send_friend_follow_release_request";
  static constexpr const char* RemoveFollowerUrl = "/api/friend/send_friend_follower_release_request";
  static constexpr const char* RequestFavoriteUrl = "/api/friend/send_friend_favorite_request";
  static constexpr const char* RemoveFavoriteUrl = "/api/friend/send_friend_favorite_release_request";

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
