/*
 * Recomputes the padding and the camera's size late in each frame, so a resized screen or a
 * rescaled parent is followed without any notice.
 */
#include "outgame/scenario/lumo_vizu_letter_box_camera.h"

#include "engine/render/renderer.h"
#include "engine/scene/host.h"

namespace Lumo {

void LumoVizuLetterBoxCamera::Refresh() {
  const float screen = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  const float design = static_cast<float>(Width) / static_cast<float>(Height);
  // With 800 by 600 on a 600 by 600 screen, padding.y is (1 - 1 / 1.333) / 2 = 0.125. The half
  // height of 3 units below is then divided by 0.75 and becomes 4, which shows the full 8 units of
  // width.
  padding = screen > design ? Vec2{(1 - design / screen) / 2, 0} : Vec2{0, (1 - screen / design) / 2};
  const float scale = Object()->Parent() ? Object()->Parent()->LocalScale().y : 1;
  CachedCamera()->orthographicSize =
      scale * (static_cast<float>(Height) / static_cast<float>(2 * PixelsToUnits)) / (1 - 2 * padding.y);
}

Shared<Texture> LumoVizuLetterBoxCamera::CaptureScreen() const { return Texture::FromBitmap(Renderer::Capture()); }

}  // namespace Lumo
