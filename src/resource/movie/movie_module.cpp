/*
 * Puts the player view on black for screen 0 and gives the canvas a camera whose layer mask is
 * empty.
 */
#include "resource/movie/movie_module.h"

#include "engine/render/camera.h"
#include "kits/media/movie_player.h"

namespace Lumo {

ui::Node MovieModule::Layout() {
  using namespace ui;
  return Stack({Solid(Color::Black()), View<MoviePlayer>().Named("ViewObject").As(player)})
      .OnScreen(0)
      .With<Camera>([](Camera& camera) {
        camera.layerMask = 0;
        camera.GetComponent<Canvas>()->camera = &camera;
      });
}

}  // namespace Lumo
