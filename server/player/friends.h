// How a player stands to the sample game's helpers.
#pragma once

#include "base/record.h"
#include "data/player/records/friend_records.h"
#include "server/frame/player.h"

namespace Lumo::Server {

struct HelperRecord;

struct Friendship {
  int helperUserId = 0;
  bool isFollow = false;
  bool isFollower = false;
  bool isFavorite = false;
  DateTime lastQuestBringTime;
};
LUMO_RECORD(Friendship, void, helperUserId, isFollow, isFollower, isFavorite, lastQuestBringTime);

// It starts as the helper's table row says, and is stored for a change. Refuses an unknown helper.
Shared<Friendship> FriendshipWith(Player& player, int helperUserId);
// The same to read: a helper that nothing has changed is not stored, so that a list changes nothing.
Friendship FriendshipOf(Player& player, int helperUserId);
int FollowCount(Player& player);
// Every helper as the player sees them now, with those met in the labyrinth when it asks. The offer is kept: a
// battle's start takes the chosen helper from it.
SharedList<QuestFriendListDataRecord> OfferHelpers(Player& player, bool isLabyrinth = false);

// A helper's cards as every list shows them and a battle takes them: the main card at the level that the player's
// own level allows, the support cards at half of it.
SharedList<CardDataRecord> CardsOf(Player& player, const HelperRecord& helper);

}  // namespace Lumo::Server
