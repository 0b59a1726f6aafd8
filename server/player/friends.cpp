#include "server/player/friends.h"

#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {

namespace {

constexpr int kFollow = 1, kMutualFollow = 2, kFollower = 5;

}  // namespace

Shared<Friendship> FriendshipWith(Player& player, int helperUserId) {
  if (const auto known = FindOwn(player, &Friendship::helperUserId, helperUserId)) return known;
  const int status = Require(FindMaster(player, &HelperRecord::userId, helperUserId))->friendStatus;
  return player.Rows<Friendship>().emplace_back(MakeShared<Friendship>(
      helperUserId, status == kFollow || status == kMutualFollow, status == kMutualFollow || status == kFollower));
}

int FollowCount(Player& player) {
  return seq::Count(player.Master<HelperRecord>(), [&](const auto& helper) {
    return helper->userId != 0 && FriendshipWith(player, helper->userId)->isFollow;
  });
}

LUMO_RECORD_TYPE(Friendship);

}  // namespace Lumo::Server
