// The enemies' half of a battle record: a stage's waves with their drops, or the tutorial's whole battle.
#pragma once

#include "battle/data/battle_records.h"
#include "server/frame/player.h"

namespace Lumo::Server {

// Rolls the drops, whose chances are multiplied by `dropFactor`.
Shared<Model::Battle::QuestPartData> BattlePart(Player& player, const QuestPartMstRecord& part, double dropFactor);
Shared<Model::Battle::QuestBattleData> TutorialBattle(Player& player);

}  // namespace Lumo::Server
