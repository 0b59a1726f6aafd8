/*
 * Adds the movie screen, the sound and movie objects and the resource loaders to the catalogue.
 * The movie screen is a scene that needs its parameters handed to it; the others are templates
 * made by path.
 */
#include "engine/scene/catalogue.h"
#include "resource/loader/asset_bundle_loader.h"
#include "resource/loader/file_loaders.h"
#include "resource/loader/image_loader.h"
#include "resource/loader/image_loader_old.h"
#include "resource/loader/unit_detail_asset_bundle_loader.h"
#include "resource/movie/movie_controller.h"
#include "resource/movie/movie_module.h"
#include "resource/sound/mdw_sound_object.h"

namespace Lumo {
namespace {

using ui::View;

const CatalogueSection kResources([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::Movie, {View<MovieController>()}, Needs<MovieController::iParam>());
  catalogue.AddTemplate("AppFw/Sound/MdwSoundObjectPF", View<MdwSoundObject>());
  catalogue.AddTemplate("Movie/MovieModulePF", View<MovieModule>());
  // All six loaders sit in one stack under one name, so a single request for this path makes the
  // whole set together.
  catalogue.AddTemplate("Prefabs/ResourceLoaders",
                        ui::Stack({View<AssetBundleLoader>(), View<UnitDetailAssetBundleLoader>(), View<ImageLoader>(),
                                   View<ImageLoaderOld>(), View<ByteArrayLoader>(), View<TextLoader>()})
                            .Named("ResourceLoaders"));
});

}  // namespace
}  // namespace Lumo
