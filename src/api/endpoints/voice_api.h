// Server calls for the voice room.
#pragma once

#include "api/callbacks.h"
#include "api/records/voice_records.h"
#include "base/ordered_map.h"

namespace Lumo {

// Static calls. Apart from GetUserVoiceDataList they return nothing, so a request once sent can be
// followed through its handlers alone.
class VoiceApi {
 public:
  using TapCounts = OrderedMap<int, int>;  // by character master id

  static constexpr const char* GetUserVoiceDataListUrl = Endpoints::GetUserVoiceDataList.path;
  static constexpr const char* VoiceDataUrl = Endpoints::VoiceData.path;
  static constexpr const char* GetVoiceRoomCharacterDataListUrl = Endpoints::GetVoiceRoomCharacterDataList.path;
  static constexpr const char* GetUpdateVoiceRoomCharacterDataUrl = Endpoints::GetUpdateVoiceRoomCharacterData.path;
  static constexpr const char* GetCharacterDressDataUrl = Endpoints::GetCharacterDressData.path;

  static ApiCall GetUserVoiceDataList(const OnSuccess<UserVoiceDataRes>& onSuccess, const OnError& onError = {},
                                      const OnNetworkError& onNetworkError = {});
  // Does not update the stored voices; GetUserVoiceDataList is the call that refreshes them.
  static void CreateUserVoiceData(const std::vector<int>& voiceMstIdList, const OnSuccess<VoiceDataRes>& onSuccess,
                                  const OnError& onError = {});
  // The map is read and left unchanged, so clearing counts that have been sent is the caller's
  // task. Clearing them before onSuccess loses them if the request fails.
  static void GetVoiceRoomCharacterDataList(const TapCounts& tapCounts,
                                            const OnSuccess<VoiceRoomCharacterDataListRes>& onSuccess,
                                            const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
  // Both error handlers must be given, since the ids after them have no defaults; pass {} for one
  // that is not needed.
  static void GetUpdateVoiceRoomCharacterData(const OnSuccess<UpdateVoiceRoomCharacterDataRes>& onSuccess,
                                              const OnError& onError, const OnNetworkError& onNetworkError,
                                              int voiceRoomCharacterMstId, int characterDressMstId);
  // The id is a voice room character id, as in GetUpdateVoiceRoomCharacterData, not the character
  // master id that keys TapCounts.
  static void GetCharacterDressData(const OnSuccess<CharacterDressDataRes>& onSuccess, const OnError& onError,
                                    const OnNetworkError& onNetworkError, int voiceRoomCharacterMstId);
};

}  // namespace Lumo
