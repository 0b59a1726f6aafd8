// One effect of any kind of skill: its key ("POISON", "DMG_PHYSICAL"...), whom it may reach, and its numbers. Nothing
// changes it once built, so effects and unit states share it. In every filter 0 or empty means "any".
#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"
#include "battle/data/battle_records_fwd.h"
#include "battle/data/unit_attribute.h"

namespace Lumo {

struct CampaignEntity;

struct SkillEffectData {
  using TargetAttribute = UnitAttribute;
  enum class TargetBattleType {
    None,
    NormalQuest,
    HexaQuest,
    BattleArena,
    ChallengeCup,
    MultiBattle,
    AdventBattle,
    LimitedArena
  };
  enum class ConvertCategory { Skill = 1, RareBreakSkill };

  // These throw FormatError for an attribute text that is neither empty nor a number.
  static Shared<SkillEffectData> CreateFromServerData(const Model::Battle::SkillEffectiveData& row);
  static Shared<SkillEffectData> CreateFromServerData(const Model::Battle::PassiveSkillEffectiveData& row);
  static Shared<SkillEffectData> CreateFromServerData(const Model::Battle::LeaderSkillEffectiveData& row);
  static Shared<SkillEffectData> CreateFromServerData(const Model::Battle::SpecialAbilityEffectiveData& row);
  static Shared<SkillEffectData> CreateFromServerData(const Model::Battle::MusicSkillData& row);
  // An arena campaign raises attack or defence by its value as a share: 0.1 is 10 percent. Any other kind is logged
  // and gives an effect without a type, which makes no state.
  static Shared<SkillEffectData> CreateFromServerData(const CampaignEntity& campaign);
  static Shared<SkillEffectData> CreateFromParameter(std::string effectType, float effectValue, int effectTurn,
                                                     float probability);
  static Shared<SkillEffectData> CreateEmpty() { return MakeShared<SkillEffectData>(); }

  int64_t skillEffectId = 0;
  std::string effectType;
  int target = 0;  // how many units; -1 is the user
  TargetAttribute targetAttribute{};
  int targetTribe = 0;
  int targetCharacter = 0;
  TargetBattleType targetBattle{};
  std::string targetBoss;  // the name of a boss's template
  ConvertCategory convertCategory{};
  int beforeConvert = 0;
  int afterConvert = 0;
  UnitAttribute effectAttribute{};
  float effectValue = 0;
  int effectTurn = 0;  // 0 is permanent; below 0, only while the skill is applied
  float probability = 0;
};
LUMO_RECORD(SkillEffectData, void, skillEffectId, effectType, target, targetAttribute, targetTribe, targetCharacter,
            targetBattle, targetBoss, convertCategory, beforeConvert, afterConvert, effectAttribute, effectValue,
            effectTurn, probability);

}  // namespace Lumo
