// Every endpoint of follows, music, the encyclopedia, promotions, location missions and events, called directly.
#include "api/endpoints/event_api.h"
#include "api/endpoints/friend_api.h"
#include "api/endpoints/location_mission_api.h"
#include "api/endpoints/music_api.h"
#include "api/endpoints/pictorial_api.h"
#include "api/endpoints/promotion_api.h"
#include "data/player/pictorial_repositories.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

const Row kRows[] = {
    // follows
    Hit(Endpoints::FriendFollow, "{}", [](const auto& done) { FriendApi::GetFollowList(done); }),
    Hit(Endpoints::FriendFollower, "{}", [](const auto& done) { FriendApi::GetFollowerList(done); }),
    Hit(Endpoints::PlayerSearch, R"({"playerId":100001001})",
        [](const auto& done) { FriendApi::GetPlayerList(done, {}, 100'001'001); }),
    Hit(Endpoints::RequestFriend, R"({"friendUserId":900004})",
        [](const auto& done) { FriendApi::RequestFriend(done, {}, 900004); }),
    Hit(Endpoints::RemoveFollow, R"({"friendUserId":900004})",
        [](const auto& done) { FriendApi::RemoveFollow(done, {}, 900004); }),
    Hit(Endpoints::RemoveFollower, R"({"friendUserId":900005})",
        [](const auto& done) { FriendApi::RemoveFollower(done, {}, 900005); }),
    Hit(Endpoints::RequestFavorite, R"({"friendUserId":900004})",
        [](const auto& done) { FriendApi::RequestFavorite(done, {}, 900004); }),
    Hit(Endpoints::RemoveFavorite, R"({"friendUserId":900004})",
        [](const auto& done) { FriendApi::RemoveFavorite(done, {}, 900004); }),

    // music, the encyclopedia and promotions
    Hit(
        Endpoints::MusicData, "{}", [](const auto& done) { MusicApi::GetMusicData(done); },
        R"({"musicData": [{"musicDataId": 830}]})", [] { return HasMusic(830) && !HasMusic(703); }),
    Hit(
        Endpoints::MusicEnhance, R"({"musicDataId":830,"times":2})",
        [](const auto& done) { MusicApi::MusicEnhance(830, 2, done); },
        R"({"contentList": [{"UserData": {"level": 831}, "MusicData": {"musicDataId": 831}}]})",
        [] { return HasUserLevel(831) && HasMusic(831); }),
    Hit(
        Endpoints::MusicForceDl, R"({"musicMstIdList":[91,92]})",
        [](const auto& done) { MusicApi::GetForceDl({91, 92}, done); }, R"({"musicData": [{"musicDataId": 832}]})",
        [] { return HasMusic(832) && HasMusic(830); }),
    Hit(
        Endpoints::PictorialData, "{}", [](const auto& done) { PictorialApi::GetPictorialData(done); },
        R"({"pictorialData": [{"serial": 833}]})",
        [] { return Holds<PictorialDataModelRepository, &PictorialDataRecord::serial>(833); }),
    Hit(Endpoints::PictorialMission, "{}", [](const auto& done) { PictorialApi::AddPictorialMission(done); }),
    Hit(Endpoints::GetPromotionMst, "{}", [](const auto& done) { PromotionApi::GetPromotionMstList(done); }),
    Hit(Endpoints::GetTopPromotionMst, "{}", [](const auto& done) { PromotionApi::GetTopPromotionMst(done); }),

    // location and migration missions, events
    Hit(Endpoints::LocationMissionList, "{}",
        [](const auto& done) { LocationMissionApi::GetLocationMissionDataList(done); }),
    Hit(Endpoints::LocationMissionCheckIn, R"({"latitude":"35.6812","longitude":"139.7671","accuracy":"20"})",
        [](const auto& done) { LocationMissionApi::CheckInLocationMission(done, {}, "35.6812", "139.7671", "20"); }),
    Hit(Endpoints::LocationMissionReward, R"({"locationMissionDataIdList":["12","3"]})",
        [](const auto& done) { LocationMissionApi::GetLocationMissionReward(done, {}, {12, 3}); }),
    Hit(Endpoints::MigrationMissionData, "{}",
        [](const auto& done) { MigrationMissionApi::GetMigrationMissionDataList(done); }),
    Hit(Endpoints::EventTopData, R"({"missionMstIdList":[31,32],"itemMstIdList":[9],"eventItemMstId":9})",
        [](const auto& done) { EventApi::GetEventMenuDataList(done, {}, {}, {31, 32}, {9}, 9); }),
    Hit(Endpoints::SendPotDataWatch, R"({"questAlbumMstId":17})",
        [](const auto& done) { EventCGApi::SendPotDataWatch(17, done); }),
};

TEST_F(EveryEndpoint, FollowEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
