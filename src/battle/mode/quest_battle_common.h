// What the quest battles and the tutorial battle share: reading their record, and the ways in which they go wrong.
#pragma once

#include <string>
#include <vector>

#include "api/callbacks.h"
#include "battle/data/stage_data.h"
#include "battle/data/unit_list.h"
#include "battle/mode/battle_mode_common.h"

namespace Lumo {

// The party with the friend's unit.
SharedList<AllyUnitData> PartyAndFriend(const DeckData& deck);
// The deck's and the friend's; either may be null.
SharedList<PassiveSkillData> LeaderSkills(const DeckData& deck);
SharedList<EnemyUnitData> AllEnemies(const QuestPartData& part);
// Everyone but the reserves.
SharedList<UnitData> AllFighters(const QuestBattleData& battle);
std::vector<std::string> WithBackgrounds(std::vector<std::string> names, const QuestPartData& part);

// Abandons the battle, and gives null, for a record that is missing or malformed.
Shared<QuestBattleData> ReadBattleRecord(const Shared<Model::Battle::QuestBattleData>& record);

}  // namespace Lumo
