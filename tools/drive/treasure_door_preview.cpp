// The preview of the treasure-door presentation, reached with `open scene TettsuiGachaMovieStarter`.
#include "engine/scene/catalogue.h"
#include "presentation/treasure_box/tettsui_gacha_controller.h"
#include "presentation/treasure_box/tettsui_gacha_movie_starter.h"
#include "presentation/treasure_box/treasure_box_ui_view.h"

namespace Lumo {

ui::Node TettsuiGachaMovieStarter::Layout() {
  return Page(ui::Stack({ui::View<TettsuiGachaController>().As(controller), ui::View<TreasureBoxUIView>().As(uiView)}));
}

namespace {

const CatalogueSection kTreasureDoorPreview([](Catalogue& catalogue) {
  // The tool's own, which no link leads to.
  catalogue.AddScene("TettsuiGachaMovieStarter", {ui::View<TettsuiGachaMovieStarter>()}, SceneReach::ScreensOnly);
});

}  // namespace
}  // namespace Lumo
