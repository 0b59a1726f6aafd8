// The four calls that change how the player stands to another player. Each is a routine that its list view starts
// and that dies with it; after a server error it never calls back.
#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/routine/routine.h"

namespace Lumo {

class FriendApiController {
 public:
  using FollowDone =
      Callback<void(bool isMission, const std::string& msg, const std::vector<std::string>& missionMsgs)>;

  static Routine FollowRequest(FollowDone callback, int id);
  // A refusal calls back with the server's text; success with an empty one.
  static Routine FollowRemove(Callback<void(const std::string& error)> callback, int id);
  static Routine FollowerRemove(Callback<void(const std::string& error)> callback, int id);
  // `isFavorite` is the mark before the tap: true releases it. `isSuccess` false carries the server's text; a server
  // error gives `onError` the first reason instead.
  static Routine FavoriteRequest(Callback<void(bool isSuccess, const std::string& msg)> callback,
                                 Callback<void(const std::string& reason)> onError, bool isFavorite, int id);
};

}  // namespace Lumo
