// A whole battle against enemies, as the quest, raid and world-boss modes hold it. The conversions throw FormatError
// for battle data that lacks a required part or has a malformed text.
#pragma once

#include <string>
#include <vector>

#include "battle/data/unit_data.h"
#include "data/player/records/present_data_record.h"

namespace Lumo {

struct QuestDropRewardData {
  // The server sends these numbers as text, so "2" becomes Gold. Renumbering them would change
  // which box a reward appears in.
  enum class BoxType { Silver = 1, Gold, Rainbow };

  static Shared<QuestDropRewardData> CreateFromServerData(const Model::Battle::QuestDropRewardData& data);

  int questDropRewardId = 0;
  PresentType presentType{};
  int objectId = 0;
  int num = 0;
  int addNum = 0;
  int addMusicNum = 0;
  int addCardNum = 0;
  int addEventNum = 0;
  int dropRate = 0;
  BoxType treasureBoxType = BoxType::Silver;
};

struct QuestWaveData {
  // Cast straight from the server's number, so the values must stay as they are.
  enum class WaveType { Minion = 1, Boss };

  // Expects the converted skills of the whole part. A skill absent from that list leaves the
  // enemy's condition without skill data.
  static Shared<QuestWaveData> CreateFromServerData(const Model::Battle::QuestWaveData& data,
                                                    const SharedList<SkillData>& conditionalSkills);

  int questWaveId = 0;
  int waveNo = 0;
  WaveType waveType = WaveType::Minion;
  std::string backgroundImageName;
  bool isGround = false;  // units cast shadows
  std::string bgmCue;
  SharedList<EnemyUnitData> enemyUnits;
  SharedList<QuestDropRewardData> questDropRewards;
};

struct QuestPartData {
  static Shared<QuestPartData> CreateFromServerData(const Model::Battle::QuestPartData& data);

  int questSceneId = 0;
  int partNo = 0;
  // Counted from the list of waves that was sent, so it is at least 1 after conversion.
  int waveNum = 0;
  SharedList<QuestWaveData> questWaves;
  // The same objects that the action conditions of the enemies point to.
  SharedList<SkillData> enemyConditionalSkills;
  // Null when the server sends no music for the battle.
  Shared<MusicData> battleBgm;
};

struct QuestBattleData {
  // The conversion tests the range from None to SentReward, so a status added after SentReward
  // would be read as None until that test is widened.
  enum class StatusType { None, Standby, InBattle, BattleWin, BattleLose, SentReward };

  static Shared<QuestBattleData> CreateFromServerData(const Model::Battle::QuestBattleData& data);
  // None counts as startable, and it also stands for a status number that was not recognised.
  // Standby and the finished states are refused.
  bool CanStartBattle() const { return status == StatusType::InBattle || status == StatusType::None; }

  StatusType status = StatusType::None;
  int questBattleDataId = 0;
  // Set together with the deck from required parts, so neither is missing after conversion.
  Shared<QuestPartData> questPart;
  Shared<DeckData> deck;
  bool isOmmitCutinSkillAnimation = false;
};

struct RaidStageData {
  static Shared<RaidStageData> CreateFromServerData(const Model::Battle::RaidStageData& data);

  std::string backgroundImgName;
  bool isGround = false;
  std::string bgmCue;
  float campaignUpRatio = 0;
  float damageUpRatio = 0;
  SharedList<EnemyUnitData> enemyUnits;
  // Copied as sent, with a length that does not depend on enemyUnits.
  std::vector<int> enemyRemnantHp;
  SharedList<SkillData> enemyConditionalSkills;
};

// Built from arguments in field order, so a moved or inserted field needs the same change in the
// conversion.
struct RaidBattleData {
  static Shared<RaidBattleData> CreateFromServerData(const Model::Battle::RaidBattleData& data);

  int raidBattleDataId = 0;
  Shared<RaidStageData> raidStage;
  Shared<DeckData> deck;
};

// Also built by field order. Unlike a quest wave it has no wave type and no drop rewards.
struct AdventWaveData {
  static Shared<AdventWaveData> CreateFromServerData(const Model::Battle::AdventWaveData& data,
                                                     const SharedList<SkillData>& conditionalSkills);

  int adventWaveId = 0;
  int waveNo = 0;
  std::string backgroundImageName;
  bool isGround = false;
  std::string bgmCue;
  SharedList<EnemyUnitData> enemyUnits;
};

struct AdventBattleData {
  static Shared<AdventBattleData> CreateFromServerData(const Model::Battle::AdventBattleData& data);

  SharedList<AdventWaveData> adventWaves;
  float assistUpAtkRatio = 0;
  // Shared by the enemies of all waves in this battle.
  SharedList<SkillData> enemyConditionalSkills;
  Shared<DeckData> deck;
  bool isOmmitCutinSkillAnimation = false;
};

}  // namespace Lumo
