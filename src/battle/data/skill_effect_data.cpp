/*
 * Brings skill, passive, leader, ability, song and campaign effects into the one SkillEffectData
 * form. The first four go through FromRow, which copies the shared columns and checks at compile
 * time for those that only some rows have. Songs and campaigns are mapped on their own. All of
 * them start from CreateFromParameter, so a field that a source does not supply keeps its default.
 */
#include "battle/data/skill_effect_data.h"

#include "battle/data/battle_records.h"
#include "core/debug.h"
#include "data/player/records/arena_records.h"

namespace Lumo {
namespace {

// Attributes arrive as numbers in text form; an empty column counts as 0 and is kept away from
// ParseInt.
UnitAttribute ParseAttribute(const std::string& text) {
  return static_cast<UnitAttribute>(text.empty() ? 0 : str::ParseInt(text));
}

// The four kinds of effect row have most columns in common.
template <class Row>
Shared<SkillEffectData> FromRow(const Row& row, int64_t id) {
  // 100 is the probability for rows that have none of their own; the block for target below
  // overwrites it.
  auto effect =
      SkillEffectData::CreateFromParameter(row.effectType, static_cast<float>(row.effectValue), row.effectTurn, 100);
  effect->skillEffectId = id;
  effect->targetAttribute = ParseAttribute(row.targetAttribute);
  effect->targetTribe = row.targetTribe;
  effect->targetCharacter = row.targetCharacter;
  effect->targetBattle = static_cast<SkillEffectData::TargetBattleType>(row.targetBattle);
  effect->targetBoss = row.targetBoss;
  effect->effectAttribute = ParseAttribute(row.effectAttribute);
  // Decided at compile time for each row type. A row with a target must also have a probability,
  // or the template does not compile.
  if constexpr (requires { row.target; }) {
    effect->target = row.target;
    effect->probability = static_cast<float>(row.probability);
  }
  // The three conversion columns go together in the same way; other rows keep the defaults.
  if constexpr (requires { row.convertCategory; }) {
    effect->convertCategory = static_cast<SkillEffectData::ConvertCategory>(row.convertCategory);
    effect->beforeConvert = row.beforeConvert;
    effect->afterConvert = row.afterConvert;
  }
  return effect;
}

}  // namespace

// The overloads for these four rows differ only in the id column they pass. For skills that id
// also decides the order in which the effects run.
Shared<SkillEffectData> SkillEffectData::CreateFromServerData(const Model::Battle::SkillEffectiveData& row) {
  return FromRow(row, row.skillEffectiveMstId);
}

Shared<SkillEffectData> SkillEffectData::CreateFromServerData(const Model::Battle::PassiveSkillEffectiveData& row) {
  return FromRow(row, row.passiveSkillEffectiveMstId);
}

Shared<SkillEffectData> SkillEffectData::CreateFromServerData(const Model::Battle::LeaderSkillEffectiveData& row) {
  return FromRow(row, row.leaderSkillEffectiveMstId);
}

Shared<SkillEffectData> SkillEffectData::CreateFromServerData(const Model::Battle::SpecialAbilityEffectiveData& row) {
  return FromRow(row, row.specialAbilityEffectMstId);
}

// Does not use FromRow, because the song's columns are named differently. It sets no
// skillEffectId, and the effect has 0 turns and probability 100.
Shared<SkillEffectData> SkillEffectData::CreateFromServerData(const Model::Battle::MusicSkillData& row) {
  auto effect = CreateFromParameter(row.effect, static_cast<float>(row.value), 0, 100);
  effect->targetAttribute = ParseAttribute(row.attribute);
  effect->targetCharacter = row.targetCharacter;
  effect->targetBattle = static_cast<TargetBattleType>(row.targetBattle);
  effect->effectAttribute = ParseAttribute(row.effectAttribute);
  return effect;
}

// The campaign gives its value as a fraction and the effect takes it times 100: 0.25 becomes 25.
// An unknown type is logged and still yields an effect object, not null or an exception.
Shared<SkillEffectData> SkillEffectData::CreateFromServerData(const CampaignEntity& campaign) {
  const auto value = static_cast<float>(campaign.effectValue * 100);
  if (campaign.effectType == "ATK_UP") return CreateFromParameter("UP_ATK_RATIO", value, 0, 100);
  if (campaign.effectType == "DEF_UP") return CreateFromParameter("UP_DEF_RATIO", value, 0, 100);
  Debug::LogError("Arena Campaign Type Error : " + campaign.effectType);
  return CreateFromParameter("", value, 0, 100);
}

Shared<SkillEffectData> SkillEffectData::CreateFromParameter(std::string effectType, float effectValue, int effectTurn,
                                                             float probability) {
  return MakeShared<SkillEffectData>(SkillEffectData{.effectType = std::move(effectType),
                                                     .effectValue = effectValue,
                                                     .effectTurn = effectTurn,
                                                     .probability = probability});
}

// Needed here too, because QuestBattleSaveUnitStateData saves the effect as part of a unit's
// state.
LUMO_RECORD_TYPE(SkillEffectData);

}  // namespace Lumo
