// Every endpoint of missions, presents and the home screen, called directly. The voices' are in
// every_voice_endpoint_test.cpp.
#include "api/endpoints/home_api.h"
#include "api/endpoints/misc_api.h"
#include "api/endpoints/mission_api.h"
#include "api/endpoints/present_api.h"
#include "api/endpoints/resource_manifest_api.h"
#include "api/endpoints/support_api.h"
#include "data/player/home_repositories.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

// Each row names an endpoint, the JSON body that its call has to send and the call itself, which
// gets the completion callback as done. A row may add an answer to play back and a check that the
// answer reached its store; without them the request is what counts. Arguments show up under fixed
// fields: page 1 with "asc" becomes {"page":1,"order":{"presentDataId":"asc"}}, while both history
// lists sort by receivedTime instead. The id 5'000'000'001 does not fit in 32 bits, so a narrowing
// anywhere on its way would change the body. An empty request is "{}", except for
// GetCardProtectionConfig, which sends "null".
const Row kRows[] = {
    // missions
    Hit(Endpoints::MissionData, R"({"category":2,"type":1})",
        [](const auto& done) { MissionApi::GetMissionDataList(done, {}, 2, 1); }),
    Hit(Endpoints::MissionReceive, R"({"userMissionDataId":[5000000001,2]})",
        [](const auto& done) { MissionApi::GetMissionReceiveDataList(done, {}, {5'000'000'001, 2}); }),
    Hit(Endpoints::GetUserMissionDataByMissionMstIdList, R"({"missionMstIdList":[31,32],"itemMstIdList":[9]})",
        [](const auto& done) { MissionApi::GetMissionDataByMstIdList(done, {}, {}, {31, 32}, {9}); }),
    Hit(Endpoints::MissionCountUpGuildVisit, "{}", [](const auto& done) { MissionApi::CountUpGuildVisit(done); }),

    // presents
    Hit(Endpoints::PresentData, R"({"page":1,"order":{"presentDataId":"asc"}})",
        [](const auto& done) { PresentApi::GetPresentDataList(done, {}, 1, "asc"); }),
    Hit(Endpoints::PresentReceive, R"({"presentDataId":[41,42]})",
        [](const auto& done) { PresentApi::GetPresentReceiveDataList(done, {}, {41, 42}); }),
    Hit(Endpoints::HistoryData, R"({"page":2,"order":{"receivedTime":"desc"}})",
        [](const auto& done) { PresentApi::GetHistoryDataList(done, {}, 2, "desc"); }),
    Hit(Endpoints::GachaPresentData, R"({"page":3,"order":{"presentDataId":"desc"}})",
        [](const auto& done) { PresentApi::GetGachaPresentDataList(done, {}, 3, "desc"); }),
    Hit(Endpoints::GachaPresentReceive, R"({"presentDataId":[43]})",
        [](const auto& done) { PresentApi::GetGachaPresentReceiveDataList(done, {}, {43}); }),
    Hit(Endpoints::GachaHistoryData, R"({"page":1,"order":{"receivedTime":"asc"}})",
        [](const auto& done) { PresentApi::GetGachaHistoryDataList(done, {}, 1, "asc"); }),

    // home and the small families
    Hit(
        Endpoints::HomeData, "{}", [](const auto& done) { HomeApi::GetHomeDataList(done); },
        R"({"BeginnerBoost": {"beginnerBoostMaxLevel": 734, "expRateUp": 2}, "Shop": {"isPickupPack": true}})",
        [] { return BeginnerBoostRepository::Instance()->GetData()->beginnerBoostMaxLevel == 734; }),
    Hit(Endpoints::ReviewSendMessage, R"({"message":"楽しい"})",
        [](const auto& done) { ReviewApi::SendMessage("楽しい", done); }),
    Hit(Endpoints::MissionCountUpTwitter, "{}", [](const auto& done) { SnsApi::MissionCountUp(done); }),
    Hit(Endpoints::GetCardProtectionConfig, "null", [](const auto& done) { OptionApi::GetCardProtectionConfig(done); }),
    Hit(Endpoints::SetCardProtectionConfig,
        R"({"gearCard":[{"rarity":5,"isProtected":true}],"supportCard":[],"materialCard":{"isProtected":false}})",
        [](const auto& done) {
          // supportCard is left unset here, yet the expected body holds "supportCard":[], so an
          // empty list has to be written out and not dropped.
          CardProtectionConfigReq settings;
          // The values are taken in the order of the fields: {5, true} has to become
          // {"rarity":5,"isProtected":true} inside the gearCard array.
          settings.gearCard = {MakeShared<CardProtecteionData>(CardProtecteionData{5, true})};
          // Unlike the two card lists, materialCard is one object without a rarity, sent as
          // {"isProtected":false}.
          settings.materialCard = MakeShared<MaterialProtectionData>(MaterialProtectionData{false});
          OptionApi::SetCardProtectionConfig(settings, done);
        }),
    Hit(Endpoints::GetJasracData, "{}", [](const auto& done) { TopApi::GetJasracData(done); }),
    Hit(Endpoints::ResourceManifest, "{}", [](const auto& done) { ResourceManifestApi::GetResourceManifest(done); }),

};

// HomeData is the one row here with an answer: 734 must arrive in the BeginnerBoostRepository
// singleton, so that check reads global state and not a returned value.
TEST_F(EveryEndpoint, HomeEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
