// Whole battle records of every mode, put together from the sample units, skills and songs without the server.
// Nothing in the game calls the mode builders yet; the sample allies reach the songs.
#pragma once

#include "battle/data/arena_battle_data.h"
#include "battle/data/stage_data.h"

namespace Lumo {

class DummyData {
 public:
  static Shared<QuestBattleData> GetQuestBattleData();
  static Shared<QuestBattleData> GetHexaQuestBattleData();
  static Shared<QuestBattleData> GetConditionalQuestBattleData();
  static Shared<ArenaBattleData> GetArenaBattleData();
  static Shared<RaidBattleData> GetRaidBattleData();
  static Shared<AdventBattleData> GetAdventBattleData();

  static Shared<QuestPartData> GetQuestPartData();
  static Shared<QuestPartData> GetHexaQuestPartData();
  static Shared<QuestWaveData> GetQuestWaveData(int waveNo);
  static Shared<QuestWaveData> GetHexaQuestWaveData(int waveNo);
  static SharedList<QuestDropRewardData> GetQuestDropRewardData(int id);
  static SharedList<QuestDropRewardData> GetHexaQuestDropRewardData(int id);
  static Shared<AdventWaveData> GetAdventWaveData(int waveNo);
  static Shared<DeckData> GetDeckData(int code);
  static Shared<FriendData> GetFriendData();
  static Shared<ArenaStageData> GetArenaStageData();
  // Null for a formation without a row.
  static SharedList<FormationSkillData> GetFormationSkills(FormationSkillData::FormationType formationType);
  static Shared<Battle::LimitedArenaData> GetLimitedArenaData();
  static Shared<RaidStageData> GetRaidStageData();
  static Shared<MusicData> GetMusicData(int id);
};

}  // namespace Lumo
