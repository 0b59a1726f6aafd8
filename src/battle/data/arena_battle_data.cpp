/*
 * Turns what the server sends for an arena battle into the battle's own records.
 * ArenaBattleData::CreateFromParameterData is the entry point: it reads the start parameter and
 * has the smaller converters build the decks, formations, limited rules and campaign. The two
 * IsTargetUnit tests work on the converted records and tell whether a unit matches a field rule's
 * exception or the campaign.
 */
#include "battle/data/arena_battle_data.h"

#include "base/seq.h"
#include "battle/data/battle_parameters.h"
#include "battle/data/battle_records.h"
#include "battle/data/conversion.h"
#include "data/player/records/arena_records.h"
#include "data/player/records/limited_arena_records.h"

namespace Lumo {
namespace {

Shared<SkillEffectData> Lasting(const std::string& effectType, double value) {
  return SkillEffectData::CreateFromParameter(effectType, static_cast<float>(value), 0, 100);
}

// The id is cast first and then looked up among the enum's values, so an id outside them becomes
// None instead of an enum value that no code expects.
FormationSkillData::FormationType FormationTypeOf(int formationMstId) {
  using Type = FormationSkillData::FormationType;
  const auto type = static_cast<Type>(formationMstId);
  return seq::Contains(EnumValues<Type>(), type) ? type : Type::None;
}

}  // namespace

// A buff of 0 or less adds no effect, so the list may be empty. With atkBuff 10 and defBuff 0 it
// holds just the attack effect.
Shared<FormationSkillData> FormationSkillData::CreateFromServerData(const FormationData& data) {
  auto skill = MakeShared<FormationSkillData>(data.position);
  if (data.atkBuff > 0) skill->skillEffects.push_back(Lasting("UP_ATK_RATIO", data.atkBuff));
  if (data.defBuff > 0) skill->skillEffects.push_back(Lasting("UP_DEF_RATIO", data.defBuff));
  return skill;
}

Shared<InvalidFieldData> InvalidFieldData::CreateFromServerData(const LimitedArenaFieldRuleInvalidData& data) {
  return MakeShared<InvalidFieldData>(data.targetEffectType, data.serial, data.attribute, data.tribe,
                                      data.characterMstId);
}

bool InvalidFieldData::IsTargetUnit(const AllyUnitData& unitData,
                                    const SharedList<InvalidFieldData>& invalidFieldData) {
  // Within a row every filter must fit, while one fitting row is enough. A row with attribute 2
  // and zeros elsewhere matches each unit of attribute 2, a row of zeros matches every unit, and
  // an empty list matches none.
  const auto fits = [](int filter, int value) { return filter == 0 || filter == value; };
  return seq::Any(invalidFieldData, [&](const auto& row) {
    return fits(row->serial, unitData.serial) && fits(row->attribute, static_cast<int>(unitData.attribute)) &&
           fits(row->tribe, unitData.tribe) && fits(row->characterId, unitData.characterId);
  });
}

Shared<ArenaCampaignData> ArenaCampaignData::CreateFromServerData(const CampaignEntity& campaign) {
  return MakeShared<ArenaCampaignData>(
      ArenaCampaignData{.targetType = static_cast<TargetType>(campaign.targetType),
                        .targetIds = campaign.targetIds,
                        .skillEffect = SkillEffectData::CreateFromServerData(campaign)});
}

// A target type that this client does not know reaches nobody.
bool ArenaCampaignData::IsTargetUnit(const AllyUnitData& unitData) const {
  switch (targetType) {
    case TargetType::All:
      return true;
    case TargetType::Character:
      return seq::Contains(targetIds, unitData.characterId);
  }
  return false;
}

Shared<Battle::LimitedArenaData> Battle::LimitedArenaData::CreateFromServerData(const Lumo::LimitedArenaData& data) {
  auto rules = MakeShared<LimitedArenaData>();
  for (const auto& rule : data.FieldRuleData)
    rules->fieldSkillEffects.push_back(Lasting(rule->targetEffectType, rule->effectValue));
  rules->fieldInvalidSkills = CreateArrayFromServerData<InvalidFieldData>(data.FieldRuleInvalidData);
  // One list of strings carries two kinds of limit: two fixed names set flags, and any other
  // string is taken as an effect type and stored with the value 0.
  for (const std::string& limit : data.LimitedSkills) {
    if (limit == "INVALID_LEADER_SKILL") {
      rules->isLimitedLeaderSkill = true;
    } else if (limit == "INVALID_PASSIVE_SKILL") {
      rules->isLimitedPassiveSkill = true;
    } else {
      rules->limitedSkillEffects.push_back(Lasting(limit, 0));
    }
  }
  for (const auto& detail : data.BattleDetailData)
    rules->battleDetails.push_back(MakeShared<BattleDetailData>(detail->title, detail->notes));
  return rules;
}

Shared<ArenaBattleData> ArenaBattleData::CreateFromParameterData(const PvpStartParameter& parameter) {
  const BattleStageDataEntity& stage = Required(parameter.ArenaStageData, "ArenaStageData");
  // The initializers must stay in the order of the struct's fields, or this does not compile. The
  // limited rules and the campaign may be missing and then stay null, unlike the stage and the
  // decks, which go through Required.
  return MakeShared<ArenaBattleData>(ArenaBattleData{
      .arenaBattleDataId = parameter.PvpBattleDataId,
      .arenaStage = MakeShared<ArenaStageData>(0, stage.backgroundImg, stage.isGround),
      .playerDeck = DeckData::CreateFromServerData(Required(parameter.PlayerDeckData, "PlayerDeckData")),
      .exAttackDamage = parameter.exAttackDamage,
      .rivalDeck = DeckData::CreateFromServerData(Required(parameter.OpponentDeckData, "OpponentDeckData")),
      .playerFormationType = FormationTypeOf(parameter.PlayerFormationMstId),
      .playerFormationSkills = CreateArrayFromServerData<FormationSkillData>(parameter.PlayerFormationData),
      .rivalFormationType = FormationTypeOf(parameter.OpponentFormationMstId),
      .rivalFormationSkills = CreateArrayFromServerData<FormationSkillData>(parameter.OpponentFormationData),
      .limitedArena = ConvertIfPresent<Battle::LimitedArenaData>(parameter.LimitedArena),
      .campaign = ConvertIfPresent<ArenaCampaignData>(parameter.ArenaCampaignData),
      .isOmmitCutinSkillAnimation = parameter.isOmmitCutinSkillAnimation,
  });
}

}  // namespace Lumo
