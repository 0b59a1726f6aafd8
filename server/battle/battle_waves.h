// The enemies' half of a battle record: a stage's waves with their drops, the tutorial's whole battle, or one raid or
// world boss enemy.
#pragma once

#include "battle/data/battle_records.h"
#include "server/frame/player.h"

namespace Lumo {
struct BossEnemyMstFields;
}

namespace Lumo::Server {

// Rolls the drops, whose chances are multiplied by `dropFactor`.
Shared<Model::Battle::QuestPartData> BattlePart(Player& player, const QuestPartMstRecord& part, double dropFactor);
Shared<Model::Battle::QuestBattleData> TutorialBattle(Player& player);
// A raid's or a world boss's enemy, with its skills, sent under `enemyMstId` (each of the two tables has its own key).
Shared<Model::Battle::EnemyUnitData> BossEnemy(Player& player, const BossEnemyMstFields& row, int enemyMstId,
                                               int position);

}  // namespace Lumo::Server
