// The missions that a growing encyclopedia achieves, counted from the player's encyclopedia rows.
#include "api/records/pictorial_records.h"
#include "base/seq.h"
#include "data/master/records/evolution.h"
#include "data/master/records/mission.h"
#include "data/player/records/pictorial_records.h"
#include "server/frame/endpoint.h"
#include "server/player/missions.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {
namespace {

constexpr const char* kPictorialCondition = "PICTORIAL_COUNT";

// Missions of this condition whose count is reached are granted once; their titles are answered that once.
std::vector<std::string> AchieveMissions(Player& player, const std::string& condition, int count) {
  std::vector<std::string> titles;
  for (const auto& mission : FindAll(player.Master<MissionMstRecord>(), &MissionMstRecord::conditionType, condition)) {
    const auto progress = MissionProgress(player, mission->missionMstId);
    // A mission that has reached its count is passed over, which is why its title is answered only
    // once.
    if (progress->currentCount >= mission->conditionsCount) continue;
    // The count is a total, so it replaces the old value instead of being added. For a mission of
    // 50, a count of 30 stores 30 and answers nothing; a later 62 stores 50 and answers the title.
    progress->currentCount = std::min(count, mission->conditionsCount);
    if (progress->currentCount >= mission->conditionsCount) titles.push_back(mission->missionTitle);
  }
  return titles;
}

int EncyclopediaCount(Player& player) {
  int count = 0;
  for (const auto& row : player.Rows<PictorialDataRecord>()) {
    // A row counts only if the evolution table has the same serial at the same evolution level,
    // and the two serials named here never count. One serial held at two listed levels counts once
    // for each row.
    const bool counted =
        row->serial != 10000 && row->serial != 10001 &&
        seq::Any(player.Master<EvolutionCardMstRecord>(), [&](const Shared<EvolutionCardMstRecord>& r) {
          return r->serial == row->serial && r->evolutionLevel == row->evolutionLevel;
        });
    if (counted) ++count;
  }
  return count;
}

PictorialMissionRes AddPictorialMission(Player& player, const PictorialMissionReq&) {
  PictorialMissionRes response;
  response.achievementMissionTitleList = AchieveMissions(player, kPictorialCondition, EncyclopediaCount(player));
  return response;
}

LUMO_ENDPOINT(Endpoints::PictorialMission, AddPictorialMission);

}  // namespace
}  // namespace Lumo::Server
