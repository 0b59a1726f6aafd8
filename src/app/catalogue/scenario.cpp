/*
 * Adds the story player, two developer scenes for trying it out, and the pieces it places on
 * screen, such as characters, movies, decorations and weather, to the catalogue.
 */
#include "engine/scene/catalogue.h"
#include "outgame/scenario/adv_characters.h"
#include "outgame/scenario/adv_movie_controller.h"
#include "outgame/scenario/commands/decorations.h"
#include "outgame/scenario/tessel_test_scenes.h"
#include "presentation/creative/tessel_effects_scene_starter.h"
#include "screen/character/adv_spine_player.h"

namespace Lumo {
namespace {

using ui::View;

const CatalogueSection kScenarios([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::Adv, {View<TesselController>()}, Needs<TesselController::iParam>());
  catalogue.AddDeveloperScene("TesselLocal", {View<TesselLocalController>()}, SceneReach::ScreensOnly);
  catalogue.AddDeveloperScene(
      "TesselEffects",
      {View<TesselEffectsController>().With<TesselEffectsSceneStarter>([](TesselEffectsSceneStarter& starter) {
        // The root is looked up by name among the descendants of the starter's object, so renaming
        // the object called Engine breaks this link.
        starter.advSceneRootObject = starter.Object()->FindDescendant("Engine");
      })},
      SceneReach::ScreensOnly);

  catalogue.AddTemplate(AdvGraphicObjectSpine::AdvSpinePlayerPrefabPath, View<AdvSpinePlayer>());
  catalogue.AddTemplate("Movie/AdvMoviePF", View<AdvMovieController>());
  // Decoration, Effect and Motes are called here and their results stored, while Emote and Weather
  // further down are passed as functions, to be called later.
  catalogue.AddTemplate("Adv/DecorateObjPF", DecorationLayout::Decoration());
  catalogue.AddTemplate("Adv/EffectObjPF", DecorationLayout::Effect());
  catalogue.AddTemplate("Adv/LoopDecorateObjPF", DecorationLayout::Motes());
  catalogue.AddTemplate("Adv/Emote", &DecorationLayout::Emote);
  catalogue.AddTemplate("Adv/Weather", &DecorationLayout::Weather);
});

}  // namespace

}  // namespace Lumo
