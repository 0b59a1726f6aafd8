// Server calls for follows and the player search.
#pragma once

#include "api/callbacks.h"
#include "api/records/friend_records.h"

namespace Lumo {

// Stateless calls that report through their callbacks and give no handle to the running request.
// None takes a network error callback, so a caller cannot supply its own handling for that case
// here.
class FriendApi {
 public:
  static constexpr const char* FriendFollowUrl = Endpoints::FriendFollow.path;
  static constexpr const char* FriendFollowerUrl = Endpoints::FriendFollower.path;
  static constexpr const char* PlayerSearchUrl = Endpoints::PlayerSearch.path;
  static constexpr const char* RequestFriendUrl = Endpoints::RequestFriend.path;
  static constexpr const char* RemoveFollowUrl = Endpoints::RemoveFollow.path;
  static constexpr const char* RemoveFollowerUrl = Endpoints::RemoveFollower.path;
  static constexpr const char* RequestFavoriteUrl = Endpoints::RequestFavorite.path;
  static constexpr const char* RemoveFavoriteUrl = Endpoints::RemoveFavorite.path;

  // The two list calls are the ones with an optional onError; in the others a required id follows
  // it, so an empty one must be passed explicitly.
  static void GetFollowList(const OnSuccess<FollowListRes>& onSuccess, const OnError& onError = {});
  static void GetFollowerList(const OnSuccess<FollowerListRes>& onSuccess, const OnError& onError = {});
  static void GetPlayerList(const OnSuccess<PlayerSearchRes>& onSuccess, const OnError& onError, int64_t playerId);
  static void RequestFriend(const OnSuccess<FriendRequestRes>& onSuccess, const OnError& onError, int friendUserId);
  // Pairs with RemoveFollower below. The signatures are identical, so a mistaken name compiles and
  // changes the other side of the relation.
  static void RemoveFollow(const OnSuccess<FriendRemoveRes>& onSuccess, const OnError& onError, int friendUserId);
  static void RemoveFollower(const OnSuccess<FriendRemoveRes>& onSuccess, const OnError& onError, int friendUserId);
  static void RequestFavorite(const OnSuccess<FriendFavoriteRes>& onSuccess, const OnError& onError, int friendUserId);
  static void RemoveFavorite(const OnSuccess<FriendFavoriteRes>& onSuccess, const OnError& onError, int friendUserId);
};

}  // namespace Lumo
