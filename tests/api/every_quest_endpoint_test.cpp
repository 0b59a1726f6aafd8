// Every endpoint of the quests and their battles, called directly.
#include "api/endpoints/quest_api.h"
#include "api/endpoints/quest_battle_data_api.h"
#include "data/player/quest_repositories.h"
#include "data/save/temp_data_manager.h"
#include "tests/api/every_endpoint_rows.h"

namespace Lumo::EveryEndpointRows {
namespace {

// Most ids are used by one row, so a check shows which answer stored the record. The row for
// OpenEventQuestProgressData also needs progress 701 from the first row, which means that its
// answer adds to the progress list and does not replace it. GoBattle passes 1007 and then 1 to 6,
// so two swapped arguments would show in the body. GetQuestDebugBattleData is given five numbers,
// but its body has a sixth field, fixedFriendMstId, sent as 0. Battle id 5'000'000'000 needs more
// than 32 bits.
const Row kRows[] = {
    // quest
    Hit(
        Endpoints::QuestProgressData, "{}", [](const auto& done) { QuestApi::GetQuestProgressDataList(done); },
        R"({"questProgressDataList": [{"questSceneMstId": 701}]})", [] { return HasProgress(701); }),
    Hit(
        Endpoints::QuestOpenData, "{}", [](const auto& done) { QuestApi::GetQuestOpenDataList(done); },
        R"({"questOpenDataList": [{"questMstId": 702}]})",
        [] { return Holds<QuestOpenDataModelRepository, &QuestOpenDataRecord::questMstId>(702); }),
    Hit(
        Endpoints::StartTalkOnlyQuest, R"({"questSceneMstId":1003,"partNum":2})",
        [](const auto& done) { QuestApi::StartTalkOnlyQuest(done, {}, 1003, 2); },
        R"({"questProgressDataList": [{"questSceneMstId": 703}], "musicDataList": [{"musicDataId": 703}]})",
        [] { return HasProgress(703) && HasMusic(703); }),
    Hit(
        Endpoints::CreateQuestOpenData, R"({"itemMstId":9,"questMstId":1004})",
        [](const auto& done) { QuestApi::CreateQuestOpenData(done, {}, 9, 1004); },
        R"({"questOpenData": {"questMstId": 704}, "itemData": {"itemDataId": 704}, "questUserLimitData": {"questUserLimitDataId": 704}})",
        [] {
          // This answer carries single objects where the list endpoints carry arrays, and each of
          // the three has to reach its own store: the item, the opened quest and the user's limit
          // for it.
          return HasItem(704) && Holds<QuestOpenDataModelRepository, &QuestOpenDataRecord::questMstId>(704) &&
                 Holds<QuestLimitUserDataModelRepository, &QuestLimitUserDataRecord::questUserLimitDataId>(704);
        }),
    Hit(
        Endpoints::OpenEventQuestProgressData, R"({"itemMstId":9,"questMstId":1005})",
        [](const auto& done) { QuestApi::OpenEventQuestProgressData(done, {}, 9, 1005); },
        R"({"questProgressDataList": [{"questSceneMstId": 705}], "itemData": {"itemDataId": 705}})",
        [] { return HasProgress(705) && HasItem(705) && HasProgress(701); }),
    Hit(Endpoints::QuestFriendData, R"({"questSceneMstId":1006,"partNum":3,"questType":2})",
        [](const auto& done) { QuestApi::GetQuestFriendDataList(done, {}, {}, 1006, 3, 2); }),
    Hit(Endpoints::QuestToBattle,
        R"({"questSceneMstId":1007,"partNum":1,"mainDeckDataId":2,"fixedFriendMstId":3,"friendUserId":4,"friendDeckDataId":5,"questType":6})",
        [](const auto& done) { QuestApi::GoBattle(done, {}, 1007, 1, 2, 3, 4, 5, 6); }),
    Hit(
        Endpoints::GetQuestUserLimitData, "{}", [](const auto& done) { QuestApi::GetQuestUserLimitDataList(done); },
        R"({"questUserLimitDataList": [{"questUserLimitDataId": 709}]})",
        [] { return Holds<QuestLimitUserDataModelRepository, &QuestLimitUserDataRecord::questUserLimitDataId>(709); }),
    Hit(
        Endpoints::InitializeConditionsQuestDeck, R"({"questSceneMstId":1010})",
        [](const auto& done) { QuestApi::InitializeConditionsQuestDeck(done, {}, {}, 1010); },
        R"({"DeckData": {"deckDataId": 710}})", [] { return HasDeck(710); }),
    Hit(Endpoints::SendPotDataStoryWatch, R"({"storyList":[{"storyId":"s_1011","isSkipped":1,"isAlbum":0}]})",
        [](const auto& done) {
          // The story's values become storyId, isSkipped and isAlbum in that order, and both flags
          // are sent as the numbers 1 and 0, not as true and false.
          QuestApi::SendPotDataStoryWatch(done, {}, {}, {MakeShared<StoryData>(StoryData{"s_1011", 1, 0})});
        }),

    // quest battles
    Hit(Endpoints::GetQuestBattleData, R"({"questBattleDataId":5000000000,"questType":2})",
        [](const auto& done) { QuestBattleDataApi::GetQuestBattleData(5'000'000'000, 2, done); }),
    Hit(Endpoints::GetQuestDebugBattleData,
        R"({"questSceneMstId":1012,"partNum":1,"questType":2,"mainDeckDataId":3,"friendUserId":4,"fixedFriendMstId":0})",
        [](const auto& done) { QuestBattleDataApi::GetQuestDebugBattleData(1012, 1, 2, 3, 4, done); }),
    Hit(Endpoints::GetTutorialBattleData, "{}",
        [](const auto& done) { QuestBattleDataApi::GetTutorialBattleData(done); }),
    Hit(
        Endpoints::UpdateQuestBattleStatus,
        R"({"questBattleDataId":5000000000,"status":4,"isDead":true,"deadUnitCount":3})",
        [](const auto& done) {
          // The call passes no isDead, so the request has to work it out: a loss with three dead
          // units gives status 4 and isDead true.
          QuestBattleDataApi::UpdateQuestBattleStatus(5'000'000'000, QuestBattleStatus::ResultLosing, 3, done);
        },
        R"({"userData": {"level": 713}, "cardDataList": [{"cardDataId": 713}], "itemDataList": [{"itemDataId": 713}],
            "questProgressDataList": [{"questSceneMstId": 713}], "deckData": [{"deckDataId": 713}],
            "musicDataList": [{"musicDataId": 713}], "shouldBeOpenReviewPopup": true})",
        [] {
          // One answer updates six stores at once: the user, cards, items, quest progress, decks
          // and music. The review popup flag is no record and lands on TempDataManager, where it
          // stays set for later code to read.
          return HasUserLevel(713) && HasCard(713) && HasItem(713) && HasProgress(713) && HasDeck(713) &&
                 HasMusic(713) && TempDataManager::Instance()->shouldBeOpenReviewPopup;
        }),
    Hit(Endpoints::UpdateQuestBattleStatus, R"({"questBattleDataId":7,"status":3,"isDead":false,"deadUnitCount":0})",
        [](const auto& done) {
          // The counterpart of the row above on the same endpoint: a win without dead units has to
          // give status 3 and isDead false. It has no answer, so only the request is of interest.
          QuestBattleDataApi::UpdateQuestBattleStatus(7, QuestBattleStatus::ResultWinning, 0, done);
        }),
    Hit(Endpoints::CanContinueQuestBattle, R"({"questBattleDataId":714})",
        [](const auto& done) { QuestBattleDataApi::CanContinueQuestBattle(714, done); }),
    Hit(Endpoints::ContinueQuestBattle, R"({"questBattleDataId":715})",
        [](const auto& done) { QuestBattleDataApi::ContinueQuestBattle(715, done); }),
};

// Plays the table in order on the shared fixture; the rows that look for earlier records depend on
// that order.
TEST_F(EveryEndpoint, QuestEndpointsSendTheirRequestsAndStoreTheirAnswers) { Play(kRows); }

}  // namespace
}  // namespace Lumo::EveryEndpointRows
