// A material item of an awakening or a rarity-up: its icon, and the owned and the required count. With no required
// count it shows "×" and the count alone, as the confirmations do.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class UiText;

class ItemEvolutionFrameView : public Component {
 public:
  struct ClassData {
    int iItemMstId = 0;
    int iHaveNum = 0;
    int iNeedNum = 0;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void SetUICountLavel(int haveCount, int needCount);
  // The count text, for tests of its forms.
  static std::string CountText(int haveCount, int needCount);

 private:
  Ref<SceneObject> objIconCover;
  Ref<UiText> countText;
  Ref<SceneObject> objLackText;
};

}  // namespace Lumo
