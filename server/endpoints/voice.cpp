// The character room: the voices heard, the taps on characters and the costume each one wears.
#include <algorithm>

#include "api/records/voice_records.h"
#include "data/master/records/mission.h"
#include "data/master/records/voice.h"
#include "server/frame/endpoint.h"
#include "server/player/missions.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

// Asking twice for a voice gives it once.
VoiceDataRes CreateVoices(Player& player, const VoiceDataReq& request) {
  for (const int voiceMstId : request.voiceMstIdList) {
    Require(FindMaster(player, &VoiceMstRecord::voiceMstId, voiceMstId));
    const auto voice = FindOrAdd(player, &UserVoiceDataRecord::voiceMstId, voiceMstId);
    if (voice->createdTime == DateTime()) voice->createdTime = player.Now();
  }
  return {.isSuccess = true};
}
LUMO_ENDPOINT(Endpoints::VoiceData, CreateVoices);

// The voices owned, and the progress of every mission that unlocks a voice of the room.
UserVoiceDataRes ListVoices(Player& player, const UserVoiceDataReq&) {
  UserVoiceDataRes res{.voiceDataList = player.Rows<UserVoiceDataRecord>()};
  std::vector<int> missions;
  for (const auto& voice : player.Master<CharacterVoiceMstRecord>()) {
    if (voice->missionMstId > 0 && !seq::Contains(missions, voice->missionMstId))
      missions.push_back(voice->missionMstId);
  }
  for (const int missionMstId : missions) res.voiceMissionDataList.push_back(MissionProgress(player, missionMstId));
  return res;
}
LUMO_ENDPOINT(Endpoints::GetUserVoiceDataList, ListVoices);

// Adds a character's taps to the missions that count them, and gives the titles of those now achieved.
std::vector<std::string> CountTaps(Player& player, const TapCountData& taps) {
  if (taps.tapCount < 0) throw Refusal("タップ数が正しくありません。");
  std::vector<std::string> titles;
  for (const auto& mission : player.Master<MissionMstRecord>()) {
    if (mission->conditionType != "VOICE_ROOM_TAP" || mission->target1 != taps.characterMstId) continue;
    const auto progress = MissionProgress(player, mission->missionMstId);
    if (progress->currentCount >= mission->conditionsCount) continue;
    progress->currentCount = std::min(progress->currentCount + taps.tapCount, mission->conditionsCount);
    if (progress->currentCount >= mission->conditionsCount) titles.push_back(mission->missionTitle);
  }
  return titles;
}

// Every character of the room has a row, wearing its own costume until another is chosen.
VoiceRoomCharacterDataListRes ListRoomCharacters(Player& player, const VoiceRoomCharacterDataListReq& request) {
  VoiceRoomCharacterDataListRes res;
  for (const auto& taps : request.tapCountList) seq::Append(res.achievementMissionTitleList, CountTaps(player, *taps));
  for (const auto& character : player.Master<VoiceRoomCharacterMstRecord>()) {
    const auto row =
        FindOrAdd(player, &VoiceRoomCharacterDataRecord::voiceRoomCharacterMstId, character->voiceRoomCharacterMstId);
    if (row->voiceRoomCharacterDataId == 0) {
      row->voiceRoomCharacterDataId = player.NextId();
      row->wearCharacterDressMstId = character->characterDressMstId;
      row->createdTime = player.Now();
    }
    res.voiceRoomCharacterDataList.push_back(row);
  }
  return res;
}
LUMO_ENDPOINT(Endpoints::GetVoiceRoomCharacterDataList, ListRoomCharacters);

}  // namespace
}  // namespace Lumo::Server
