/*
 * Enters the music screen in the catalogue, with the templates for its enhancement animation and
 * its popups.
 */
#include "engine/scene/catalogue.h"
#include "outgame/music/music_box_controller.h"
#include "outgame/music/music_character_filter_popups.h"
#include "outgame/music/music_popup_cv_info.h"
#include "outgame/music/music_popup_enhance.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

const CatalogueSection kMusic([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::MusicTop, {ui::View<MusicBoxController>()});
  catalogue.AddTemplate("Prefabs/Music/MusicEnhanceAnimation", ui::View<MusicEnhanceAnimationPrefab>());
  catalogue.AddTemplate("Prefabs/Music/PopupCvInfo", ui::View<MusicPopupCvInfo>());
  // The two sort and filter popups are separate classes under separate paths, so whoever asks for
  // one has to pick the path that fits.
  catalogue.AddTemplate("Prefabs/Music/SortFilterPopup", ui::View<Music::SortFilterPopupController>());
  catalogue.AddTemplate("Prefabs/Music/TempSortFilterPopup", ui::View<Music::TempSortFilterPopupController>());
});

}  // namespace
}  // namespace Lumo
