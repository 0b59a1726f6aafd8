/*
 * Builds the shared scene's tree: the common camera, a gradient behind everything, and the "Views"
 * node under which CommonController instantiates its background views.
 */
#include "screen/scene/common_controller.h"

#include "engine/render/camera.h"
#include "theme/theme.h"

namespace Lumo {

using namespace ui;

Node CommonController::Layout() {
  return Stack({
      View<Camera>().Position({0, 0, -kCameraDistance}).As(commonCamera).Set<Camera>([](Camera& camera) {
        camera.isMain = true;
        camera.depth = 0;
      }),
      // Behind even the worlds and movies that a screen draws below its canvas.
      Stack({Solid(Palette::White).GradientDown(Color::Hex(0x232052), Palette::Night)})
          .OnScreen(DrawOrder::kBackground)
          .With<Camera>([](Camera& camera) {
            // Depth -100 against the common camera's 0 puts the gradient first, and the empty mask
            // selects no layer.
            camera.depth = -100;
            camera.layerMask = 0;
            camera.GetComponent<Canvas>()->camera = &camera;
          }),
      Stack({Stack().Named("Views").As(viewParent)}).Named("Backgrounds").OnScreen(DrawOrder::kBackground),
  });
}

}  // namespace Lumo
