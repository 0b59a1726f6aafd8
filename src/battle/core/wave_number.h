// A number on a wave cut-in, drawn with digit pictures.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

struct WaveNumberSprites {
  static Shared<Sprite> GetNumSprite(int digit);
};

class WaveNumber : public Component {
 public:
  // Two digits, 120 units high.
  ui::Node Layout();
  // Leading zeros are hidden, so 0 shows nothing. Digits beyond the images are dropped.
  void SetNum(int number);
  int GetDigitLength() const { return static_cast<int>(numImages.size()); }

  std::vector<Ref<UiImage>> numImages;  // from left to right
};

}  // namespace Lumo
