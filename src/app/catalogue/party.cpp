// The party screens and their sub-screens.
#include "app/catalogue/party_needs.h"
#include "engine/scene/catalogue.h"
#include "outgame/arena/pvp_party_mode.h"
#include "outgame/party/ex_card/ex_card_select_controller.h"
#include "outgame/party/formation/formation_controller.h"
#include "outgame/party/quest/party_controller.h"
#include "outgame/party/special/conditions_quest_party_controller.h"
#include "outgame/party/special/hexa_quest_party_controller.h"
#include "outgame/party/unit_select/party_unit_select_controller.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {
namespace {

using ui::View;

// A special quest's party is entered with its quest, or with what one of its own sub-screens chose.
bool IsSpecialQuestEntry(const SceneRecord* handed) {
  return dynamic_cast<const QuestPartyTransitionData*>(handed) || IsPartyChoice(handed);
}

const SceneNeed kConditionsQuest{"the quest whose party it is", IsSpecialQuestEntry};
// The hexa parties are also edited with no quest, from the card menu.
const SceneNeed kHexaQuest{"the quest whose party it is, or the card menu's edit", [](const SceneRecord* handed) {
                             const auto* record = dynamic_cast<const BaseInitialData*>(handed);
                             return IsSpecialQuestEntry(handed) || (record && record->InitParamType == "CardParty");
                           }};

const CatalogueSection kParty([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::QuestParty, {View<PartyController>()});
  catalogue.AddScene(SceneName::HexaQuestParty, {View<HexaQuestPartyController>()}, kHexaQuest);
  catalogue.AddScene(SceneName::ConditionsQuestParty, {View<ConditionsQuestPartyController>()}, kConditionsQuest);
  catalogue.AddScene(SceneName::QuestPartyList, {View<PartyUnitSelectBaseController>()},
                     Needs<PartyUnitSelectInitData>());
  catalogue.AddScene(SceneName::ExCardSelect, {View<ExCardSelectBaseController>()}, Needs<ExCardSelectInitData>());
  catalogue.AddScene(SceneName::Formation, {View<FormationController>()}, Needs<FormationTransitionData>());
});

}  // namespace

}  // namespace Lumo
