// Requests and responses for the voice room.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/character_records.h"
#include "data/player/records/mission_records.h"

namespace Lumo {

struct UserVoiceDataReq : AppReqBase {};
LUMO_RECORD(UserVoiceDataReq, AppReqBase);

struct UserVoiceDataRes : AppResBase {
  SharedList<UserVoiceDataRecord> voiceDataList;
  SharedList<UserMissionDataRecord> voiceMissionDataList;
};
LUMO_RECORD(UserVoiceDataRes, AppResBase, voiceDataList, voiceMissionDataList);

struct VoiceDataReq : AppReqBase {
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

struct VoiceRoomCharacterDataListReq : AppReqBase {
  SharedList<TapCountData> tapCountList;
};
LUMO_RECORD(VoiceRoomCharacterDataListReq, AppReqBase, tapCountList);

struct VoiceRoomCharacterDataListRes : AppResBase {
  SharedList<VoiceRoomCharacterDataRecord> voiceRoomCharacterDataList;
  std::vector<std::string> achievementMissionTitleList;
};
LUMO_RECORD(VoiceRoomCharacterDataListRes, AppResBase, voiceRoomCharacterDataList, achievementMissionTitleList);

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

inline constexpr ApiEndpoint<UserVoiceDataReq, UserVoiceDataRes> GetUserVoiceDataList{
    "/api/voice/get_user_voice_data_list"};
inline constexpr ApiEndpoint<VoiceDataReq, VoiceDataRes> VoiceData{"/api/voice/create_user_voice_data"};
inline constexpr ApiEndpoint<VoiceRoomCharacterDataListReq, VoiceRoomCharacterDataListRes>
    GetVoiceRoomCharacterDataList{"/api/voice/get_voice_room_character_data_list"};
inline constexpr ApiEndpoint<UpdateVoiceRoomCharacterDataReq, UpdateVoiceRoomCharacterDataRes>
    GetUpdateVoiceRoomCharacterData{"/api/voice/update_voice_room_character_data"};
inline constexpr ApiEndpoint<CharacterDressDataReq, CharacterDressDataRes> GetCharacterDressData{
    "/api/voice/get_character_dress_data_list"};

}  // namespace Endpoints

}  // namespace Lumo
