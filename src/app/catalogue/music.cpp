#include "engine/scene/catalogue.h"
#include "outgame/music/music_box_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

const CatalogueSection kMusic([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::MusicTop, {ui::View<MusicBoxController>()});
});

}  // namespace
}  // namespace Lumo
