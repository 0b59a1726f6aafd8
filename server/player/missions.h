// The missions that are won in a stage's battles, and those that count the player's other doings.
#pragma once

#include "api/records/quest_battle_records.h"
#include "data/master/records/mission.h"
#include "data/player/records/mission_records.h"
#include "data/player/records/obtained_stuffs.h"
#include "server/frame/player.h"

namespace Lumo::Server {

struct Victory {
  int questSceneMstId = 0;
  int deadUnitCount = 0;
};

// The player's row for the mission, added when there is none.
Shared<UserMissionDataRecord> MissionProgress(Player& player, int missionMstId);
// Counts the operation (`amount` times, such as the cards of one sale) for the missions that it names, and gives the
// titles of those that it completes, once.
std::vector<std::string> AdvanceGrowthMissions(Player& player, const std::string& conditionType, int amount = 1);
// Which of the mission screen's tabs a mission is on, and whether it is open now.
bool IsOnMissionTab(const MissionMstRecord& mission, int category, int type);
// A mission is listed only when it is on a tab and names a kind of play that the server counts.
bool IsListedMission(const MissionMstRecord& mission);
// The ids of the rows on the mission screen's tabs that name a kind of play that nothing counts, which are never
// listed: the content's mistakes.
std::vector<int> UncountedMissions(const SharedList<MissionMstRecord>& missions);
bool IsOpenMission(const MissionMstRecord& mission, DateTime now);
// A daily or weekly mission's row starts over when its period has ended, unless its reward was achieved and is not
// received yet: that waits until a week after the period's end, while the plays of the period under way are kept
// apart, and become the row once the reward is received or gone.
void StartPeriodIfOver(Player& player, const MissionMstRecord& mission, UserMissionDataRecord& progress);
// A mission achieved by looking at the mission list (logging in, seen there).
bool IsLookedAtMission(const MissionMstRecord& mission);
// How many of the mission screen's missions have a reward to receive once the list is looked at, as its tabs count
// them; changes nothing.
int CountReadyMissions(Player& player);
// Counts one play of a kind (a stage cleared, a follow, a story read, an arena battle to its result, a visit of the
// guild, a training) for the mission screen's open missions that name it; gives "title=id" of each that it achieves.
// With the stage played, a mission that names another stage is left. A kind that no row may name is refused.
std::vector<std::string> CountUpScreenMissions(Player& player, const std::string& conditionType,
                                               int questSceneMstId = 0);
// Counts the victory for the stage's missions and lists them in the response. Battle missions grant their reward at
// once; others wait to be received.
void AdvanceMissions(Player& player, const Victory& victory, ObtainedStuffs& obtained,
                     UpdateQuestBattleStatusRes& response);

}  // namespace Lumo::Server
