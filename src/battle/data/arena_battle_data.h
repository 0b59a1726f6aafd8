// A battle between two players' decks, as the arena modes hold it.
#pragma once

#include <string>
#include <vector>

#include "battle/data/unit_data.h"

namespace Lumo {

class PvpStartParameter;
struct CampaignEntity;
struct FormationData;
struct LimitedArenaData;
struct LimitedArenaFieldRuleInvalidData;

// What a formation gives the unit in one of its positions.
struct FormationSkillData {
  LUMO_NESTED_ENUM(FormationType, None, Basic, Balance, Defence, Attack);

  static Shared<FormationSkillData> CreateFromServerData(const FormationData& data);

  int position = 0;
  SharedList<SkillEffectData> skillEffects;
};

struct ArenaStageData {
  int arenaStageId = 0;
  std::string backgroundImgName;
  bool isGround = false;
};

// A rule text of a special battle.
struct BattleDetailData {
  std::string title;
  std::vector<std::string> notes;
};

// The units that one field effect spares. A filter of 0 matches any unit.
struct InvalidFieldData {
  static Shared<InvalidFieldData> CreateFromServerData(const LimitedArenaFieldRuleInvalidData& data);
  // Whether any of the rows matches the unit. Their effect types are not looked at.
  static bool IsTargetUnit(const AllyUnitData& unitData, const SharedList<InvalidFieldData>& invalidFieldData);

  std::string effectType;
  int serial = 0;
  int attribute = 0;
  int tribe = 0;
  int characterId = 0;
};

// The regular arena's campaign: the bonus that it gives the player's units that it names.
struct ArenaCampaignData {
  enum class TargetType { All, Character };

  static Shared<ArenaCampaignData> CreateFromServerData(const CampaignEntity& campaign);
  bool IsTargetUnit(const AllyUnitData& unitData) const;

  TargetType targetType = TargetType::All;
  std::vector<int> targetIds;
  Shared<SkillEffectData> skillEffect;
};

namespace Battle {

// The rules of a limited arena. The server's form of them has the same name outside this namespace.
struct LimitedArenaData {
  static Shared<LimitedArenaData> CreateFromServerData(const Lumo::LimitedArenaData& data);

  SharedList<SkillEffectData> fieldSkillEffects;
  SharedList<InvalidFieldData> fieldInvalidSkills;
  SharedList<SkillEffectData> limitedSkillEffects;
  bool isLimitedLeaderSkill = false;
  bool isLimitedPassiveSkill = false;
  SharedList<BattleDetailData> battleDetails;
};

}  // namespace Battle

struct ArenaBattleData {
  static Shared<ArenaBattleData> CreateFromParameterData(const PvpStartParameter& parameter);

  int64_t arenaBattleDataId = 0;
  Shared<ArenaStageData> arenaStage;
  Shared<DeckData> playerDeck;
  int exAttackDamage = 0;
  Shared<DeckData> rivalDeck;
  FormationSkillData::FormationType playerFormationType{};
  SharedList<FormationSkillData> playerFormationSkills;
  FormationSkillData::FormationType rivalFormationType{};
  SharedList<FormationSkillData> rivalFormationSkills;
  Shared<Battle::LimitedArenaData> limitedArena;  // null in the other arenas
  Shared<ArenaCampaignData> campaign;             // null when none is in force
  bool isOmmitCutinSkillAnimation = false;
};

}  // namespace Lumo
