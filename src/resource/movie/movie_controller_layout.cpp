/*
 * Builds the movie scene's screen from black, the player view and the skip button, and fills
 * movieComponent and skipButton on the way.
 */
#include "resource/movie/movie_controller.h"

#include "kits/media/movie_player.h"
#include "screen/widgets.h"

namespace Lumo {

ui::Node MovieController::Layout() {
  using namespace ui;
  isContainHeader = false;
  return FullPage(Stack({
      Solid(Color::Black()),
      View<MoviePlayer>().Named("ViewObject").As(movieComponent),
      Button("スキップ").OnTap(this, &MovieController::Stop).As(skipButton).Width(170).At(Anchor::TopRight, -24, -20),
  }));
}

}  // namespace Lumo
