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
  // Belongs to the follower list alone: FollowListRes has the same UserList but no such flag, so
  // the two responses are not interchangeable.
  bool isFollowMax = false;
};
LUMO_RECORD(FollowerListRes, AppResBase, UserList, isFollowMax);

struct PlayerSearchReq : AppReqBase {
  // 64 bits wide, unlike the int friendUserId of the requests below. With a 32-bit int, a value
  // above 2147483647 would not survive being passed from here to there.
  int64_t playerId = 0;
};
LUMO_RECORD(PlayerSearchReq, AppReqBase, playerId);

struct PlayerSearchRes : AppResBase {
  // Still a list for a search by one playerId, so a reader has to handle an empty one before
  // taking the first entry.
  SharedList<FriendDataRecord> UserList;
  bool isSuccess = false;
  // Empty until set. It stands beside isSuccess and does not replace it: the flag tells the
  // outcome, the text can only add to it.
  std::string error;
  bool isFollowMax = false;
};
LUMO_RECORD(PlayerSearchRes, AppResBase, UserList, isSuccess, error, isFollowMax);

struct FriendRequestReq : AppReqBase {
  int friendUserId = 0;
};
LUMO_RECORD(FriendRequestReq, AppReqBase, friendUserId);

struct FriendRequestRes : AppResBase {
  // An id of its own beside the outcome; 0 until set, so read it together with isSuccess.
  int dataId = 0;
  bool isSuccess = false;
  std::string error;
  std::vector<std::string> achievementMissionTitleList;
};
LUMO_RECORD(FriendRequestRes, AppResBase, dataId, isSuccess, error, achievementMissionTitleList);

// Holds the same two outcome fields as FriendFavoriteRes, but is a separate type, so a change to
// one does not reach the other.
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
#include "api/records/friend_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
