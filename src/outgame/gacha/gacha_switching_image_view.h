// Shows one picture at a time, and cross-fades to the next: the background and the character of a gacha.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class TweenAlpha;

class GachaSwitchableImage : public Component {
 public:
  void ShowImage(const std::string& imagePath);
  void HideImage();

 protected:
  ui::Node Slot(Fit fit);

 private:
  Ref<UiImage> image;
  Ref<TweenAlpha> fade;
};

struct GachaSwitchableBackground : GachaSwitchableImage {
  ui::Node Layout() { return Slot(Fit::Cover); }
};

struct GachaSwitchableCharaImage : GachaSwitchableImage {
  ui::Node Layout() { return Slot(Fit::Contain); }
};

// Its slots are the GachaSwitchableImages under its object. They take turns: the one that is shown moves to the end.
class GachaSwitchingImageView : public Component {
 public:
  enum class Direction { None, Left, Right };

  void ShowImage(const std::string& imagePath);

 private:
  std::string currentPath;
};

}  // namespace Lumo
