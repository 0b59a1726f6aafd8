// Requests and responses for the voice room.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/character_records.h"
#include "data/player/records/mission_records.h"

namespace Lumo {

// Carries the voice room's data: the player's voices, the characters shown there with their
// dresses, and the missions tied to both. Requests refer to voices, characters and dresses by
// integer ids, and responses return player records in lists or singly. TapCountData is the one
// nested entry defined here, and it travels inside a request.
struct UserVoiceDataReq : AppReqBase {};
LUMO_RECORD(UserVoiceDataReq, AppReqBase);

struct UserVoiceDataRes : AppResBase {
  SharedList<UserVoiceDataRecord> voiceDataList;
  SharedList<UserMissionDataRecord> voiceMissionDataList;
};
LUMO_RECORD(UserVoiceDataRes, AppResBase, voiceDataList, voiceMissionDataList);

struct VoiceDataReq : AppReqBase {
  // Several voices can go in one request, but VoiceDataRes answers with a single flag for the
  // whole list.
  std::vector<int> voiceMstIdList;
};
LUMO_RECORD(VoiceDataReq, AppReqBase, voiceMstIdList);

struct VoiceDataRes : AppResBase {
  bool isSuccess = false;
};
LUMO_RECORD(VoiceDataRes, AppResBase, isSuccess);

struct TapCountData {
  int characterMstId = 0;
  int tapCount = 0;
};
LUMO_RECORD(TapCountData, void, characterMstId, tapCount);

// Fetching the character list also delivers the tap counts, so this request isn't purely a read.
// Two taps on character 5 and one on character 8 make two entries, with tapCount 2 and 1.
struct VoiceRoomCharacterDataListReq : AppReqBase {
  SharedList<TapCountData> tapCountList;
};
LUMO_RECORD(VoiceRoomCharacterDataListReq, AppReqBase, tapCountList);

struct VoiceRoomCharacterDataListRes : AppResBase {
  SharedList<VoiceRoomCharacterDataRecord> voiceRoomCharacterDataList;
  // Mission titles come back with the characters, in the same response that follows the tap
  // counts.
  std::vector<std::string> achievementMissionTitleList;
};
LUMO_RECORD(VoiceRoomCharacterDataListRes, AppResBase, voiceRoomCharacterDataList, achievementMissionTitleList);

// Both ids start at 0, so set the character and the dress together.
struct UpdateVoiceRoomCharacterDataReq : AppReqBase {
  int voiceRoomCharacterMstId = 0;
  int characterDressMstId = 0;
};
LUMO_RECORD(UpdateVoiceRoomCharacterDataReq, AppReqBase, voiceRoomCharacterMstId, characterDressMstId);

struct UpdateVoiceRoomCharacterDataRes : AppResBase {
  Shared<VoiceRoomCharacterDataRecord> voiceRoomCharacterData;
};
LUMO_RECORD(UpdateVoiceRoomCharacterDataRes, AppResBase, voiceRoomCharacterData);

struct CharacterDressDataReq : AppReqBase {
  int voiceRoomCharacterMstId = 0;
};
LUMO_RECORD(CharacterDressDataReq, AppReqBase, voiceRoomCharacterMstId);

struct CharacterDressDataRes : AppResBase {
  SharedList<CharacterDressDataRecord> characterDressDataList;
  SharedList<UserMissionDataRecord> dressMissionDataList;
};
LUMO_RECORD(CharacterDressDataRes, AppResBase, characterDressDataList, dressMissionDataList);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/voice_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
