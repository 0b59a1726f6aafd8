// The mark that tells how another player stands to the player: an icon, save for a stranger, and a label.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

struct FriendConst {
  enum class FriendType { Helper, Follow, Follwer, MutualFollow, FixedSuppoter };
};

class FriendTypeParts : public Component {
 public:
  ui::Node Layout();
  // A number that is no FriendType shows neither.
  void SetFriendType(int friendType) {
    SetIcon(friendType);
    SetLabel(friendType);
  }
  void SetIcon(int friendType);
  void SetLabel(int friendType);

 private:
  Ref<SceneObject> followIcon, followerIcon, mutualFollowIcon, supporterIcon;
  Ref<UiText> followableLabel, followLabel, followerLabel, mutualFollowLabel, supporterLabel;
};

}  // namespace Lumo
