// How a helper stands to the player: the values of QuestFriendListDataRecord::friendStatus.
#pragma once

namespace Lumo {

enum EnumFriendStatus {
  FRIEND_FOLLOW = 1,
  FRIEND_MUTUAL_FOLLOW,
  FRIEND_HELPER,         // a player who is not followed
  FRIEND_FIXED_SUPPORT,  // a character of the game
};

}  // namespace Lumo
