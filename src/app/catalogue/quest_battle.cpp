/*
 * Adds the four quest battle modes to the catalogue, all through one helper, so that they differ
 * only in their manager and scene name.
 */
#include "battle/mode/conditional_quest_battle_manager.h"
#include "battle/mode/hexa_quest_battle_manager.h"
#include "battle/mode/tutorial/quest_battle_tutorial_manager.h"
#include "engine/scene/catalogue.h"

namespace Lumo {
namespace {

// Every manager's object gets the name BattleManager whatever its class, and the same name serves
// for adding the scene and for building it ahead.
template <class Manager>
void AddBattle(Catalogue& catalogue, const std::string& name) {
  catalogue.AddScene(name, {ui::View<Manager>().Named("BattleManager")}, LoadedDirectly());
  catalogue.BuildAhead(name);
}

const CatalogueSection kQuestBattles([](Catalogue& catalogue) {
  AddBattle<QuestBattleManager>(catalogue, "QuestBattle");
  AddBattle<ConditionalQuestBattleManager>(catalogue, "ConditionalQuestBattle");
  AddBattle<HexaQuestBattleManager>(catalogue, "HexaQuestBattle");
  AddBattle<QuestBattleTutorialManager>(catalogue, "QuestBattleTutorial");
});

}  // namespace
}  // namespace Lumo
