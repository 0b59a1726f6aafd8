/*
 * Turns the rows of the sample tables into effect, passive, support card, special ability and
 * skill records. Skills and passives name their effects by key, and each key is resolved through
 * GetSkillEffectData, while the rare break passives use a small table of their own here. A key
 * that matches no row is not logged; it shows up as a blank record in the list that asked for it,
 * so lists keep their length and order.
 */
#include "battle/sample/dummy_skill_data.h"

#include "battle/sample/sample_effect_rows.h"
#include "battle/sample/sample_rows.h"

namespace Lumo {
namespace {

// Callers ask by key, while the record carries effectType. The two differ where the key also tells
// the value: DWN_INVALID_DEF_DMG_50 has the type DWN_INVALID_DEF_DMG and the value 50.
struct RareBreakEffect {
  const char* key;
  int id;
  const char* effectType;
  float value;
};

constexpr RareBreakEffect kRareBreakEffects[] = {{"DWN_INVALID_DEF_DMG_50", 10001, "DWN_INVALID_DEF_DMG", 50},
                                                 {"COUNTER_ATTACK", 10002, "COUNTER_ATTACK", 0},
                                                 {"UP_COUNTER_ATTACK", 10003, "UP_COUNTER_ATTACK", 15},
                                                 {"ADDITIONAL_ATTACK", 10004, "ADDITIONAL_ATTACK", 0},
                                                 {"UP_ADDITIONAL_ATTACK", 10005, "UP_ADDITIONAL_ATTACK", 15}};

Shared<PassiveSkillData> Passive(int id, const char* name, const std::vector<Shared<SkillEffectData>>& effects) {
  auto passive = MakeShared<PassiveSkillData>();
  passive->passiveSkillId = id;
  passive->name = name;
  passive->skillEffects = effects;
  return passive;
}

}  // namespace

// Searches the table from the top and stops at the first match, so a later row with the same key
// is never reached.
Shared<SkillEffectData> DummySkillData::GetSkillEffectData(const std::string& effectType) {
  auto effect = MakeShared<SkillEffectData>();
  for (const Sample::EffectRow& row : Sample::EffectRows()) {
    if (effectType != row.key) continue;
    effect->skillEffectId = row.id;
    // A row names its type only when that differs from the key, which lets several keys share one
    // type with different values.
    effect->effectType = row.effectType ? row.effectType : effectType;
    effect->target = row.target;
    effect->targetAttribute = static_cast<SkillEffectData::TargetAttribute>(row.targetAttribute);
    effect->targetTribe = row.targetTribe;
    effect->targetCharacter = row.targetCharacter;
    effect->targetBattle = static_cast<SkillEffectData::TargetBattleType>(row.targetBattle);
    effect->targetBoss = row.targetBoss;
    effect->effectValue = row.value;
    effect->effectTurn = row.turns;
    effect->probability = row.probability;
    break;
  }
  return effect;
}

Shared<SkillEffectData> DummySkillData::GetRareBreakSkillEffectData(const std::string& effectType) {
  auto effect = MakeShared<SkillEffectData>();
  // These two values are the same for all rare break effects. As they are set before the search, a
  // record for an unknown key carries them too.
  effect->target = -1;
  effect->probability = 100;
  for (const RareBreakEffect& row : kRareBreakEffects) {
    if (effectType != row.key) continue;
    effect->skillEffectId = row.id;
    effect->effectType = row.effectType;
    effect->effectValue = row.value;
    break;
  }
  return effect;
}

// Passive ids and effect ids are separate series that both start at 10001: passive 10003 holds
// effects 10004 and 10005. The last two passives each pair an effect of value 0 with an UP_ effect
// of value 15, the 15% in their names.
SharedList<PassiveSkillData> DummySkillData::GetRareBreakPassiveSkillArray() {
  return {
      Passive(10001, "防御無視ダメージ半減", {GetRareBreakSkillEffectData("DWN_INVALID_DEF_DMG_50")}),
      Passive(10002, "反撃15%",
              {GetRareBreakSkillEffectData("COUNTER_ATTACK"), GetRareBreakSkillEffectData("UP_COUNTER_ATTACK")}),
      Passive(10003, "追加攻撃15%",
              {GetRareBreakSkillEffectData("ADDITIONAL_ATTACK"), GetRareBreakSkillEffectData("UP_ADDITIONAL_ATTACK")})};
}

// The first row with the id wins, and its effects are built in the row's order. The blank record
// at the end is reached only if no row matches.
Shared<PassiveSkillData> DummySkillData::GetPassiveSkillData(int id) {
  for (const Sample::PassiveRow& row : Sample::PassiveRows()) {
    if (row.id != id) continue;
    SharedList<SkillEffectData> effects;
    for (const std::string& key : row.effects) effects.push_back(GetSkillEffectData(key));
    return Passive(row.id, row.name, effects);
  }
  return MakeShared<PassiveSkillData>();
}

Shared<SupportCardData> DummySkillData::GetSupportCardData(int id) {
  auto card = MakeShared<SupportCardData>();
  // Only these two cards exist. Each card's id is also the id of its passive, so a new card needs
  // a passive row with the same number; card 22 gets serial 1000022.
  if (id != 22 && id != 23) return card;
  card->supportCardId = id;
  card->serial = 1000000 + id;
  card->rarity = 1;
  card->name = id == 22 ? "特殊DEF上昇（相対）" : "反撃++";
  card->passiveSkill = GetPassiveSkillData(id);
  return card;
}

Shared<SpecialAbilityData> DummySkillData::GetSpecialAbilityData(int id) {
  auto ability = MakeShared<SpecialAbilityData>();
  if (id == 1) {
    ability->note = "DEF10%上昇";
    ability->skillEffects = {SkillEffectData::CreateFromParameter("UP_DEF_RATIO", 5, 10, 100),
                             SkillEffectData::CreateFromParameter("UP_DEF_RATIO", 10, 5, 100)};
  } else if (id == 2) {
    ability->note = "毒、火傷無効";
    ability->skillEffects = {SkillEffectData::CreateFromParameter("INVALID_POISON", 0, 0, 100),
                             SkillEffectData::CreateFromParameter("INVALID_BURN", 0, 0, 100)};
  } else {
    // Leaves before the id and level are set, so an unknown ability keeps both as made.
    return ability;
  }
  ability->specialAbilityId = id;
  ability->level = 1;
  return ability;
}

Shared<SkillData> DummySkillData::GetSkillData(const std::string& skillName) {
  auto skill = MakeShared<SkillData>();
  const auto& rows = Sample::SkillRows();
  const auto found = rows.find(skillName);
  // Returns silently, unlike the unit lookups, which log an unknown name. A misspelt key in a
  // unit's row is therefore seen only as a skill without name or effects.
  if (found == rows.end()) return skill;
  const Sample::SkillRow& row = found->second;
  skill->skillId = row.skillId;
  skill->name = row.name;
  skill->note = row.note;
  skill->coolTime = row.coolTime;
  skill->hitEffect = row.hitEffect;
  for (const std::string& key : row.effects) skill->skillEffects.push_back(GetSkillEffectData(key));
  skill->isGrandSkill = row.isGrandSkill;
  skill->cutinPrefabName = row.cutinPrefabName;
  skill->unisonMaterialNames = row.unisonMaterialNames;
  skill->animationPrefabName = row.animationPrefabName;
  skill->voiceCueName = row.voiceCueName;
  skill->iconName = row.iconName;
  return skill;
}

}  // namespace Lumo
