#include "battle/mode/conditional_quest_battle_manager.h"
#include "battle/mode/hexa_quest_battle_manager.h"
#include "battle/mode/tutorial/quest_battle_tutorial_manager.h"
#include "engine/scene/catalogue.h"

namespace Lumo {
namespace {

template <class Manager>
std::vector<ui::Node> BattleScene() {
  return {ui::View<Manager>().Named("BattleManager")};
}

const CatalogueSection kQuestBattles([](Catalogue& catalogue) {
  catalogue.AddScene("QuestBattle", BattleScene<QuestBattleManager>(), SceneReach::ScreensOnly);
  catalogue.AddScene("ConditionalQuestBattle", BattleScene<ConditionalQuestBattleManager>(), SceneReach::ScreensOnly);
  catalogue.AddScene("HexaQuestBattle", BattleScene<HexaQuestBattleManager>(), SceneReach::ScreensOnly);
  catalogue.AddScene("QuestBattleTutorial", BattleScene<QuestBattleTutorialManager>(), SceneReach::ScreensOnly);
});

}  // namespace
}  // namespace Lumo
