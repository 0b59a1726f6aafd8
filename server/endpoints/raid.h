// What the raid's handlers share: the battles against a boss whose HP every entrant wears down together. The battles
// belong to no player, so they are kept in the world's state; each player keeps only the count of the day's challenges
// and the raid parties. The lists of battles are answered in raid.cpp, the battles in raid_battle.cpp and their rewards
// in raid_reward.cpp.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "api/records/raid_records.h"
#include "base/record.h"
#include "data/master/records/raid.h"
#include "server/frame/player.h"
#include "server/tables.h"

namespace Lumo::Server::RaidBattles {

struct RaidEntrant {
  int userId = 0;
  int totalDamage = 0;
  int entryNum = 0;
  bool isReceived = false;
  Shared<UserLeaderIconRecord> icon;
  DateTime createdTime;
  // The enemies' HP when the entrant's battle began: no finish deals more. Empty once it is finished, so that a start
  // is finished once.
  std::vector<int> startingHp;
};
LUMO_RECORD(RaidEntrant, void, userId, totalDamage, entryNum, isReceived, icon, createdTime, startingHp);

struct RaidBattle {
  int id = 0;
  int raidStageMstId = 0;
  int raidMstId = 0;
  int ownerUserId = 0;
  std::string status = "challenge";
  std::vector<int> remnantHp;  // by stage position; the boss's is shared by all
  int lastHitUserId = 0;
  DateTime closeTime;
  DateTime receiveLimitTime;
  DateTime rescueTime;
  DateTime createdTime;
  SharedList<RaidEntrant> entrants;
};
LUMO_RECORD(RaidBattle, void, id, raidStageMstId, raidMstId, ownerUserId, status, remnantHp, lastHitUserId, closeTime,
            receiveLimitTime, rescueTime, createdTime, entrants);

SharedList<RaidBattle>& Battles(Player& player);
Shared<RaidStageMstRecord> Stage(Player& player, int raidStageMstId);
Shared<RaidEnemyMstRecord> Enemy(Player& player, int raidEnemyMstId);
// The stage's enemies by position, empty positions left out.
std::vector<std::pair<int, Shared<RaidEnemyMstRecord>>> EnemiesOf(Player& player, const RaidStageMstRecord& stage);
size_t BossIndex(Player& player, const RaidBattle& battle);
Shared<RaidEnemyMstRecord> Boss(Player& player, const RaidBattle& battle);
int BossHp(Player& player, const RaidBattle& battle);
bool IsRunning(Player& player, const RaidBattle& battle);
Shared<RaidEntrant> EntrantOf(const RaidBattle& battle, int userId);
bool IsFriend(Player& player, int userId);
// Whether the battle's owner asks the player for rescue: everyone, or friends and the player is one.
bool AsksForRescue(Player& player, const RaidBattle& battle);
// A battle is fought by its owner, by those who have joined it, and by those whom it asks for rescue.
bool MayEnter(Player& player, const RaidBattle& battle);
int FriendStatusOf(Player& player, int userId);
// The player as others see them in a battle: the profile and the leader of the main party.
Shared<UserLeaderIconRecord> IconOf(Player& player);
Shared<UserLeaderIconRecord> IconOf(const HelperRecord& helper);
Shared<RaidEntrant> Join(Player& player, RaidBattle& battle, int userId, const Shared<UserLeaderIconRecord>& icon);
void Damage(Player& player, RaidBattle& battle, RaidEntrant& entrant, const std::vector<int>& damages);
Shared<RaidBattle> OpenBattle(Player& player, const RaidStageMstRecord& stage, int ownerUserId);
Shared<RaidBattleDataRecord> RecordOf(Player& player, const RaidBattle& battle);
// The player's count of the stage's challenges today, reset by the day's change.
Shared<RaidUserChallengeDataRecord> ChallengeOf(Player& player, const RaidStageMstRecord& stage);
Shared<RaidBattle> BattleOf(Player& player, int64_t raidBattleDataId);
// The open reward-up campaign of the raid, as a factor, or 1.
double RewardFactor(Player& player, int raidMstId);

}  // namespace Lumo::Server::RaidBattles
