// The mark that tells how another player stands to the player.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

struct FriendConst {
  enum class FriendType { Helper, Follow, Follwer, MutualFollow, FixedSuppoter };
};

class FriendTypeParts : public Component {
 public:
  ui::Node Layout();
  // A number that is no FriendType shows nothing.
  void SetFriendType(int friendType) {
    for (size_t type = 0; type < marks.size(); ++type) marks[type]->SetActive(static_cast<int>(type) == friendType);
  }

 private:
  std::vector<Ref<SceneObject>> marks;  // icon and label, by type
};

}  // namespace Lumo
