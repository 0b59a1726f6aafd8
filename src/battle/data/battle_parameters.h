// What a party screen leaves for the battle scene that it is about to load. Each lives for the whole run and keeps
// its values until they are overwritten.
#pragma once

#include <cstdint>

#include "base/shared.h"
#include "battle/data/battle_records_fwd.h"
#include "core/singleton.h"

namespace Lumo {

struct BattleStageDataEntity;
struct CampaignEntity;
struct FormationData;
struct LimitedArenaData;
struct PvpBattleUserInfo;
struct QuestBattleSaveData;
struct UserDataRecord;

class QuestParameter : public Telmo::SingletonSceneAgent<QuestParameter> {
 public:
  int64_t questBattleDataId = 0;
  int questType = 0;
  bool is5on = false;
  Shared<QuestBattleSaveData> questBattleSaveData;  // the battle to resume; the mode clears it
  bool isTutorial = false;
};

class RaidParameter : public Telmo::SingletonSceneAgent<RaidParameter> {
 public:
  int64_t raidBattleDataId = 0;
  Shared<Model::Battle::RaidBattleData> raidBattleData;
  int cp = 0;  // the stamina that the party used
};

class AdventParameter : public Telmo::SingletonSceneAgent<AdventParameter> {
 public:
  int64_t wordBossBattleDataId = 0;
  Shared<Model::Battle::AdventBattleData> adventBattleData;
  Shared<UserDataRecord> beforeUserData;
};

class PvpStartParameter : public Telmo::SingletonSceneAgent<PvpStartParameter> {
 public:
  enum class ArenaType { ARENA, ARENA_EVENT, LIMITED_ARENA };

  ArenaType arenaType = ArenaType::ARENA;
  int64_t PvpBattleDataId = 0;
  int PvpDataId = 0;
  Shared<BattleStageDataEntity> ArenaStageData;
  Shared<Model::Battle::DeckData> PlayerDeckData;
  Shared<Model::Battle::DeckData> OpponentDeckData;
  int exAttackDamage = 0;
  Shared<PvpBattleUserInfo> PvpPlayerInfo;
  Shared<PvpBattleUserInfo> PvpOpponentInfo;
  int PlayerFormationMstId = 0;
  int OpponentFormationMstId = 0;
  SharedList<FormationData> PlayerFormationData;
  SharedList<FormationData> OpponentFormationData;
  Shared<LimitedArenaData> LimitedArena;     // null outside the limited arena
  Shared<CampaignEntity> ArenaCampaignData;  // the regular arena's campaign in force, from its top screen
  bool isOmmitCutinSkillAnimation = false;

  // What the server's answer to a battle start holds: the stage, both decks and formations. The campaign is not in it,
  // and is left to the mode that has one.
  template <class StartResponse>
  void TakeStart(const StartResponse& res) {
    ArenaStageData = res.ArenaStageData;
    PlayerDeckData = res.PlayerDeckData;
    OpponentDeckData = res.OpponentDeckData;
    exAttackDamage = res.ExAttackDamage;
    PlayerFormationMstId = res.PlayerFormationMstId;
    PlayerFormationData = res.PlayerFormationData;
    OpponentFormationMstId = res.OpponentFormationMstId;
    OpponentFormationData = res.OpponentFormationData;
    isOmmitCutinSkillAnimation = res.isOmmitCutinSkillAnimation;
    ArenaCampaignData = nullptr;
  }
};

}  // namespace Lumo
