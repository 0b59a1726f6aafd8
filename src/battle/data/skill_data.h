// The skills of a unit as the battle holds them: special attacks, passive and leader skills, support cards, special
// abilities and the unit's song.
#pragma once

#include <string>
#include <vector>

#include "battle/data/hit_effect.h"
#include "battle/data/skill_effect_data.h"

namespace Lumo {

struct RareBreakSkillEffectMstRecord;
struct RareBreakSkillMstRecord;
struct SkillEffectiveMstRecord;
struct SkillMstRecord;

struct SkillData {
  using HitEffect = HitEffectKind;

  static Shared<SkillData> CreateFromServerData(const Model::Battle::SkillData& data);
  // For a skill that a conversion effect brings into the battle.
  static Shared<SkillData> CreateFromMasterData(const SkillMstRecord& skill,
                                                const SharedList<SkillEffectiveMstRecord>& effects);
  static Shared<SkillData> CreateFromMasterData(const RareBreakSkillMstRecord& skill, int skillLevel,
                                                const SharedList<RareBreakSkillEffectMstRecord>& effects);

  int skillId = 0;
  std::string name;
  int skillLevel = 0;
  std::string note;
  float coolTime = 10;
  HitEffect hitEffect{};
  SharedList<SkillEffectData> skillEffects;  // by id, which is the order they run in
  bool isGrandSkill = false;
  std::string cutinPrefabName;
  std::vector<std::string> unisonMaterialNames;
  std::string animationPrefabName;
  std::string voiceCueName;
  std::string iconName;
};

// A passive skill or a leader skill.
struct PassiveSkillData {
  static Shared<PassiveSkillData> CreateFromServerData(const Model::Battle::PassiveSkillData& data);
  static Shared<PassiveSkillData> CreateFromServerData(const Model::Battle::LeaderSkillData& data);

  int passiveSkillId = 0;
  std::string name;
  SharedList<SkillEffectData> skillEffects;
};

struct SupportCardData {
  static Shared<SupportCardData> CreateFromServerData(const Model::Battle::SupportCardData& data);

  int supportCardId = 0;
  std::string name;
  int serial = 0;
  int rarity = 0;
  Shared<PassiveSkillData> passiveSkill;
  float specialDamageRatio = 0;  // a factor: 0.1 adds a tenth
  float specialDamageFixed = 0;
};

struct SpecialAbilityData {
  static Shared<SpecialAbilityData> CreateFromServerData(const Model::Battle::SpecialAbilityData& data);

  int specialAbilityId = 0;
  int level = 0;
  std::string note;
  SharedList<SkillEffectData> skillEffects;
};

struct MusicData {
  static Shared<MusicData> CreateFromServerData(const Model::Battle::MusicData& data);
  std::string moviePath() const;

  int musicId = 0;
  std::string title;
  std::string fileName;
  std::string lyrics;
  std::string composition;  // names the movie of the song's cut-in
  std::string arrangement;
  std::string bgmName;
  int playStartPosition = 0;  // milliseconds
  int playChangePosition = 0;
  float activeSkillEffectValue = 0;
};

}  // namespace Lumo
