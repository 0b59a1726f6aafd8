// Check-in missions. The server alone judges whether a position is near enough.
#include <cmath>
#include <numbers>

#include "api/records/location_mission_records.h"
#include "base/format.h"
#include "base/strings.h"
#include "data/master/records/event.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {

namespace {

// On a sphere, and flat over the short way that matters.
double MetresBetween(double latitude, double longitude, const CheckInSpotRecord& spot) {
  // The differences are taken in degrees, and the longitude is shrunk by the cosine of the spot's
  // latitude because meridians draw together away from the equator. The factor in front turns
  // degrees into metres: 0.001 degrees of latitude is about 111 m anywhere, while 0.001 degrees of
  // longitude at latitude 60 is about 56 m.
  constexpr double kRadian = std::numbers::pi / 180, kEarthRadius = 6'371'000;
  return kEarthRadius * kRadian *
         std::hypot(latitude - spot.latitude, (longitude - spot.longitude) * std::cos(spot.latitude * kRadian));
}

// Listing and checking in both come through here, so a check-in works even if the list was never
// asked for. What the tables define is written again on each call, so an existing row follows a
// changed table, while count, status and receivedTime are left alone because they hold the
// player's progress.
Shared<LocationMissionData> MissionAt(Player& player, const CheckInSpotRecord& spot) {
  const auto mission = FindOrAdd(player, &LocationMissionData::locationMissionMstId, spot.checkInSpotId);
  const auto schedule = Require(
      FindMaster(player, &LocationEventScheduleMstRecord::locationEventScheduleMstId, spot.locationEventScheduleMstId));
  // The id is given once and then kept: the client sends it back to Collect, which finds the row
  // by it.
  if (mission->locationMissionDataId.empty()) mission->locationMissionDataId = ToText(player.NextId());
  mission->locationEventScheduleMstId = spot.locationEventScheduleMstId;
  mission->startTime = schedule->startTime;
  mission->closeTime = schedule->closeTime;
  mission->missionTitle = spot.missionTitle;
  mission->presentType = spot.presentType;
  mission->objectId = spot.objectId;
  mission->num = spot.num;
  mission->totalCount = mission->valid = 1;
  return mission;
}

// A row whose reward is still waiting is told by its year alone: any receivedTime up to the end of
// 2000 counts as not received.
bool IsReceived(const LocationMissionData& mission) { return mission.receivedTime.Year() > 2000; }

LocationMissionDataRes ListMissions(Player& player, const LocationMissionListReq&) {
  // Every spot in the table gets its row here, before the received ones are filtered out. Missions
  // outside their period stay in the list, as do those checked in but not yet collected.
  const auto missions =
      seq::Select(player.Master<CheckInSpotRecord>(), [&](const auto& spot) { return MissionAt(player, *spot); });
  return {.locationMissionDataList = seq::Where(missions, [](const auto& mission) { return !IsReceived(*mission); })};
}
LUMO_ENDPOINT(Endpoints::LocationMissionList, ListMissions);

LocationMissionCheckInRes CheckIn(Player& player, const LocationMissionCheckInReq& request) {
  // Both texts are parsed before the loop, so an unreadable coordinate is refused before any row
  // is added or changed.
  const auto latitude = str::TryParseDouble(request.latitude), longitude = str::TryParseDouble(request.longitude);
  if (!latitude || !longitude) throw Refusal("位置情報が正しくありません。");
  LocationMissionCheckInRes response;
  for (const auto& spot : player.Master<CheckInSpotRecord>()) {
    const auto mission = MissionAt(player, *spot);
    // The start counts as open and the close does not: with a close at 12:00:00, a check-in at
    // exactly that moment is too late. The status test keeps a second check-in at the same spot
    // from being answered again.
    const bool isOpen = mission->status == 0 && mission->startTime <= player.Now() && player.Now() < mission->closeTime;
    const bool isNear = MetresBetween(*latitude, *longitude, *spot) <= spot->distance;
    if (!isOpen || !isNear) continue;
    // Status 1 is what Collect asks for before it grants the reward.
    mission->count = mission->status = 1;
    // One position can achieve several spots whose circles overlap. When none is open and near,
    // the lists stay empty and nothing is refused.
    response.checkInLocationMissionDataList.push_back(mission);
    response.achievementLocationMissionTitleList.push_back(mission->missionTitle);
  }
  return response;
}
LUMO_ENDPOINT(Endpoints::LocationMissionCheckIn, CheckIn);

// With a card that does not fit, nothing at all is granted.
LocationMissionRewardRes Collect(Player& player, const LocationMissionRewardReq& request) {
  const auto missions = seq::Select(request.locationMissionDataIdList, [&](const std::string& id) {
    return Require(FindOwn(player, &LocationMissionData::locationMissionDataId, id));
  });
  // Only cards take up slots, so other rewards add 0. Two missions of 2 cards and 1 card beside an
  // item reward need 3 slots; with 2 free, the answer is isCardOver and no mission is marked as
  // received.
  const int cards =
      seq::Sum(missions, [](const auto& mission) { return mission->presentType == "card" ? mission->num : 0; });
  if (cards > 0 && cards > FreeCardSlots(player)) return {.isCardOver = true};

  ObtainedStuffs obtained;
  for (const auto& mission : missions) {
    if (mission->status == 0 || IsReceived(*mission)) throw Refusal("受け取れる報酬がありません。");
    // Marked before the next mission is looked at, so an id that is repeated in one request is
    // refused at its second turn.
    mission->receivedTime = player.Now();
    Grant(player, {mission->presentType, mission->objectId, mission->num, "チェックイン報酬"}, obtained);
  }
  // The requested ids can be echoed as they are, since the loop ends normally only when each of
  // them was granted.
  return {.receivedMissionDataIdList = request.locationMissionDataIdList,
          .cardDataList = obtained.cardDataList,
          .itemDataList = obtained.itemDataList,
          .presentDataList = obtained.presentDataList,
          .musicDataList = obtained.musicDataList,
          .questProgressDataList = obtained.questProgressDataList,
          .userData = obtained.userData};
}
LUMO_ENDPOINT(Endpoints::LocationMissionReward, Collect);

}  // namespace

}  // namespace Lumo::Server
