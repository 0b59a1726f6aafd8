// Requests and responses for follows and the player search.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/friend_records.h"

namespace Lumo {

struct FollowListReq : AppReqBase {};
LUMO_RECORD(FollowListReq, AppReqBase);

struct FollowerListReq : AppReqBase {};
LUMO_RECORD(FollowerListReq, AppReqBase);

struct FollowListRes : AppResBase {
  SharedList<FriendDataRecord> UserList;
};
LUMO_RECORD(FollowListRes, AppResBase, UserList);

struct FollowerListRes : AppResBase {
  SharedList<FriendDataRecord> UserList;
  bool isFollowMax = false;
};
LUMO_RECORD(FollowerListRes, AppResBase, UserList, isFollowMax);

struct PlayerSearchReq : AppReqBase {
  int64_t playerId = 0;
};
LUMO_RECORD(PlayerSearchReq, AppReqBase, playerId);

struct PlayerSearchRes : AppResBase {
  SharedList<FriendDataRecord> UserList;
  bool isSuccess = false;
  std::string error;
  bool isFollowMax = false;
};
LUMO_RECORD(PlayerSearchRes, AppResBase, UserList, isSuccess, error, isFollowMax);

struct FriendRequestReq : AppReqBase {
  int friendUserId = 0;
};
LUMO_RECORD(FriendRequestReq, AppReqBase, friendUserId);

struct FriendRequestRes : AppResBase {
  int dataId = 0;
  bool isSuccess = false;
  std::string error;
  std::vector<std::string> achievementMissionTitleList;
};
LUMO_RECORD(FriendRequestRes, AppResBase, dataId, isSuccess, error, achievementMissionTitleList);

struct FriendRemoveRes : AppResBase {
  bool isSuccess = false;
  std::string error;
};
LUMO_RECORD(FriendRemoveRes, AppResBase, isSuccess, error);

struct FriendFavoriteReq : AppReqBase {
  int friendUserId = 0;
};
LUMO_RECORD(FriendFavoriteReq, AppReqBase, friendUserId);

struct FriendFavoriteRes : AppResBase {
  bool isSuccess = false;
  std::string error;
};
LUMO_RECORD(FriendFavoriteRes, AppResBase, isSuccess, error);

// The endpoints of these records.
namespace Endpoints {

inline constexpr ApiEndpoint<FollowListReq, FollowListRes> FriendFollow{"/api/friend/get_follow_list"};
inline constexpr ApiEndpoint<FollowerListReq, FollowerListRes> FriendFollower{"/api/friend/get_follower_list"};
inline constexpr ApiEndpoint<PlayerSearchReq, PlayerSearchRes> PlayerSearch{"/api/friend/search_id_list"};
inline constexpr ApiEndpoint<FriendRequestReq, FriendRequestRes> RequestFriend{
    "/api/friend/send_friend_follow_request"};
inline constexpr ApiEndpoint<FriendRequestReq, FriendRemoveRes> RemoveFollow{
    "/api/friend/send_friend_follow_release_request"};
inline constexpr ApiEndpoint<FriendRequestReq, FriendRemoveRes> RemoveFollower{
    "/api/friend/send_friend_follower_release_request"};
inline constexpr ApiEndpoint<FriendFavoriteReq, FriendFavoriteRes> RequestFavorite{
    "/api/friend/send_friend_favorite_request"};
inline constexpr ApiEndpoint<FriendFavoriteReq, FriendFavoriteRes> RemoveFavorite{
    "/api/friend/send_friend_favorite_release_request"};

}  // namespace Endpoints

}  // namespace Lumo
