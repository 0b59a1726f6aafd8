/*
 * Adds the gacha, the new-item display, the growth movies and the cut-in texts to the catalogue as
 * templates, each found by its path. Some entries are layouts made while the section runs; the two
 * cut-ins are functions that build their text from the arguments of a request.
 */
#include "engine/scene/catalogue.h"
#include "presentation/creative/growth_movie_templates.h"
#include "presentation/draw/versatile_gacha_controller.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "theme/theme.h"

namespace Lumo {
namespace {

using namespace ui;

const CatalogueSection kPresentations([](Catalogue& catalogue) {
  catalogue.AddTemplate("Gacha/Versatile", View<VersatileGachaController>());
  catalogue.AddTemplate("Prefabs/Card/NewStuffGet", View<NewStuffGetController>().Named("NewStuffGet"));
  catalogue.AddTemplate("Prefabs/Creative/CardRareBreak", GrowthMovieTemplates::CardRareBreak());
  catalogue.AddTemplate("Prefabs/Creative/CardEvolution", GrowthMovieTemplates::CardEvolution());
  catalogue.AddTemplate("Prefabs/Creative/GearCardLimitBreak", GrowthMovieTemplates::GearCardLimitBreak());
  catalogue.AddTemplate("Prefabs/Creative/SupportCardLimitBreak", GrowthMovieTemplates::SupportCardLimitBreak());
  catalogue.AddTemplate("Prefabs/Creative/GrowthMovieClose", GrowthMovieTemplates::CloseButton());
  // Whoever asks for a cut-in must pass its wording under the key "text", since nothing else here
  // supplies it.
  catalogue.AddTemplate("Gacha/CutInName", [](const TemplateArgs& args) -> Node {
    return Title(args.at("text")).FontSize(84).TextColor(Palette::Gold);
  });
  catalogue.AddTemplate("Gacha/CutInWords",
                        [](const TemplateArgs& args) -> Node { return Message(args.at("text")).FontSize(40); });
});

}  // namespace
}  // namespace Lumo
