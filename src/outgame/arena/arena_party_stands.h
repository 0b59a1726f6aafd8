// The figures of an arena party on their stands, which the regular arena's screen and the cup's screen share: one
// stand per member and one for the support member, each figure built from its battle unit and tapped for its appeal.
#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/ui/node.h"

namespace Lumo {

class OutgameBattleAvatarController;

class ArenaPartyStands : public Component {
 public:
  static constexpr int kPartySlots = 5;

  // A member's figure by its assets; an empty unit asset leaves the stand empty.
  struct AvatarData {
    std::string unitAsset;
    std::string materialAsset;
    bool isExChara = false;
  };
  struct ClassCharaData {
    Ref<SceneObject> objChara;
  };

  static constexpr float kHeight = 280;

  ui::Node Layout();
  // The unit and material bundles of the figures.
  static Routine LoadBundles(std::vector<AvatarData> avatars);
  // The members' figures from the loaded bundles, made under `parent` until the stands take them.
  static std::pair<std::vector<ClassCharaData>, ClassCharaData> Instantiate(const std::vector<AvatarData>& avatars,
                                                                            const Ref<SceneObject>& parent);
  // Makes the members' figures and stands them, in place of the ones before.
  void Stand(const std::vector<AvatarData>& avatars, const Ref<SceneObject>& parent);
  void SetUiChara(const std::vector<ClassCharaData>& avatars);
  void SetUiExChara(const ClassCharaData& avatar);

 private:
  struct Slot {
    Ref<SceneObject> cover, stage;
    Ref<OutgameBattleAvatarController> avatar;
  };

  void placeChara(const ClassCharaData& avatar, Slot& slot);
  void OnClickChara(int index);

  std::vector<Slot> slots = std::vector<Slot>(kPartySlots);
  Slot exSlot;
};

}  // namespace Lumo
