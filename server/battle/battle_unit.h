// One member of a party as the fully resolved unit that a battle is sent: its songs, magic items and awakenings
// (battle_unit.cpp), and its skills (battle_skills.cpp). The parties themselves are built in battle_deck.cpp.
#pragma once

#include "battle/data/battle_records.h"
#include "server/battle/battle_deck.h"
#include "server/frame/player.h"

namespace Lumo::Server {

Shared<Model::Battle::AllyUnitData> Unit(Player& player, const PartyMember& member);
// What an equipped song gives the whole party.
SharedList<Model::Battle::MusicSkillData> SongEffects(Player& player, const PartyMember& member);
Shared<Model::Battle::LeaderSkillData> LeaderSkillOf(Player& player, const CardMstRecord& leader);
// The active skills of the card at its stage, rare-break skills in place of those that they replace.
SharedList<Model::Battle::SkillData> SkillsOf(Player& player, const CardMstRecord& stage, const CardDataRecord& card);
Shared<Model::Battle::SpecialAbilityData> SpecialAbility(Player& player, const CardSpecialAbilityDataRecord& opened);

}  // namespace Lumo::Server
