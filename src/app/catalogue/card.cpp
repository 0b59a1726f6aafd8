/*
 * Enters the card screens, the card effects and the shared card views in the catalogue. Limit
 * break, evolution, rare break and enhancement each have a list scene, open without a need, and an
 * info scene that asks for a card chosen beforehand. That choice travels in the static variables
 * of a share class and not in the record handed to the scene.
 */
#include "engine/scene/catalogue.h"
#include "outgame/card/card_menu_controller.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/enhance/card_enhance_effect_controller.h"
#include "outgame/card/enhance/card_enhance_info_screen.h"
#include "outgame/card/enhance/card_enhance_list_screen.h"
#include "outgame/card/evolution/card_evolution_info.h"
#include "outgame/card/limit_break/card_limit_break_confirm.h"
#include "outgame/card/limit_break/card_limit_break_list.h"
#include "outgame/card/list/card_controller.h"
#include "outgame/card/list/card_list_screen.h"
#include "outgame/card/pictorial/pictorial_screen.h"
#include "outgame/card/rare_break/card_rare_break_info.h"
#include "outgame/card/sell/card_sell_screen.h"
#include "outgame/card/stock/card_stock_list_screen.h"
#include "screen/card/card_icon_base_big_view.h"
#include "screen/card/card_parts.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

// The growth screens work on the card chosen in their list.
template <class Share>
SceneNeed ChosenCard() {
  // The record is ignored, and Share is read when the need is tested, not when the scene is
  // entered in the catalogue. Share has to offer a static BaseCardInfo whose cardDataId is above
  // zero once a card is chosen: 0 fails the need and 1 meets it.
  return {"a card chosen in its list", [](const SceneRecord*) { return Share::BaseCardInfo->cardDataId > 0; }};
}

const CatalogueSection kCards([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::CardTop, {ui::View<CardMenuController>()});
  catalogue.AddScene(SceneName::CardList, {ui::View<CardCellGenerateController>()});
  catalogue.AddScene(SceneName::CardSell, {ui::View<CardSellBaseController>()});
  catalogue.AddScene(SceneName::CardStockList, {ui::View<CardStockListBaseController>()});
  catalogue.AddScene(SceneName::CardLimitBreakList, {ui::View<CardLimitBreakListBaseController>()});
  // Limit break puts the question to its share class through IsBaseCard instead of using
  // ChosenCard, so a change to that template does not reach this scene. The wording of the need is
  // repeated here and should stay the same as there.
  catalogue.AddScene(SceneName::CardLimitBreakInfo, {ui::View<CardLimitBreakInfoBaseController>()},
                     SceneNeed{"a card chosen in its list",
                               [](const SceneRecord*) { return CardLimitBreakShareVariable::IsBaseCard(); }});
  catalogue.AddScene(SceneName::CardEvolutionList, {ui::View<CardEvolutionListBaseController>()});
  catalogue.AddScene(SceneName::CardEvolutionInfo, {ui::View<CardEvolutionInfoBaseController>()},
                     ChosenCard<CardEvolutionShareVariable>());
  catalogue.AddScene(SceneName::CardRareBreakList, {ui::View<CardRareBreakListBaseController>()});
  catalogue.AddScene(SceneName::CardRareBreakInfo, {ui::View<CardRareBreakInfoBaseController>()},
                     ChosenCard<CardRareBreakShareVariable>());
  // Entered through AddDeveloperScene, so it falls under the developer switch, unlike the other
  // scenes in this section.
  catalogue.AddDeveloperScene("CardScrollTest", {ui::View<CardController>()});
  catalogue.AddScene(SceneName::CardEnhanceList, {ui::View<CardEnhanceListBaseController>()});
  catalogue.AddScene(SceneName::CardEnhanceInfo, {ui::View<CardEnhanceBaseController>()},
                     ChosenCard<CardEnhanceShareVariable>());
  catalogue.AddScene(SceneName::CardPictorial, {ui::View<PictorialCellGenerateController>()});
  // This scene and the template below use two classes with nearly the same name: the scene holds
  // CardEnhanceEffectBaseController, the template CardEnhanceEffectController.
  catalogue.AddScene("CardEnhanceEffect", {ui::View<CardEnhanceEffectBaseController>()}, SceneReach::ScreensOnly);
  catalogue.AddTemplate("Prefabs/EnhancePlay", ui::View<CardEnhanceEffectController>());
  catalogue.AddTemplate("Prefabs/Common/CardIcon", ui::View<CardIconBaseView>());
  catalogue.AddTemplate("Prefabs/Common/CardBig", ui::View<CardIconBaseBigView>());
  catalogue.AddTemplate("Prefabs/Common/CardDetail", ui::View<CardDetailView>());
});

}  // namespace
}  // namespace Lumo
