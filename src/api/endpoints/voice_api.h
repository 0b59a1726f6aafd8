// Server calls for the voice room.
#pragma once

#include "api/callbacks.h"
#include "api/records/voice_records.h"
#include "base/ordered_map.h"

namespace Lumo {

class VoiceApi {
 public:
  using TapCounts = OrderedMap<int, int>;  // by character master id

  static constexpr const char* GetUserVoiceDataListUrl = "/api/voice/get_user_voice_data_list";
  static constexpr const char* VoiceDataUrl = "/api/voice/create_user_voice_data";
  static constexpr const char* GetVoiceRoomCharacterDataListUrl = "/api/voice/get_voice_room_character_data_list";
  static constexpr const char* GetUpdateVoiceRoomCharacterDataUrl = "/api/voice/update_voice_room_character_data";
  static constexpr const char* GetCharacterDressDataUrl = "/api/voice/get_character_dress_data_list";

  static ApiCall GetUserVoiceDataList(const OnSuccess<UserVoiceDataRes>& onSuccess, const OnError& onError = {},
                                      const OnNetworkError& onNetworkError = {});
  static void CreateUserVoiceData(const std::vector<int>& voiceMstIdList, const OnSuccess<VoiceDataRes>& onSuccess,
                                  const OnError& onError = {});
  static void GetVoiceRoomCharacterDataList(const TapCounts& tapCounts,
                                            const OnSuccess<VoiceRoomCharacterDataListRes>& onSuccess,
                                            const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
  static void GetUpdateVoiceRoomCharacterData(const OnSuccess<UpdateVoiceRoomCharacterDataRes>& onSuccess,
                                              const OnError& onError, const OnNetworkError& onNetworkError,
                                              int voiceRoomCharacterMstId, int characterDressMstId);
  static void GetCharacterDressData(const OnSuccess<CharacterDressDataRes>& onSuccess, const OnError& onError,
                                    const OnNetworkError& onNetworkError, int voiceRoomCharacterMstId);
};

}  // namespace Lumo
