// Every endpoint, called directly: the path and request that it sends, and what its hook stores of a prepared answer.
#include "api/endpoints/card_api.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/deck_api.h"
#include "api/endpoints/event_api.h"
#include "api/endpoints/formation_api.h"
#include "api/endpoints/friend_api.h"
#include "api/endpoints/gacha_api.h"
#include "api/endpoints/home_api.h"
#include "api/endpoints/limited_arena_api.h"
#include "api/endpoints/location_mission_api.h"
#include "api/endpoints/misc_api.h"
#include "api/endpoints/mission_api.h"
#include "api/endpoints/music_api.h"
#include "api/endpoints/pictorial_api.h"
#include "api/endpoints/present_api.h"
#include "api/endpoints/promotion_api.h"
#include "api/endpoints/pvp_api.h"
#include "api/endpoints/quest_api.h"
#include "api/endpoints/quest_battle_data_api.h"
#include "api/endpoints/raid_api.h"
#include "api/endpoints/resource_manifest_api.h"
#include "api/endpoints/shop_api.h"
#include "api/endpoints/stock_api.h"
#include "api/endpoints/support_api.h"
#include "api/endpoints/treasure_box_api.h"
#include "api/endpoints/tutorial_api.h"
#include "api/endpoints/user_api.h"
#include "api/endpoints/voice_api.h"
#include "api/endpoints/world_boss_api.h"
#include "core/save/player_mng.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/arena_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/character_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/home_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/quest_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "engine/scene/scene_object.h"
#include "tests/support/served_client.h"

namespace Lumo {
namespace {

// True when the store holds a row whose `field` is `value`.
template <class Repository, auto field>
bool Holds(int64_t value) {
  // Compares one field of the stored records until one matches, so an empty store gives false. The
  // records are held through pointers, hence the dereference before the member pointer is applied.
  // The cast widens narrower fields to 64 bits, so one template serves ids of different widths and
  // a large id is not cut down before it is compared.
  return std::ranges::any_of(Repository::Instance()->allRecordList(),
                             [&](const auto& row) { return static_cast<int64_t>((*row).*field) == value; });
}
// Asks the store of cards in hand, not the reserve box. Rows use it both ways: the CardData row
// expects card 740 to be present, and the CardSell row after it expects the same card to be gone.
bool HasCard(int64_t id) { return Holds<CardDataModelRepository, &CardDataRecord::cardDataId>(id); }
// Reads the same field name as HasCard but from the reserve box's store. Using both tells a move
// from a copy: after CardToStock, card 741 must be found here and must no longer be found by
// HasCard.
bool HasStockCard(int64_t id) { return Holds<CardStockDataModelRepository, &CardStockDataRecord::cardDataId>(id); }
// Uses the level as a marker where other checks use an id. Each answer that sets a level has its
// own number, such as 725 for EquipSymbol and 727 for EquipIcon, so a level left by an earlier row
// cannot satisfy a later check.
bool HasUserLevel(int level) { return Holds<UserDataModelRepository, &UserDataRecord::level>(level); }
// Looks for itemDataId, which is not the itemMstId that requests carry. The UseItem row sends
// itemMstId 1022 and then looks for itemDataId 722, so it passes on what the answer brought and
// not on what was asked.
bool HasItem(int64_t id) { return Holds<ItemDataModelRepository, &ItemDataRecord::itemDataId>(id); }
// Music arrives in answers of several families, quests, login bonuses and the shop among them, and
// all of it is looked for in this one store. The MusicData row later expects the 703 left by a
// quest row to be gone, since that answer is the full list.
bool HasMusic(int id) { return Holds<MusicDataModelRepository, &MusicDataRecord::musicDataId>(id); }
// The rows expect two kinds of update here. The DeckData answer adds deck 760 beside the quest
// deck 708, while the ReleaseDeck answer brings deck 763 and must drop 760.
bool HasDeck(int id) { return Holds<DeckDataModelRepository, &DeckDataRecord::deckDataId>(id); }
// Ex decks have a store apart from HasDeck's, so an answer may use one number for both, as
// PvpEditDeck does with 782, and each half of its check still proves a separate insertion.
bool HasExDeck(int id) { return Holds<ExUserDeckDataModelRepository, &ExUserDeckDataRecord::exDeckDataId>(id); }
// Tells stored merge results from skipped ones. The FormationEnhance answer lists formation 765
// with isSuccess and 766 without it; the row expects 765 to be found here and 766 not to be.
bool HasFormation(int id) {
  return Holds<UserFormationDataModelRepository, &UserFormationDataRecord::userFormationDataId>(id);
}
// Matches progress by the scene's id, as the answers give no other id for it. The
// OpenEventQuestProgressData row looks for 701 again beside the new 705, which shows that its
// answer adds to the progress and does not replace it.
bool HasProgress(int sceneId) {
  return Holds<QuestProgressDataModelRepository, &QuestProgressDataRecord::questSceneMstId>(sceneId);
}
// Separates adding from replacing for the support cards of the world boss decks. Card 820 must
// still be here after the edit that brings 821, and must be gone after SupportDeckDataList answers
// with 822 alone.
bool HasSupportCard(int id) {
  return Holds<WorldBossSupportDeckCardDataModelRepository,
               &WorldBossSupportDeckCardDataRecord::worldBossSupportDeckCardDataId>(id);
}

// Gives the table a served client whose stores already hold what the calls rely on. There is one
// test on this fixture, so its set-up runs once and the rows share the stores; a row moved
// elsewhere in the table may lose the data that its check needs.
class EveryEndpoint : public ServedClient {
 public:
  void SetUp() override {
    // The base set-up goes first, so that the scene objects and the cup below are added on top of
    // it and the server is there before a row prepares an answer on it.
    ServedClient::SetUp();
    // Neither the object nor the component is kept in a variable. They only have to exist before
    // the first row is played, as does the inventory on the next line.
    SceneObject::Create("PlayerMng")->AddComponent<PlayerMng>();
    SceneObject::Create("Inventory")->AddComponent<UserInventoryManager>();
    // A cup's deck locks its cards until the cup closes, so the cup must be known.
    ChallengeCupMstRecord cup;
    // The same id as in the challenge cup rows, among them the one that edits a deck. Cup 3 is not
    // inserted, and the row that asks for its deck expects the path of
    // ChallengeCupMainDeckForEdit, while cup 2 expects ChallengeCupMainDeck.
    cup.challengeCupMstId = 2;
    // Counted from the current time, so the cup is still open however long after the writing of
    // the test it is run. A fixed date would one day lie in the past and the cup would count as
    // closed.
    cup.closeTime = DateTime::Now().AddDays(7);
    // The repository takes records through shared pointers, so the local one is copied into a new
    // shared record. The fields must therefore be filled in before this line; a change to the
    // local afterwards would not reach the store.
    ChallengeCupMstModelRepository::Instance()->InsertOrReplace(MakeShared<ChallengeCupMstRecord>(cup));
  }

  // Tells the server what to answer on one path. It has to be called before the request goes out,
  // which is why a row calls it itself, immediately before its endpoint.
  void PrepareAnswer(const char* path, const Bytes& packed) {
    // The answer travels through the server's list of faults, as one of the kind Prepared. Its
    // reason field carries the packed response and not a message to read. The string owns its copy
    // of the bytes, so the caller's buffer may go away after the call.
    server->Faults().Add({.kind = Server::Fault::Kind::Prepared, .path = path, .reason = std::string(AsText(packed))});
  }
};

// Holds one endpoint's case in a form without the endpoint's types, so that calls with different
// request and response types fit in one array. The types are known inside Hit, which hides them in
// the function it stores here.
struct Row {
  // The path the request must be recorded under, and the name shown when the row fails. It is a
  // bare pointer taken from the endpoint's declaration, so the text must outlive the table.
  const char* path;
  // Compared as text, character by character, so the order of the keys, the absence of spaces and
  // the way of writing null all count. A call without a body to send has the text "null" or "{}",
  // depending on its endpoint.
  const char* request;  // the payload as JSON
  // Prepares the answer and makes the call. It takes the fixture as a parameter because the table
  // is built before a fixture exists, and sets the flag once the success callback has come; an
  // error leaves the flag false and the wait in the test runs out.
  std::function<void(EveryEndpoint&, bool& answered)> call;
  // A plain function pointer, so the checks are lambdas without captures and look at the stores
  // and managers through their global instances. Null means that the row checks its request and
  // its callback but no stored data.
  bool (*stored)();
};

// `call` gets the success callback to pass on and must reach the endpoint; the prepared answer is the response as JSON.
template <class Req, class Res>
Row Hit(const ApiEndpoint<Req, Res>& endpoint, const char* request,
        void (*call)(const std::type_identity_t<OnSuccess<Res>>&), const char* answer = "{}",
        bool (*stored)() = nullptr) {
  // Taken out here so that the lambda below captures a pointer and not the endpoint itself. The
  // same pointer then goes into the row, so the path that gets the answer and the path that is
  // searched for cannot differ.
  const char* path = endpoint.path;
  // Nothing is parsed or sent while the table is being built; that waits until the test plays the
  // row. The captures are copies of pointers, to the path, the call and the answer's text, and the
  // texts in the table are literals that last as long as the program.
  const auto run = [=](EveryEndpoint& test, bool& answered) {
    // The answer is read into the endpoint's own response type, so a row can write it as short
    // JSON and name just the fields it needs. The default "{}" names none, which suits rows that
    // check the request alone.
    const Res res = Json::Read<Res>(answer, true);
    // The response is put into the container that the client expects around it, with the
    // container's first part left at its defaults, and packed as MessagePack. This must come
    // before the call on the next line, or the request could reach the server before its answer is
    // prepared.
    test.PrepareAnswer(path, MessagePack::Pack(VoskResContainerOf<Res>{{}, MakeShared<Res>(res)}));
    // The callback ignores the response it is given and raises the flag. What the answer holds is
    // checked in the stores instead, which is where the endpoint's hook should have put it. The
    // flag is a local of the test's loop, held by reference, so it belongs to this one turn of the
    // loop.
    call(test.Guard([&answered](const Shared<Res>&) { answered = true; }));
  };
  // The values follow the order of Row's members. The lambda becomes a std::function here, which
  // is the point where the request and response types disappear from view.
  return {path, request, run, stored};
}

// A null record, for the edit rows that need a deck argument but no deck. It shows up in their
// requests as "DeckData":null, while the empty unit and card lists beside it are written as [].
const Shared<DeckDataRecord> kNoDeck;
// The null counterpart for ex decks, passed by the edit rows of the arena, the challenge cup and
// the limited arena, whose requests end in "ExDeckData":null. The other edit calls take no ex deck
// and their requests lack the key.
const Shared<ExUserDeckDataRecord> kNoExDeck;

// The rows run in order on one client, so a row can also check what it replaced of an earlier row's answer.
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
          // One answer feeds three stores here, each from a single object and not a list. The
          // request names item 9 and quest 1004 while the answer says 704 throughout, so data made
          // up from the request would not pass. Item 704 has a second use: the ItemData row later
          // expects it to be gone.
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
        Endpoints::InitializeHexaQuestDeck, "{}", [](const auto& done) { QuestApi::InitializeHexaQuestDeck(done); },
        R"({"deckDataList": [{"deckDataId": 708}]})", [] { return HasDeck(708); }),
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
          // The values follow the order of the request's keys: storyId "s_1011", isSkipped 1 and
          // isAlbum 0. The two flags are sent as the numbers 1 and 0, not as true and false.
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
          // The call passes the result and the number of dead units, and the request has isDead
          // besides, so that flag is worked out from the result: ResultLosing gives status 4 and
          // isDead true. The battle id 5,000,000,000 is above 4,294,967,295, the largest unsigned
          // 32-bit number, so it would come out changed if a step on the way narrowed it.
          QuestBattleDataApi::UpdateQuestBattleStatus(5'000'000'000, QuestBattleStatus::ResultLosing, 3, done);
        },
        R"({"userData": {"level": 713}, "cardDataList": [{"cardDataId": 713}], "itemDataList": [{"itemDataId": 713}],
            "questProgressDataList": [{"questSceneMstId": 713}], "deckData": [{"deckDataId": 713}],
            "musicDataList": [{"musicDataId": 713}], "shouldBeOpenReviewPopup": true})",
        [] {
          // The end of a battle touches the most stores of the quest rows, so all six kinds of
          // data carry 713 and are looked for one by one. The review popup is no stored record but
          // a flag on TempDataManager, set from the same answer. Card 713 is needed again later,
          // when the CardData row expects it to have been replaced.
          return HasUserLevel(713) && HasCard(713) && HasItem(713) && HasProgress(713) && HasDeck(713) &&
                 HasMusic(713) && TempDataManager::Instance()->shouldBeOpenReviewPopup;
        }),
    Hit(Endpoints::UpdateQuestBattleStatus, R"({"questBattleDataId":7,"status":3,"isDead":false,"deadUnitCount":0})",
        [](const auto& done) {
          // The winning side of the same endpoint: ResultWinning gives status 3 and isDead false,
          // with no dead units. The path has been played once already, so this row depends on the
          // test searching from the newest requests; from the start of the list it would find
          // battle 5000000000 and fail.
          QuestBattleDataApi::UpdateQuestBattleStatus(7, QuestBattleStatus::ResultWinning, 0, done);
        }),
    Hit(Endpoints::CanContinueQuestBattle, R"({"questBattleDataId":714})",
        [](const auto& done) { QuestBattleDataApi::CanContinueQuestBattle(714, done); }),
    Hit(Endpoints::ContinueQuestBattle, R"({"questBattleDataId":715})",
        [](const auto& done) { QuestBattleDataApi::ContinueQuestBattle(715, done); }),

    // user
    Hit(
        Endpoints::UserData, "{}", [](const auto& done) { UserApi::GetUserData(done); },
        R"({"userData": {"userId": 3, "level": 720}, "tutorialStep": "720"})",
        [] {
          // The tutorial record is put together from two places in the answer, the userId inside
          // userData and the tutorialStep beside it, so both must be found in the same record.
          // Holds cannot ask that, since it compares a single integer field and the step is text.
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
          // The bonus list and the music list come in one answer and go to different stores, so
          // both are asked for. The number 724 differs from the 723 of the row before, which keeps
          // that row's bonus from passing for this one.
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

    // missions
    Hit(Endpoints::MissionData, R"({"category":2,"type":1})",
        [](const auto& done) { MissionApi::GetMissionDataList(done, {}, 2, 1); }),
    Hit(Endpoints::MissionReceive, R"({"userMissionDataId":[5000000001,2]})",
        [](const auto& done) { MissionApi::GetMissionReceiveDataList(done, {}, {5'000'000'001, 2}); }),
    Hit(Endpoints::GetUserMissionDataByMissionMstIdList, R"({"missionMstIdList":[31,32],"itemMstIdList":[9]})",
        [](const auto& done) { MissionApi::GetMissionDataByMstIdList(done, {}, {}, {31, 32}, {9}); }),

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

    // voices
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
          // The list answer must reach the voice room store under its own id, 731. The request
          // above keeps the tap counts in the order given, character 7 before character 3, so
          // sorting them by character would break the comparison.
          return Holds<VoiceRoomCharacterDataModelRepository, &VoiceRoomCharacterDataRecord::voiceRoomCharacterDataId>(
              731);
        }),
    Hit(
        Endpoints::GetUpdateVoiceRoomCharacterData, R"({"voiceRoomCharacterMstId":7,"characterDressMstId":12})",
        [](const auto& done) { VoiceApi::GetUpdateVoiceRoomCharacterData(done, {}, {}, 7, 12); },
        R"({"voiceRoomCharacterData": {"voiceRoomCharacterDataId": 732}})",
        [] {
          // The same store as in the row above, but filled from a single object where that one had
          // a list. The new id 732 shows that this shape is handled too, and that the check does
          // not live on the earlier 731.
          return Holds<VoiceRoomCharacterDataModelRepository, &VoiceRoomCharacterDataRecord::voiceRoomCharacterDataId>(
              732);
        }),
    Hit(
        Endpoints::GetCharacterDressData, R"({"voiceRoomCharacterMstId":7})",
        [](const auto& done) { VoiceApi::GetCharacterDressData(done, {}, {}, 7); },
        R"({"characterDressDataList": [{"characterDressDataId": 733}]})",
        [] { return Holds<CharacterDressDataModelRepository, &CharacterDressDataRecord::characterDressDataId>(733); }),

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
          // The support card list is not set, and the expected request shows it as
          // "supportCard":[]: a group that was left alone is sent as an empty list, not dropped
          // and not null.
          CardProtectionConfigReq settings;
          // Rarity first, then the protection flag, so {5, true} becomes
          // {"rarity":5,"isProtected":true}. The gear cards form a list with one entry for each
          // rarity given.
          settings.gearCard = {MakeShared<CardProtecteionData>(CardProtecteionData{5, true})};
          // Material cards have one setting for all rarities, so this is a single object with a
          // flag and no list. False is written out as "isProtected":false, which shows that a
          // setting turned off is still sent.
          settings.materialCard = MakeShared<MaterialProtectionData>(MaterialProtectionData{false});
          OptionApi::SetCardProtectionConfig(settings, done);
        }),
    Hit(Endpoints::GetJasracData, "{}", [](const auto& done) { TopApi::GetJasracData(done); }),
    Hit(Endpoints::ResourceManifest, "{}", [](const auto& done) { ResourceManifestApi::GetResourceManifest(done); }),

    // cards
    Hit(
        Endpoints::CardData, "{}", [](const auto& done) { CardApi::GetCardDataList(done); },
        R"({"CardDataList": [{"cardDataId": 740}, {"cardDataId": 741}, {"cardDataId": 742}]})",
        [] { return HasCard(740) && !HasCard(713); }),
    Hit(
        Endpoints::CardSell, R"({"cardDataId":[740]})", [](const auto& done) { CardApi::CardSell({740}, done); },
        R"({"UserData": {"level": 743}, "priceList": [{"cardDataId": 740, "sellPrice": 100}]})",
        [] { return HasUserLevel(743) && !HasCard(740); }),
    Hit(
        Endpoints::CardEnhance, R"({"baseCardDataId":741,"materialCardDataId":[742]})",
        [](const auto& done) { CardApi::CardEnhance(741, {742}, done); },
        R"({"UserData": {"level": 744}, "CardData": {"cardDataId": 744}, "materialCardDataIdList": [742]})",
        [] { return HasUserLevel(744) && HasCard(744) && !HasCard(742); }),
    Hit(
        Endpoints::CardLimitBreak, R"({"baseCardDataId":741,"materialCardDataId":744,"materialItemDataId":0})",
        [](const auto& done) { CardApi::CardLimitBreak(741, 744, 0, done); },
        R"({"CardData": {"cardDataId": 745}, "ItemData": {"itemDataId": 745}})",
        [] { return HasCard(745) && HasItem(745) && !HasCard(744); }),
    Hit(
        Endpoints::CardEvolution, R"({"baseCardDataId":741})",
        [](const auto& done) { CardApi::CardEvolution(741, done); }, R"({"CardData": {"cardDataId": 746}})",
        [] { return HasCard(746); }),
    Hit(
        Endpoints::CardRareBreak, R"({"baseCardDataId":741})",
        [](const auto& done) { CardApi::CardRareBreak(741, done); },
        R"({"CardData": {"cardDataId": 747}, "ItemDataList": [{"itemDataId": 747}]})",
        [] { return HasCard(747) && HasItem(747); }),
    Hit(
        Endpoints::CardProtect, R"({"cardDataId":748})", [](const auto& done) { CardApi::CardProtect(748, done); },
        R"({"CardDataList": [{"cardDataId": 748}]})", [] { return HasCard(748); }),
    Hit(
        Endpoints::CardUnProtect, R"({"cardDataId":749})", [](const auto& done) { CardApi::CardUnProtect(749, done); },
        R"({"isStockCard": true, "CardDataList": [{"cardDataId": 749}]})", [] { return HasStockCard(749); }),
    Hit(
        Endpoints::CardSuperEvolution, R"({"cardDataId":741})",
        [](const auto& done) { CardApi::CardSuperEvolution(741, done); }, R"({"CardData": {"cardDataId": 750}})",
        [] { return HasCard(750); }),
    Hit(
        Endpoints::CardSpecialAbilityOpen, R"({"cardDataId":741,"specialAbilityMstId":61})",
        [](const auto& done) { CardApi::CardSpecialAbilityOpen(741, 61, done); },
        R"({"CardData": {"cardDataId": 751}, "CardSpecialAbilityDataList": [{"cardSpecialAbilityDataId": 751}]})",
        [] {
          // The ability record 751 is stored apart from the card that has it, so both are looked
          // for. It must still be there three rows later, since the reset row checks that it goes
          // away.
          return HasCard(751) &&
                 Holds<CardSpecialAbilityDataModelRepository, &CardSpecialAbilityDataRecord::cardSpecialAbilityDataId>(
                     751);
        }),
    Hit(
        Endpoints::CardSpecialAbilityLevelUp,
        R"({"cardDataId":741,"specialAbilityMstId":61,"materialCardDataIdList":[745]})",
        [](const auto& done) { CardApi::CardSpecialAbilityLevelUp(741, 61, {745}, done); },
        R"({"CardData": {"cardDataId": 752}, "materialCardDataIdList": [745]})",
        [] { return HasCard(752) && !HasCard(745); }),
    Hit(
        Endpoints::CardSpecialAbilityReset, R"({"cardDataId":741,"specialAbilityMstId":61})",
        [](const auto& done) { CardApi::CardSpecialAbilityReset(751, 741, 61, done); },
        R"({"CardData": {"cardDataId": 753}})",
        [] {
          // The first argument of the reset, 751, does not appear in the request, which has card
          // 741 and ability 61. It is the id of the local ability record that has to be removed
          // once the answer is in. The check has meaning because CardSpecialAbilityOpen stored
          // that record earlier; without it, the absence would prove nothing.
          return HasCard(753) &&
                 !Holds<CardSpecialAbilityDataModelRepository, &CardSpecialAbilityDataRecord::cardSpecialAbilityDataId>(
                     751);
        }),

    // decks, formations and the reserve box
    Hit(
        Endpoints::DeckData, "{}", [](const auto& done) { DeckApi::GetDeckDataList(done); },
        R"({"DeckDataList": [{"deckDataId": 760}]})", [] { return HasDeck(760) && HasDeck(708); }),
    Hit(
        Endpoints::ExUserDeckData, "{}", [](const auto& done) { DeckApi::GetExUserDeckDataList(done); },
        R"({"ExDeckData": [{"exDeckDataId": 761}]})", [] { return HasExDeck(761); }),
    Hit(
        Endpoints::EditDeckData, R"({"DeckData":null,"DeckUnitData":[],"DeckCardData":[]})",
        [](const auto& done) { DeckApi::SetDeckDataList(done, {}, kNoDeck, {}, {}); },
        R"({"DeckData": {"deckDataId": 762}})", [] { return HasDeck(762); }),
    Hit(
        Endpoints::ReleaseDeck, R"({"cardDataId":741})", [](const auto& done) { DeckApi::ReleaseDeck(741, done); },
        R"({"DeckList": {"DeckDataList": [{"deckDataId": 763}]}})", [] { return HasDeck(763) && !HasDeck(760); }),
    Hit(
        Endpoints::GetFormationData, "{}", [](const auto& done) { FormationApi::GetFormationData(done); },
        R"({"formationData": [{"userFormationDataId": 764}]})", [] { return HasFormation(764); }),
    Hit(
        Endpoints::FormationEnhance, R"({"formationDataId":764,"times":2})",
        [](const auto& done) { FormationApi::MergeFormation(764, 2, done); },
        R"({"contentList": [{"isSuccess": true, "FormationData": {"userFormationDataId": 765}},
                            {"FormationData": {"userFormationDataId": 766}}]})",
        [] { return HasFormation(765) && !HasFormation(766); }),
    Hit(
        Endpoints::StockCardDataList, "{}", [](const auto& done) { StockApi::GetStockCardDataList(done); },
        R"({"CardDataList": [{"cardDataId": 767}]})", [] { return HasStockCard(767) && !HasStockCard(749); }),
    Hit(
        Endpoints::CardStockExtend, "{}", [](const auto& done) { StockApi::ExtendMaxCardStock(done); },
        R"({"UserData": {"level": 768}})", [] { return HasUserLevel(768); }),
    Hit(Endpoints::CardStockCheckExtend, "{}", [](const auto& done) { StockApi::CheckExtendMaxCardStock(done); }),
    Hit(
        Endpoints::CardToStock, R"({"cardDataIdList":[741]})",
        [](const auto& done) { StockApi::SaveToStock({741}, done); }, R"({"CardDataList": [{"cardDataId": 741}]})",
        [] { return HasStockCard(741) && !HasCard(741); }),
    Hit(
        Endpoints::CardFromStock, R"({"cardDataIdList":[767]})",
        [](const auto& done) { StockApi::SaveFromStock({767}, done); }, R"({"CardDataList": [{"cardDataId": 767}]})",
        [] { return HasCard(767) && !HasStockCard(767); }),

    // gachas, the shop and treasure boxes
    Hit(Endpoints::GachaIndex, "{}", [](const auto& done) { GachaApi::GetGachaIndex(done); }),
    Hit(Endpoints::GachaDraw, R"({"gachaMstId":203})", [](const auto& done) { GachaApi::DrawGacha(203, done); }),
    Hit(Endpoints::GachaSetDesiredCard, R"({"gachaMstId":203,"cardMstId":30001})",
        [](const auto& done) { GachaApi::GachaSetDesiredCard(203, 30001, done); }),
    Hit(
        Endpoints::GetShopList, R"({"type":2,"paymentItemMstId":9})",
        [](const auto& done) { ShopApi::GetShopList(done, {}, 2, 9); }, R"({"paymentItemData": {"itemDataId": 770}})",
        [] { return HasItem(770); }),
    Hit(
        Endpoints::ExchangeItem, R"({"shopMstId":71,"num":3})",
        [](const auto& done) { ShopApi::ExchangeItem(done, {}, 71, 3); },
        R"({"userData": {"level": 771}, "cardDataList": [{"cardDataId": 771}], "itemDataList": [{"itemDataId": 771}],
            "musicDataList": [{"musicDataId": 771}]})",
        [] { return HasUserLevel(771) && HasCard(771) && HasItem(771) && HasMusic(771); }),
    Hit(Endpoints::GetPackList, R"({"thumbnailList":["Help_Box"]})",
        [](const auto& done) { ShopApi::GetPackList(done, {}, {"Help_Box"}); }),
    Hit(
        Endpoints::RecoveryAp, R"({"num":0})", [](const auto& done) { ShopApi::UsefulItem(done, {}, 1, 9); },
        R"({"userData": {"level": 772}})", [] { return HasUserLevel(772); }),
    Hit(Endpoints::RecoveryBp, R"({"num":0})", [](const auto& done) { ShopApi::UsefulItem(done, {}, 2, 9); }),
    Hit(Endpoints::RecoveryCp, R"({"num":0})", [](const auto& done) { ShopApi::UsefulItem(done, {}, 3, 9); }),
    Hit(Endpoints::RecoveryEp, R"({"num":0})", [](const auto& done) { ShopApi::UsefulItem(done, {}, 4, 9); }),
    Hit(Endpoints::ExtendMaxCard, R"({"num":9})", [](const auto& done) { ShopApi::UsefulItem(done, {}, 5, 9); }),
    Hit(Endpoints::TreasureBoxIndex, "{}", [](const auto& done) { TreasureBoxApi::GetTreasureBoxIndex(done); }),
    Hit(Endpoints::TreasureBoxPlay,
        R"({"treasureBoxUserDataId":81,"totalDamage":1200,"consumeItemList":[{"itemMstId":9,"num":2}]})",
        [](const auto& done) {
          // The item comes first and the amount second, so {9, 2} is sent as
          // {"itemMstId":9,"num":2}. The box 81 and the damage 1200 go ahead of the list, as they
          // do in the request; swapping these two numbers would still compile and be caught by the
          // payload comparison.
          TreasureBoxApi::GetTreasureBoxPlay(81, 1200, {MakeShared<ConsumeItemList>(ConsumeItemList{9, 2})}, done);
        }),

    // the arena
    Hit(Endpoints::PvpData, R"({"pvpDataId":0,"pvpBattleDataId":0})",
        [](const auto& done) { PvpApi::GetPvpDataList(done, {}, -1); }),
    Hit(
        Endpoints::PvpUserData, R"({"pvpDataId":4,"pvpBattleDataId":0})",
        [](const auto& done) { PvpApi::GetPvpUserData(done, {}, true, 4); }, R"({"PvpUserData": {"userId": 780}})",
        [] { return Holds<PvpDataModelRepository, &PvpDataRecord::userId>(780); }),
    Hit(Endpoints::PvpMatching, R"({"pvpDataId":0,"pvpBattleDataId":0})",
        [](const auto& done) { PvpApi::PvpMatch(done, {}, 8, -1, false); }),
    Hit(Endpoints::PvpReMatching, R"({"pvpDataId":2,"pvpBattleDataId":8})",
        [](const auto& done) { PvpApi::PvpMatch(done, {}, 8, 2, true); }),
    Hit(Endpoints::PvpBattle, R"({"pvpBattleDataId":8,"pvpDataId":2,"deckDataId":5})",
        [](const auto& done) { PvpApi::PvpBattleStart(done, {}, 8, 2, 5); }),
    Hit(Endpoints::PvpResult, R"({"pvpBattleDataId":8,"status":3,"exAttackCount":2})",
        [](const auto& done) { PvpApi::PvpResultBattle(done, {}, 8, ArenaBattleStatus::ResultWinning, 2); }),
    Hit(Endpoints::PvpReward, R"({"pvpDataId":2,"pvpBattleDataId":0})",
        [](const auto& done) { PvpApi::PvpReward(done, {}, 2); }),
    Hit(Endpoints::PvpQuitBattle, R"({"pvpBattleDataId":8})", [](const auto& done) { PvpApi::PvpQuitBattle(8, done); }),
    Hit(
        Endpoints::PvpMainDeck, "{}", [](const auto& done) { PvpApi::GetMainDeckData(done); },
        R"({"contentList": [{"DeckData": {"deckDataId": 781}, "ExDeckData": {"exDeckDataId": 781},
                             "FormationData": {"userFormationDataId": 781}}]})",
        [] { return HasDeck(781) && HasExDeck(781) && HasFormation(781); }),
    Hit(
        Endpoints::PvpEditDeck, R"({"DeckData":null,"DeckUnitData":[],"DeckCardData":[],"ExDeckData":null})",
        [](const auto& done) { PvpApi::SetDeckDataList(done, {}, kNoDeck, {}, {}, kNoExDeck); },
        R"({"DeckData": {"deckDataId": 782}, "ExDeckData": {"exDeckDataId": 782}})",
        [] { return HasDeck(782) && HasExDeck(782); }),
    Hit(Endpoints::PvpIsOpen, "{}", [](const auto& done) { PvpApi::IsOpenPvp(done); }),

    // the challenge cup
    Hit(
        Endpoints::ChallengeCupData, R"({"challengeCupMstId":2,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::GetEventData(done, {}, 2); },
        R"({"ChallengeCupRuleMstList": [{"challengeCupRuleMstId": 790}]})",
        [] { return Holds<ChallengeCupRuleMstRepository, &ChallengeCupRuleMstRecord::challengeCupRuleMstId>(790); }),
    Hit(Endpoints::ChallengeCupMainDeck, R"({"challengeCupMstId":2,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::GetDeckData(done, {}, 2); }),
    Hit(Endpoints::ChallengeCupMainDeckForEdit, R"({"challengeCupMstId":3,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::GetDeckData(done, {}, 3); }),
    Hit(
        Endpoints::ChallengeCupEditDeck,
        R"({"challengeCupMstId":2,"DeckData":null,"DeckUnitDataList":[],"DeckCardDataList":[],"ExDeckData":null})",
        [](const auto& done) { ChallengeCupApi::SetDeckData(done, {}, 2, kNoDeck, {}, {}, kNoExDeck); },
        R"({"DeckData": {"deckDataId": 791}, "DeckCardDataList": [{"deckCardDataId": 791, "deckDataId": 791}],
            "ExDeckData": {"exDeckDataId": 791}})",
        [] {
          // The answer's ex deck goes to the same store as other ex decks, but its card goes to a
          // store of the cup's own, which is why HasCard is not used. The cup must be known for
          // this row, and SetUp has inserted cup 2 for it.
          return HasExDeck(791) &&
                 Holds<ChallengeCupDeckCardDataRepository, &ChallengeCupDeckCardDataRecord::deckCardDataId>(791);
        }),
    Hit(Endpoints::ChallengeCupGetOpponentUserList, R"({"challengeCupMstId":2})",
        [](const auto& done) { ChallengeCupApi::GetOpponentUserList(2, done); }),
    Hit(Endpoints::ChallengeCupRematching, R"({"challengeCupMstId":2,"challengeCupBattleDataId":8})",
        [](const auto& done) { ChallengeCupApi::RematchingOpponentUserList(2, 8, done); }),
    Hit(Endpoints::ChallengeCupMatching,
        R"({"challengeCupMstId":2,"challengeCupBattleDataId":8,"opponentUserId":900004})",
        [](const auto& done) { ChallengeCupApi::MatchOpponentUser(2, 8, 900004, done); }),
    Hit(Endpoints::ChallengeCupRematch, R"({"challengeCupMstId":2,"challengeCupBattleDataId":8})",
        [](const auto& done) { ChallengeCupApi::Match(done, {}, 8, 2, true); }),
    Hit(Endpoints::ChallengeCupMatch, R"({"challengeCupMstId":2,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::Match(done, {}, 8, 2, false); }),
    Hit(Endpoints::ChallengeCupBattle,
        R"({"challengeCupMstId":2,"challengeCupBattleDataId":8,"challengeCupUserDeckDataId":5})",
        [](const auto& done) { ChallengeCupApi::Battle(done, {}, 2, 8, 5); }),
    Hit(Endpoints::ChallengeCupBattleResult, R"({"challengeCupBattleDataId":8,"status":4,"exAttackCount":1})",
        [](const auto& done) { ChallengeCupApi::Finish(done, {}, 8, ArenaBattleStatus::ResultLosing, 1); }),
    Hit(Endpoints::ChallengeCupRank, R"({"challengeCupMstId":2,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::Ranking(done, {}, 2); }),
    Hit(Endpoints::ChallengeCupBattleQuit,
        R"({"challengeCupMstId":0,"challengeCupBattleDataId":8,"challengeCupUserDeckDataId":0})",
        [](const auto& done) { ChallengeCupApi::QuitBattle(8, done); }),
    Hit(Endpoints::ChallengeCupReward, R"({"challengeCupMstId":2,"challengeCupBattleDataId":0})",
        [](const auto& done) { ChallengeCupApi::Reward(done, {}, 2); }),

    // the limited arena
    Hit(
        Endpoints::LimitedArenaCupData, "{}", [](const auto& done) { LimitedArenaApi::GetEventData(done); },
        R"({"LimitedArenaCardBanMstList": [{"limitedArenaCardBanMstId": 800}],
            "PlayerUser": {"LimitedArenaUserSeasonData": {"limitedArenaMstId": 4},
                           "contentList": [{"DeckData": {"deckDataId": 800, "type": "offence"},
                                            "DeckCardDataList": [{"deckCardDataId": 800, "deckDataId": 800}]}]},
            "OpponentUser": {"PvpUserData": {"grade": "B"}}})",
        [] {
          // The answer has the banned card at its top level and the deck card three levels down,
          // under PlayerUser, contentList and DeckCardDataList, so finding both shows that the
          // nested part is stored as well. The deck card 800 is needed again by the next row.
          return Holds<LimitedArenaCardBanMstModelRepository, &LimitedArenaCardBanMstRecord::limitedArenaCardBanMstId>(
                     800) &&
                 Holds<LimitedArenaDeckCardDataModelRepository, &LimitedArenaDeckCardDataRecord::deckCardDataId>(800);
        }),
    Hit(
        Endpoints::LimitedArenaEditDeck,
        R"({"DeckData":null,"DeckUnitDataList":[],"DeckCardDataList":[],"ExDeckData":null})",
        [](const auto& done) { LimitedArenaApi::SetDeckData(done, {}, 4, kNoDeck, {}, {}, kNoExDeck); },
        R"({"DeckData": {"deckDataId": 801}, "DeckCardDataList": [{"deckCardDataId": 801, "deckDataId": 801}],
            "ExDeckData": {"exDeckDataId": 801}})",
        [] {
          // Card 801 is new and card 800 comes from the row before. They belong to different
          // decks, 801 and 800, so saving one deck must leave the cards of the other in place. The
          // season id 4 given to the call is not part of the request.
          return HasExDeck(801) &&
                 Holds<LimitedArenaDeckCardDataModelRepository, &LimitedArenaDeckCardDataRecord::deckCardDataId>(801) &&
                 Holds<LimitedArenaDeckCardDataModelRepository, &LimitedArenaDeckCardDataRecord::deckCardDataId>(800);
        }),
    Hit(Endpoints::LimitedArenaBattle, R"({"limitedArenaBattleDataId":5000000002})",
        [](const auto& done) { LimitedArenaApi::StartBattle(done, {}, 5'000'000'002); }),
    Hit(Endpoints::LimitedArenaBattleResult,
        R"({"limitedArenaBattleDataId":5000000002,"status":3,"playerAliveUnitNum":3,"opponentAliveUnitNum":0})",
        [](const auto& done) {
          // ResultWinning is sent as status 3, the same number as for a won quest battle. The last
          // two arguments are the player's living units and then the opponent's: 3 and 0. Unlike
          // the quest call, this request has no isDead flag.
          LimitedArenaApi::FinishBattle(done, {}, 5'000'000'002, ArenaBattleStatus::ResultWinning, 3, 0);
        }),
    Hit(Endpoints::LimitedArenaReward, "{}", [](const auto& done) { LimitedArenaApi::Reward(done); }),
    Hit(Endpoints::LimitedArenaRanking, R"({"limitedArenaMstId":4})",
        [](const auto& done) { LimitedArenaApi::Ranking(done, {}, 4); }),

    // raids
    Hit(Endpoints::GetRaidUserChallengeDataList, "{}",
        [](const auto& done) { RaidApi::GetRaidUserChallengeDataList(done); }),
    Hit(Endpoints::GetRaidTopData, R"({"tabType":2})",
        [](const auto& done) { RaidApi::GetRaidTopData(done, {}, {}, 2); }),
    Hit(Endpoints::GetRaidBattleDetailData, R"({"raidBattleDataId":5000000003})",
        [](const auto& done) { RaidApi::GetRaidBattleDetailData(done, {}, {}, 5'000'000'003); }),
    Hit(Endpoints::SendRaidBattleRescue, R"({"raidBattleDataId":11,"target":2})",
        [](const auto& done) { RaidApi::SendRaidBattleRescue(done, {}, 11, 2); }),
    Hit(Endpoints::StartRaidBattle, R"({"raidBattleDataId":11,"raidStageMstId":12,"cp":3})",
        [](const auto& done) { RaidApi::RaidBattleStart(done, {}, 11, 12, 3); }),
    Hit(
        Endpoints::FinishRaidBattle, R"({"raidBattleDataId":11,"addDamageList":[300,20],"isDefeat":true,"cp":3})",
        [](const auto& done) { RaidApi::FinishRaidBattle(done, {}, 11, {300, 20}, true, 3); },
        R"({"userData": {"level": 810}})", [] { return HasUserLevel(810); }),
    Hit(
        Endpoints::ReceiveRaidBattleReward, R"({"raidBattleDataId":11})",
        [](const auto& done) { RaidApi::ReceiveRaidBattleReward(done, {}, 11); },
        R"({"rewardItemList": {"cardDataList": [{"cardDataId": 811}]}})", [] { return HasCard(811); }),
    Hit(
        Endpoints::InitializeRaidDeck, R"({"raidMstId":13})",
        [](const auto& done) { RaidApi::InitializeRaidDeck(done, {}, 13); }, R"({"DeckData": {"deckDataId": 812}})",
        [] { return HasDeck(812); }),
    Hit(
        Endpoints::EditDeck, R"({"DeckData":null,"DeckUnitData":[],"DeckCardData":[]})",
        [](const auto& done) { RaidApi::EditDeck(done, {}, kNoDeck, {}, {}); }, R"({"DeckData": {"deckDataId": 813}})",
        [] { return HasDeck(813); }),

    // world bosses
    Hit(Endpoints::GetWorldBossTopData, "{}", [](const auto& done) { WorldBossApi::GetWorldBossTopData(done); }),
    Hit(
        Endpoints::InitializeWorldBossDeck, R"({"worldBossMstId":14})",
        [](const auto& done) { WorldBossApi::InitializeWorldBossDeck(done, {}, {}, 14); },
        R"({"deckData": {"deckDataId": 820}, "supportDeckCardDataList": [{"worldBossSupportDeckCardDataId": 820}]})",
        [] { return HasDeck(820) && HasSupportCard(820); }),
    Hit(
        Endpoints::WorldBossEditDeckData,
        R"({"DeckData":null,"DeckUnitData":[],"DeckCardData":[],"SupportDeckCardData":null})",
        [](const auto& done) { WorldBossApi::SetWorldBossDeckDataList(done, {}, kNoDeck, {}, {}, std::nullopt); },
        R"({"deckData": {"deckDataId": 821}, "supportDeckCardDataList": [{"worldBossSupportDeckCardDataId": 821}]})",
        [] { return HasDeck(821) && HasSupportCard(821) && HasSupportCard(820); }),
    Hit(
        Endpoints::SupportDeckDataList, "{}", [](const auto& done) { WorldBossApi::GetSupportDeckDataList(done); },
        R"({"supportDeckCardDataList": [{"worldBossSupportDeckCardDataId": 822}]})",
        [] { return HasSupportCard(822) && !HasSupportCard(820); }),
    Hit(Endpoints::WorldBossFriendData, R"({"worldBossMstId":14})",
        [](const auto& done) { WorldBossApi::GetWorldBossFriendDataList(14, done); }),
    Hit(Endpoints::StartWorldBossBattle, R"({"worldBossOpenDataId":15,"friendUserId":900004})",
        [](const auto& done) { WorldBossApi::WorldBossBattleStart(done, {}, 15, 900004); }),
    Hit(
        Endpoints::FinishWorldBossBattle, R"({"worldBossBattleDataId":5000000004,"score":12345,"isEscape":false})",
        [](const auto& done) { WorldBossApi::FinishWorldBossBattle(done, {}, 5'000'000'004, 12345, false); },
        R"({"userData": {"level": 823}, "rewardItemList": {"itemDataList": [{"itemDataId": 823}]}})",
        [] { return HasUserLevel(823) && HasItem(823); }),
    Hit(
        Endpoints::ReceiveRankingReward, R"({"worldBossOpenDataId":15})",
        [](const auto& done) { WorldBossApi::ReceiveRankingReward(done, {}, 15); },
        R"({"rewardItemList": {"itemDataList": [{"itemDataId": 824}]}})", [] { return HasItem(824); }),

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

// Plays the whole table in one test, because rows build on each other: cards stored by one are
// sold, merged or moved by later ones. The checks inside do not abort on failure, so one run
// reports on every row, though a failed row may drag down those that need its data.
TEST_F(EveryEndpoint, SendsItsRequestAndStoresItsAnswer) {
  for (const Row& row : kRows) {
    // Adds the path to the failures reported during this turn of the loop, since they all come
    // from the same few lines. Two rows share the path of UpdateQuestBattleStatus; for these the
    // payload in the message tells which one it was.
    SCOPED_TRACE(row.path);
    // The server's list of requests keeps growing over the rows and is not cleared here. The count
    // is taken before the call, so what lies beyond it was recorded during this row.
    const size_t before = server->Requests().size();
    // A new flag for each row, starting at false, so the answer to one row cannot end the wait of
    // the next.
    bool answered = false;
    row.call(*this, answered);
    // Keeps the client running until the callback has raised the flag or the limit of 2 is
    // reached. A row without an answer fails here but goes on, since the request may have been
    // sent all the same and its payload helps to find the cause.
    EXPECT_TRUE(RunUntil([&] { return answered; }, 2));
    // The callback need not be the last thing to happen. The client runs on for a moment, so that
    // work still under way can end before the requests and the stores are read.
    RunFor(0.1f);
    // Held in one local, because the begin and end used below must belong to the same list; two
    // separate calls to the server could give two different ones.
    const auto requests = server->Requests();
    // Skips the requests of earlier rows: with 12 of them recorded before the call, the search
    // starts at index 12. It takes the first one with the row's path, so other requests made in
    // the meantime do no harm. The cast is there because iterators move by a signed distance and
    // the count is unsigned.
    const auto sent = std::find_if(requests.begin() + static_cast<ptrdiff_t>(before), requests.end(),
                                   [&](const auto& request) { return request.path == row.path; });
    // The end of the list means that nothing went out on this path, and it must not be
    // dereferenced below. This also catches a call that picked another endpoint than expected,
    // such as the wrong one of the five that ShopApi::UsefulItem chooses from by its type
    // argument.
    if (sent == requests.end()) {
      ADD_FAILURE() << "not sent";
      // Leaves out the payload and the stored data for this row, which would say nothing more, and
      // goes on with the rest of the table.
      continue;
    }
    // Settles whether the arguments ended up under the right keys. The rows mostly give
    // neighbouring arguments different values for this, as QuestToBattle does with 1007 and then 1
    // to 6, so two that were swapped show up as a different text.
    EXPECT_EQ(sent->payload, row.request);
    // Asked now and not after the loop, because later rows undo what earlier ones stored: card 740
    // is there after the CardData row and sold in the next. Rows without a check are skipped, as
    // calling a null function pointer would crash the test.
    if (row.stored) EXPECT_TRUE(row.stored());
  }
}

}  // namespace
}  // namespace Lumo
