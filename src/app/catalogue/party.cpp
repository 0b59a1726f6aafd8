// The party screens and their sub-screens.
#include "engine/scene/catalogue.h"
#include "outgame/party/ex_card/ex_card_select_controller.h"
#include "outgame/party/formation/formation_controller.h"
#include "outgame/party/quest/party_controller.h"
#include "outgame/party/special/conditions_quest_party_controller.h"
#include "outgame/party/special/hexa_quest_party_controller.h"
#include "outgame/party/unit_select/party_unit_select_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

using ui::View;

const CatalogueSection kParty([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::QuestParty, {View<PartyController>()});
  catalogue.AddScene(SceneName::HexaQuestParty, {View<HexaQuestPartyController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::ConditionsQuestParty, {View<ConditionsQuestPartyController>()});
  catalogue.AddScene(SceneName::QuestPartyList, {View<PartyUnitSelectBaseController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::ExCardSelect, {View<ExCardSelectBaseController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::Formation, {View<FormationController>()}, SceneReach::ScreensOnly);
});

}  // namespace

}  // namespace Lumo
