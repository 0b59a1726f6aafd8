// The character room: the voices heard, the taps on characters and the costume each one wears.
#include <algorithm>

#include "api/records/voice_records.h"
#include "data/master/records/character.h"
#include "data/master/records/mission.h"
#include "data/master/records/voice.h"
#include "data/master/records/voice_condition.h"
#include "data/player/records/card_records.h"
#include "data/player/records/pictorial_records.h"
#include "data/player/records/user_records.h"
#include "server/frame/endpoint.h"
#include "server/frame/numbers.h"
#include "server/player/inventory.h"
#include "server/player/missions.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

constexpr int kMissionReceived = 1;
// Taps that a player can make on the room's characters: a few at once, and some more for each second since the last
// count.
constexpr int64_t kTapsAtOnce = 30;
constexpr int64_t kTapsPerSecond = 10;

// When the taps were counted last.
struct TapCount {
  DateTime countedTime;
};
LUMO_RECORD(TapCount, void, countedTime);
LUMO_RECORD_TYPE(TapCount);

VoiceProgress ProgressOf(Player& player, const CharacterVoiceMstRecord& row) {
  const auto mission = FindOwn(player, &UserMissionDataRecord::missionMstId, row.missionMstId);
  const auto bond = FindOwn(player, &PictorialExpertDataRecord::serial, row.serial);
  return {.isMissionReceived = mission && mission->status == kMissionReceived,
          .bondLevel = bond ? bond->expertLevel : 0};
}

// A voice of the room is unlocked only when its condition holds; one that the room does not list is heard anywhere.
void RequireUnlockable(Player& player, int voiceMstId) {
  Require(FindMaster(player, &VoiceMstRecord::voiceMstId, voiceMstId));
  const auto rows = FindAll(player.Master<CharacterVoiceMstRecord>(), &CharacterVoiceMstRecord::voiceMstId, voiceMstId);
  if (rows.empty() || FindOwn(player, &UserVoiceDataRecord::voiceMstId, voiceMstId)) return;
  if (!seq::Any(rows, [&](const auto& row) { return IsConditionMet(*row, ProgressOf(player, *row)); }))
    throw Refusal("このボイスはまだ開放されていません。");
}

// Asking twice for a voice gives it once. The client asks only once it has heard one: asking for none is refused.
VoiceDataRes CreateVoices(Player& player, const VoiceDataReq& request) {
  if (request.voiceMstIdList.empty()) throw Refusal("ボイスが指定されていません。");
  RequireNoMoreThan(request.voiceMstIdList.size(), player.Master<VoiceMstRecord>().size());
  for (const int voiceMstId : request.voiceMstIdList) {
    RequireUnlockable(player, voiceMstId);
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

// No more taps than a player could make since the last count, which for the first is the account's start.
void RequirePossibleTaps(Player& player, const SharedList<TapCountData>& taps) {
  int64_t total = 0;
  for (const auto& count : taps) {
    if (count->tapCount < 0) throw Refusal("タップ数が正しくありません。");
    if (!FindMaster(player, &CharacterMstRecord::characterMstId, count->characterMstId))
      throw Refusal("キャラクターが見つかりません。");
    total += count->tapCount;
  }
  const auto counted = player.One<TapCount>();
  const DateTime since =
      counted->countedTime == DateTime() ? player.One<UserDataRecord>()->createdTime : counted->countedTime;
  const int64_t seconds = std::max<int64_t>(0, (player.Now() - since).ticks / TimeSpan::kTicksPerSecond);
  if (total > kTapsAtOnce + kTapsPerSecond * std::min<int64_t>(seconds, INT32_MAX))
    throw Refusal("タップ数が正しくありません。");
  counted->countedTime = player.Now();
}

// Adds a character's taps to the missions that count them, and gives the titles of those now achieved.
std::vector<std::string> CountTaps(Player& player, const TapCountData& taps) {
  std::vector<std::string> titles;
  for (const auto& mission : player.Master<MissionMstRecord>()) {
    if (mission->conditionType != "VOICE_ROOM_TAP" || mission->target1 != taps.characterMstId) continue;
    const auto progress = MissionProgress(player, mission->missionMstId);
    if (progress->currentCount >= mission->conditionsCount) continue;
    progress->currentCount =
        static_cast<int>(std::min<int64_t>(int64_t{progress->currentCount} + taps.tapCount, mission->conditionsCount));
    if (progress->currentCount >= mission->conditionsCount) titles.push_back(mission->missionTitle);
  }
  return titles;
}

// Every character of the room has a row, wearing its own costume until another is chosen.
VoiceRoomCharacterDataListRes ListRoomCharacters(Player& player, const VoiceRoomCharacterDataListReq& request) {
  RequireNoMoreThan(request.tapCountList.size(), player.Master<CharacterMstRecord>().size());
  VoiceRoomCharacterDataListRes res;
  RequirePossibleTaps(player, request.tapCountList);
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

Shared<CharacterDressDataRecord> OwnedDress(Player& player, int characterDressMstId) {
  return FindOwn(player, &CharacterDressDataRecord::characterDressMstId, characterDressMstId);
}

// The costumes that a card unlocks come with the card.
void GrantCardDresses(Player& player, int voiceRoomCharacterMstId) {
  for (const auto& dress : player.Master<CharacterDressMstRecord>()) {
    if (dress->voiceRoomCharacterMstId != voiceRoomCharacterMstId || dress->conditionType != "zederir") continue;
    if (OwnedDress(player, dress->characterDressMstId)) continue;
    if (!FindOwn(player, &CardDataRecord::cardMstId, dress->conditionId)) continue;
    ObtainedStuffs obtained;
    Grant(player, {"dress", dress->characterDressMstId, 1}, obtained);
  }
}

// The character's costumes owned, and the progress of the missions that give its others.
CharacterDressDataRes ListDresses(Player& player, const CharacterDressDataReq& request) {
  Require(FindMaster(player, &VoiceRoomCharacterMstRecord::voiceRoomCharacterMstId, request.voiceRoomCharacterMstId));
  GrantCardDresses(player, request.voiceRoomCharacterMstId);
  CharacterDressDataRes res;
  for (const auto& dress : player.Master<CharacterDressMstRecord>()) {
    if (dress->voiceRoomCharacterMstId != request.voiceRoomCharacterMstId) continue;
    if (const auto owned = OwnedDress(player, dress->characterDressMstId)) res.characterDressDataList.push_back(owned);
    if (dress->conditionType == "mission")
      res.dressMissionDataList.push_back(MissionProgress(player, dress->conditionId));
  }
  return res;
}
LUMO_ENDPOINT(Endpoints::GetCharacterDressData, ListDresses);

// Only the character's own costumes, and only those it may wear.
UpdateVoiceRoomCharacterDataRes WearDress(Player& player, const UpdateVoiceRoomCharacterDataReq& request) {
  const auto dress =
      Require(FindMaster(player, &CharacterDressMstRecord::characterDressMstId, request.characterDressMstId));
  if (dress->voiceRoomCharacterMstId != request.voiceRoomCharacterMstId)
    throw Refusal("このキャラクターの衣装ではありません。");
  const bool isFree = dress->conditionType == "default" && dress->conditionId == 0;
  if (!isFree && !OwnedDress(player, dress->characterDressMstId)) throw Refusal("この衣装はまだ着られません。");
  const auto row =
      Require(FindOwn(player, &VoiceRoomCharacterDataRecord::voiceRoomCharacterMstId, request.voiceRoomCharacterMstId));
  row->wearCharacterDressMstId = dress->characterDressMstId;
  row->updatedTime = player.Now();
  return {.voiceRoomCharacterData = row};
}
LUMO_ENDPOINT(Endpoints::GetUpdateVoiceRoomCharacterData, WearDress);

}  // namespace
}  // namespace Lumo::Server
