/*
 * Posts the voice requests and mirrors answers in three repositories: voices, voice room
 * characters and dresses. The two list calls replace a repository as a whole, while the calls
 * about one character merge their records into it. Tap counts from the caller are turned into
 * request records by AsList before they are sent.
 */
#include "api/endpoints/voice_api.h"

#include "api/app_msg_pack_data_api.h"
#include "data/player/character_repositories.h"

namespace Lumo {
namespace {

// Makes one record per character, in the order the map gives them. Counts of 2 for character 3 and
// 1 for character 5 become (3, 2) and (5, 1); an empty map gives an empty list.
SharedList<TapCountData> AsList(const VoiceApi::TapCounts& tapCounts) {
  SharedList<TapCountData> list;
  // The braces fill TapCountData by position, so the character id must stay its first field and
  // the count its second; both values are ints and a swap would still compile.
  for (const auto& [characterMstId, count] : tapCounts)
    list.push_back(MakeShared<TapCountData>(TapCountData{characterMstId, count}));
  return list;
}

}  // namespace

ApiCall VoiceApi::GetUserVoiceDataList(const OnSuccess<UserVoiceDataRes>& onSuccess, const OnError& onError,
                                       const OnNetworkError& onNetworkError) {
  const auto hook = [](const UserVoiceDataRes& res) {
    UserVoiceDataModelRepository::Instance()->ReplaceAll(res.voiceDataList);
  };
  return AppMsgPackDataApi::Post(Endpoints::GetUserVoiceDataList, UserVoiceDataReq{}, WithHook(hook, onSuccess),
                                 onError, onNetworkError);
}

void VoiceApi::CreateUserVoiceData(const std::vector<int>& voiceMstIdList, const OnSuccess<VoiceDataRes>& onSuccess,
                                   const OnError& onError) {
  // No hook is joined here, so this call leaves the voice repository as it is.
  AppMsgPackDataApi::Post(Endpoints::VoiceData, VoiceDataReq{.voiceMstIdList = voiceMstIdList}, onSuccess, onError);
}

// One call both reports the taps and fetches the characters. With no taps the request is still
// sent, carrying an empty list.
void VoiceApi::GetVoiceRoomCharacterDataList(const TapCounts& tapCounts,
                                             const OnSuccess<VoiceRoomCharacterDataListRes>& onSuccess,
                                             const OnError& onError, const OnNetworkError& onNetworkError) {
  const auto hook = [](const VoiceRoomCharacterDataListRes& res) {
    VoiceRoomCharacterDataModelRepository::Instance()->ReplaceAll(res.voiceRoomCharacterDataList);
  };
  AppMsgPackDataApi::Post(Endpoints::GetVoiceRoomCharacterDataList,
                          VoiceRoomCharacterDataListReq{.tapCountList = AsList(tapCounts)}, WithHook(hook, onSuccess),
                          onError, onNetworkError);
}

void VoiceApi::GetUpdateVoiceRoomCharacterData(const OnSuccess<UpdateVoiceRoomCharacterDataRes>& onSuccess,
                                               const OnError& onError, const OnNetworkError& onNetworkError,
                                               int voiceRoomCharacterMstId, int characterDressMstId) {
  // A single record comes back, so it is merged; a ReplaceAll here would drop the other
  // characters.
  const auto hook = [](const UpdateVoiceRoomCharacterDataRes& res) {
    VoiceRoomCharacterDataModelRepository::Instance()->InsertOrReplace(res.voiceRoomCharacterData);
  };
  const UpdateVoiceRoomCharacterDataReq request{.voiceRoomCharacterMstId = voiceRoomCharacterMstId,
                                                .characterDressMstId = characterDressMstId};
  AppMsgPackDataApi::Post(Endpoints::GetUpdateVoiceRoomCharacterData, request, WithHook(hook, onSuccess), onError,
                          onNetworkError);
}

void VoiceApi::GetCharacterDressData(const OnSuccess<CharacterDressDataRes>& onSuccess, const OnError& onError,
                                     const OnNetworkError& onNetworkError, int voiceRoomCharacterMstId) {
  // The request names one character, so its dresses are merged and those stored for others stay.
  const auto hook = [](const CharacterDressDataRes& res) {
    CharacterDressDataModelRepository::Instance()->InsertOrReplaceByList(res.characterDressDataList);
  };
  const CharacterDressDataReq request{.voiceRoomCharacterMstId = voiceRoomCharacterMstId};
  AppMsgPackDataApi::Post(Endpoints::GetCharacterDressData, request, WithHook(hook, onSuccess), onError,
                          onNetworkError);
}

}  // namespace Lumo
