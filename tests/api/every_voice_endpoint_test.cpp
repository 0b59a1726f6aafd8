// Every endpoint of the voices and the voice room, called directly.
#include "api/endpoints/voice_api.h"
#include "data/player/character_repositories.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

// The tap counts must go out in the order given, 7 before 3; a container sorted by character id
// would turn them round and change the body.
const Row kRows[] = {
    Hit(
        Endpoints::GetUserVoiceDataList, "{}", [](const auto& done) { VoiceApi::GetUserVoiceDataList(done); },
        R"({"voiceDataList": [{"voiceMstId": 730}]})",
        [] { return Holds<UserVoiceDataModelRepository, &UserVoiceDataRecord::voiceMstId>(730); }),
    Hit(Endpoints::VoiceData, R"({"voiceMstIdList":[51,52]})",
        [](const auto& done) { VoiceApi::CreateUserVoiceData({51, 52}, done); }),
    Hit(
        Endpoints::GetVoiceRoomCharacterDataList,
        R"({"tapCountList":[{"characterMstId":7,"tapCount":5},{"characterMstId":3,"tapCount":2}]})",
        [](const auto& done) { VoiceApi::GetVoiceRoomCharacterDataList({{7, 5}, {3, 2}}, done); },
        R"({"voiceRoomCharacterDataList": [{"voiceRoomCharacterDataId": 731}]})",
        [] {
          // The list answer has to put character data 731 into the repository that the next row's
          // update writes to as well.
          return Holds<VoiceRoomCharacterDataModelRepository, &VoiceRoomCharacterDataRecord::voiceRoomCharacterDataId>(
              731);
        }),
    Hit(
        Endpoints::GetUpdateVoiceRoomCharacterData, R"({"voiceRoomCharacterMstId":7,"characterDressMstId":12})",
        [](const auto& done) { VoiceApi::GetUpdateVoiceRoomCharacterData(done, {}, {}, 7, 12); },
        R"({"voiceRoomCharacterData": {"voiceRoomCharacterDataId": 732}})",
        [] {
          // Here the answer holds one object instead of a list, but it ends up in the same
          // repository. The number 732 shows that the update itself was stored and not just the
          // 731 from before.
          return Holds<VoiceRoomCharacterDataModelRepository, &VoiceRoomCharacterDataRecord::voiceRoomCharacterDataId>(
              732);
        }),
    Hit(
        Endpoints::GetCharacterDressData, R"({"voiceRoomCharacterMstId":7})",
        [](const auto& done) { VoiceApi::GetCharacterDressData(done, {}, {}, 7); },
        R"({"characterDressDataList": [{"characterDressDataId": 733}]})",
        [] { return Holds<CharacterDressDataModelRepository, &CharacterDressDataRecord::characterDressDataId>(733); }),
};

// Plays the voice rows in order; those without an answer test the request alone.
TEST_F(EveryEndpoint, VoiceEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
