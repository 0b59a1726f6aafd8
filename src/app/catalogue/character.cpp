/*
 * Enters the character renderers and the two card effect scenes that are built on their own
 * controllers.
 */
#include "presentation/creative/card_enhance_base_effect_controller.h"
#include "presentation/creative/card_rare_break_controller.h"
#include "screen/character/character_layout.h"

namespace Lumo {
namespace {

const CatalogueSection kCharacters([](Catalogue& catalogue) {
  // The three renderer layouts are called here, while the section runs, and their results are
  // stored. Container is passed by address without a call, so it does not run at this point.
  catalogue.AddTemplate("Character/OffScreenRenderer", CharacterLayout::OffScreenRenderer());
  catalogue.AddTemplate("Character/MeshRenderer", CharacterLayout::MeshRenderer());
  catalogue.AddTemplate("Character/CanvasRenderer", CharacterLayout::CanvasRenderer());
  catalogue.AddTemplate("Character/Container", &CharacterLayout::Container);
  catalogue.AddScene("CardEnhanceBaseEffect", {ui::View<CardEnhanceBaseEffectController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene("CardRareBreakEffect", {ui::View<CardRareBreakEffectController>()}, SceneReach::ScreensOnly);
});

}  // namespace
}  // namespace Lumo
