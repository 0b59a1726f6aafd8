// A reward's icon with its name, its description and how many the player has.
#pragma once

#include "engine/ui/node.h"
#include "screen/item/item_icon_data.h"

namespace Lumo {

class ItemDetailPopup : public Component {
 public:
  ui::Node Layout();
  // Switches the record's long tap off; the popup manager switches it on again.
  void SetUI(const Shared<ItemIconData>& data);
  void SetHaveNum(int num);

 protected:
  void OnFirstFrame() override;

 private:
  Ref<SceneObject> objCover, rectScroll;
  Ref<UiText> textName, textInfo, textHaveNum;
};

}  // namespace Lumo
