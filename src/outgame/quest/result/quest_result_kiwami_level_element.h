// One pip of a character's expert level.
#pragma once

#include "theme/theme.h"

namespace Lumo {

// Lays a dark and a gold disc on the same spot and enables exactly one, so a pip keeps its size
// whether lit or not.
class QuestResultKiwamiLevelElement : public Component {
 public:
  ui::Node Layout() {
    return ui::Stack({ui::Image(Art::Disc()).Tint(Palette::Night).As(offImage),
                      ui::Image(Art::Disc()).Tint(Palette::Gold).As(onImage)})
        .Size(14, 14);
  }

  void SetActive(bool isOn) {
    onImage->SetEnabled(isOn);
    offImage->SetEnabled(!isOn);
  }

 private:
  Ref<UiImage> onImage, offImage;
};

}  // namespace Lumo
