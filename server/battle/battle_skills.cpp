// The skills of a battle's units as the battle is sent them, with their effects: active and rare-break skills,
// passive and leader skills, and special abilities.
#include "data/master/records/card_growth.h"
#include "data/master/records/character.h"
#include "data/player/records/card_records.h"
#include "server/battle/battle_unit.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

namespace Wire = Model::Battle;

// Battle records extend the master rows that they are made from.
template <class Extended, class Row>
SharedList<Extended> Extend(const SharedList<Row>& rows) {
  // Each row is copied into a new record, so changes to a battle's effects do not reach the master
  // rows.
  return seq::Select(rows, [](const Shared<Row>& row) { return MakeShared<Extended>(*row); });
}

// Effect rows of different tables name their columns alike.
template <class Effect, class Row>
Shared<Effect> EffectFrom(const Row& row) {
  // Fills only the columns that the effect tables share. The callers add the row's own id and the
  // columns that their table alone has.
  const auto effect = MakeShared<Effect>();
  effect->effectType = row.effectType;
  effect->target = row.target;
  effect->targetAttribute = row.targetAttribute;
  effect->targetTribe = row.targetTribe;
  effect->targetCharacter = row.targetCharacter;
  effect->targetBattle = row.targetBattle;
  effect->effectValue = row.effectValue;
  effect->effectTurn = row.effectTurn;
  effect->probability = row.probability;
  return effect;
}

Shared<Wire::SkillData> RareBreakSkill(Player& player, int id, int level) {
  // The skill row and its effect rows are both keyed by id and level, so one generic test serves
  // the two tables. A level without effect rows gives a skill with an empty effect list.
  const auto isWanted = [&](const auto& row) {
    return row->rareBreakSkillMstId == id && row->rareBreakSkillLevel == level;
  };
  const auto row = Require(seq::Find(player.Master<RareBreakSkillMstRecord>(), isWanted));
  // The skill record is filled by position, so these values must stay in the order of its fields.
  // The rare-break id stands where an ordinary skill has its own id, and the level follows the
  // record as a separate argument.
  const auto skill = MakeShared<Wire::SkillData>(SkillMstRecord{{},
                                                                id,
                                                                row->name,
                                                                row->note,
                                                                row->coolTime,
                                                                row->hitEffect,
                                                                row->cutinPrefabName,
                                                                row->animationPrefabName,
                                                                row->isGrandSkill,
                                                                row->voiceCueName,
                                                                row->iconName},
                                                 level);
  for (const auto& source : seq::Where(player.Master<RareBreakSkillEffectMstRecord>(), isWanted)) {
    // The list and this pointer share one effect, so the columns set below also show in the skill
    // that is returned.
    const auto effect = skill->effectiveData.emplace_back(EffectFrom<Wire::SkillEffectiveData>(*source));
    effect->skillEffectiveMstId = source->rareBreakSkillEffectMstId;
    effect->convertCategory = source->convertCategory;
    effect->beforeConvert = source->beforeConvert;
    effect->afterConvert = source->afterConvert;
    effect->effectAttribute = source->effectAttribute;
  }
  return skill;
}

}  // namespace

// Handles the card's two skills in order. A pair whose ids are both 0 adds nothing, so the second
// skill can end up first in the list.
SharedList<Wire::SkillData> SkillsOf(Player& player, const CardMstRecord& stage, const CardDataRecord& card) {
  SharedList<Wire::SkillData> skills;
  const auto add = [&](int skillId, int rareBreakId, int level) {
    // The rare-break id is tested first, so it wins when both are set. With skill 10, rare-break
    // skill 20 and skill level 0, the unit gets skill 20 at level 1, because the level is raised
    // to at least 1 before the lookup, and skill 10 is not sent.
    if (rareBreakId != 0) {
      skills.push_back(RareBreakSkill(player, rareBreakId, std::max(level, 1)));
    } else if (skillId != 0) {
      // The card's skill level is not used for an ordinary skill: BattleSkill looks up by id
      // alone.
      skills.push_back(BattleSkill(player, skillId));
    }
  };
  add(stage.skillMstId_1, stage.rareBreakSkillMstId_1, card.skillLevel_1);
  add(stage.skillMstId_2, stage.rareBreakSkillMstId_2, card.skillLevel_2);
  return skills;
}

Shared<Wire::SpecialAbilityData> SpecialAbility(Player& player, const CardSpecialAbilityDataRecord& opened) {
  // An ability's text and effects both depend on the level opened, so id and level must match in
  // both tables.
  const auto isWanted = [&](const auto& row) {
    return row->specialAbilityMstId == opened.specialAbilityMstId &&
           row->specialAbilityLevel == opened.specialAbilityLevel;
  };
  const auto ability = MakeShared<Wire::SpecialAbilityData>(
      opened.specialAbilityMstId, opened.specialAbilityLevel,
      Require(seq::Find(player.Master<SpecialAbilityMstRecord>(), isWanted))->note);
  for (const auto& source : seq::Where(player.Master<SpecialAbilityEffectMstRecord>(), isWanted)) {
    const auto effect = ability->effectiveData.emplace_back(EffectFrom<Wire::SpecialAbilityEffectiveData>(*source));
    effect->specialAbilityEffectMstId = source->specialAbilityEffectMstId;
    effect->targetBoss = source->targetBoss;
  }
  return ability;
}

Shared<Wire::LeaderSkillData> LeaderSkillOf(Player& player, const CardMstRecord& leader) {
  const int id = leader.leaderSkillMstId;
  const auto row = FindMaster(player, &LeaderSkillMstRecord::leaderSkillMstId, id);
  // A leader whose id has no row simply has no leader skill. BattleSkill and BattlePassiveSkill
  // differ: they accept only 0 as none and require a row for other ids.
  if (!row) return nullptr;
  const auto effects =
      FindAll(player.Master<LeaderSkillEffectiveMstRecord>(), &LeaderSkillEffectiveMstRecord::leaderSkillMstId, id);
  return MakeShared<Wire::LeaderSkillData>(*row, Extend<Wire::LeaderSkillEffectiveData>(effects));
}

Shared<Wire::SkillData> BattleSkill(Player& player, int skillMstId) {
  // Callers can pass an unset id straight from a master row and test the result, as the enemy
  // builders do.
  if (skillMstId == 0) return nullptr;
  const auto effects =
      FindAll(player.Master<SkillEffectiveMstRecord>(), &SkillEffectiveMstRecord::skillMstId, skillMstId);
  // The level sent is 0 here, while rare-break skills carry their real level.
  return MakeShared<Wire::SkillData>(*Require(FindMaster(player, &SkillMstRecord::skillMstId, skillMstId)), 0,
                                     Extend<Wire::SkillEffectiveData>(effects));
}

Shared<Wire::PassiveSkillData> BattlePassiveSkill(Player& player, int passiveSkillMstId) {
  // Checked before the lookup, since the row is required for every other id.
  if (passiveSkillMstId == 0) return nullptr;
  const auto effects = FindAll(player.Master<PassiveSkillEffectiveMstRecord>(),
                               &PassiveSkillEffectiveMstRecord::passiveSkillMstId, passiveSkillMstId);
  return MakeShared<Wire::PassiveSkillData>(
      *Require(FindMaster(player, &PassiveSkillMstRecord::passiveSkillMstId, passiveSkillMstId)),
      Extend<Wire::PassiveSkillEffectiveData>(effects));
}

}  // namespace Lumo::Server
