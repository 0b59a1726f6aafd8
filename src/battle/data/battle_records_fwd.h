// Names the server's battle records for the headers that only declare conversions from them.
#pragma once

namespace Lumo::Model::Battle {

struct AdventBattleData;
struct AdventWaveData;
struct AllyUnitData;
struct DeckData;
struct EnemyActionConditionData;
struct EnemySkillInvalidSettingData;
struct EnemyUnitData;
struct FriendData;
struct LeaderSkillData;
struct LeaderSkillEffectiveData;
struct MusicData;
struct MusicSkillData;
struct PassiveSkillData;
struct PassiveSkillEffectiveData;
struct QuestBattleData;
struct QuestDropRewardData;
struct QuestPartData;
struct QuestWaveData;
struct RaidBattleData;
struct RaidStageData;
struct SkillData;
struct SkillEffectiveData;
struct SpecialAbilityData;
struct SpecialAbilityEffectiveData;
struct SupportCardData;
struct UnitEvolutionData;
struct UnitSuperEvolutionData;

}  // namespace Lumo::Model::Battle
