// Every endpoint of the player, the tutorials and development support, called directly.
#include "api/endpoints/present_api.h"
#include "api/endpoints/support_api.h"
#include "api/endpoints/tutorial_api.h"
#include "api/endpoints/user_api.h"
#include "data/player/user_repositories.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

// Values that are not given are sent as null and not left out: the name update has null for month
// and day, and the birthday update has null for name, with "4" and "1" kept as strings. In the
// support presents the last number says how often the entry is repeated: item 9 with 5 pieces and
// a count of 2 gives two equal entries, and a count of 0 gives an empty list. The Support
// namespace has its own TutorialApi and PresentApi, so the prefix decides which class is called.
const Row kRows[] = {
    // user
    Hit(
        Endpoints::UserData, "{}", [](const auto& done) { UserApi::GetUserData(done); },
        R"({"userData": {"userId": 3, "level": 720}, "tutorialStep": "720"})",
        [] {
          // The answer has the tutorial step beside userData and the user's id inside it. The
          // stored tutorial record must join the two, so one row has to hold both userId 3 and
          // step "720"; the step remains a string. The level from the same answer goes to the
          // user's own record.
          return HasUserLevel(720) &&
                 std::ranges::any_of(TutorialDataRepository::Instance()->allRecordList(),
                                     [](const auto& row) { return row->userId == 3 && row->tutorialStep == "720"; });
        }),
    Hit(
        Endpoints::ItemData, "{}", [](const auto& done) { UserApi::GetItemData(done); },
        R"({"itemData": [{"itemDataId": 721}]})", [] { return HasItem(721) && !HasItem(704); }),
    Hit(
        Endpoints::UseItem, R"({"itemMstId":1022})", [](const auto& done) { UserApi::UseItem(done, {}, 1022); },
        R"({"itemData": {"itemDataId": 722}})", [] { return HasItem(722); }),
    Hit(
        Endpoints::GetLoginBonusDataList, "{}", [](const auto& done) { UserApi::GetLoginBonusDataList(done); },
        R"({"loginBonusDataList": [{"loginBonusMstId": 723}]})",
        [] { return Holds<LoginBonusDataModelRepository, &LoginBonusDataRecord::loginBonusMstId>(723); }),
    Hit(
        Endpoints::AddLoginBonus, "{}", [](const auto& done) { UserApi::AddLoginBonus(done); },
        R"({"loginBonusDataList": [{"loginBonusMstId": 724}], "musicDataList": [{"musicDataId": 724}]})",
        [] {
          // A login bonus can bring music along, so both lists of the answer have to be stored.
          // The bonus goes to the same repository that the list in the previous row fills, and the
          // new number 724 tells it from the 723 stored there.
          return HasMusic(724) && Holds<LoginBonusDataModelRepository, &LoginBonusDataRecord::loginBonusMstId>(724);
        }),
    Hit(Endpoints::UserUpdateName, R"({"name":"灯守","month":null,"day":null})",
        [](const auto& done) { UserApi::UserUpdateName(done, {}, "灯守", std::nullopt, std::nullopt); }),
    Hit(Endpoints::UserUpdateBirth, R"({"name":null,"month":"4","day":"1"})",
        [](const auto& done) { UserApi::UserUpdateBirthDay(done, {}, std::nullopt, "4", "1"); }),
    Hit(Endpoints::UserSymbolDataList, "{}", [](const auto& done) { UserApi::GetUserSymbolDataList(done); }),
    Hit(
        Endpoints::EquipSymbol, R"({"symbolMstId":1025})",
        [](const auto& done) { UserApi::EquipSymbol(done, {}, 1025); }, R"({"userData": {"level": 725}})",
        [] { return HasUserLevel(725); }),
    Hit(
        Endpoints::UserIconDataList, "{}", [](const auto& done) { UserApi::GetUserIconDataList(done); },
        R"({"userIconDataList": [{"userIconDataId": 726}]})",
        [] { return Holds<UserIconDataModelRepository, &UserIconDataRecord::userIconDataId>(726); }),
    Hit(
        Endpoints::EquipIcon, R"({"userIconMstId":1027})", [](const auto& done) { UserApi::EquipIcon(done, {}, 1027); },
        R"({"userData": {"level": 727}})", [] { return HasUserLevel(727); }),

    // tutorials and development support
    Hit(Endpoints::TutorialStep, R"({"step":"105"})",
        [](const auto& done) { TutorialApi::SetTutorialStep(done, {}, "105"); }),
    Hit(Endpoints::TutorialStepFinish, R"({"step":"999","isFinish":1})",
        [](const auto& done) { TutorialApi::SetTutorialStepFinish(done, {}, "999", 1); }),
    Hit(Endpoints::UserTutorialData, "{}", [](const auto& done) { TutorialApi::SetUserTutorialStep(done); }),
    Hit(Endpoints::UserTutorialCompleteData,
        R"({"questClear1_3":1,"questClear1_10":2,"questClear1_20":1,"questClear3_20":2,"gearCardLimitBreak":1,"qvQuest":2})",
        [](const auto& done) { TutorialApi::SetUserTutorialComplete(done, {}, 1, 2, 1, 2, 1, 2); }),
    Hit(Endpoints::TutorialDebugChangeStatus,
        R"({"questClear1_3":2,"questClear1_10":2,"questClear1_20":2,"questClear3_20":2,"gearCardLimitBreak":1})",
        [](const auto& done) { Support::TutorialApi::DebugChangeStatus(done, {}, 2, 2, 2, 2, 1); }),
    Hit(Endpoints::PresentSupportCard, R"({"presentList":[{"cardMstId":30001,"num":1}]})",
        [](const auto& done) { Support::PresentApi::GetPresentSupportCardDataList(done, {}, 30001, 1, 1); }),
    Hit(Endpoints::PresentSupportItem, R"({"presentList":[{"itemMstId":9,"num":5},{"itemMstId":9,"num":5}]})",
        [](const auto& done) { Support::PresentApi::GetPresentSupportItemDataList(done, {}, 9, 5, 2); }),
    Hit(Endpoints::PresentSupportMoney, R"({"presentList":[{"virtualMoney":1000,"num":1}]})",
        [](const auto& done) { Support::PresentApi::GetPresentSupportMoneyDataList(done, {}, 1000, 1, 1); }),
    Hit(Endpoints::PresentSupportFriendPt, R"({"presentList":[]})",
        [](const auto& done) { Support::PresentApi::GetPresentSupportFriendPtDataList(done, {}, 50, 1, 0); }),
};

// The checks read stores that outlive a single row, so the numbers differ from row to row: level
// 720 comes from the user data, 725 from equipping a symbol and 727 from equipping an icon. With
// one level for all three, a later check would pass even if its own answer had been ignored.
TEST_F(EveryEndpoint, UserEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
