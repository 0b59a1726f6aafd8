// Requests and responses for quest progress and the start of a battle.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/friend_records.h"
#include "data/player/records/item_records.h"
#include "data/player/records/music_data_record.h"
#include "data/player/records/quest_records.h"

namespace Lumo {

// Covers the way to a quest battle: progress and opened quests, the choice of a friend, the party
// and the start itself. A start returns questBattleDataId, which GetQuestBattleDataReq in
// quest_battle_records.h then uses to fetch the battle. Quests that are only talk have their own
// start call, whose answer brings progress and no battle id. The descriptions are split between
// quest_records.cpp and quest_deck_records.cpp, and a new record belongs in one of them only.
struct QuestProgressDataReq : AppReqBase {};
LUMO_RECORD(QuestProgressDataReq, AppReqBase);

struct QuestOpenDataReq : AppReqBase {};
LUMO_RECORD(QuestOpenDataReq, AppReqBase);

struct GetQuestLimitUserDataReq : AppReqBase {};
LUMO_RECORD(GetQuestLimitUserDataReq, AppReqBase);

// Cannot name a scene, unlike InitializeConditionsQuestDeckReq, and is answered with lists of
// parties instead of a single one.
struct InitializeHexaQuestDeckReq : AppReqBase {};
LUMO_RECORD(InitializeHexaQuestDeckReq, AppReqBase);

struct QuestProgressDataRes : AppResBase {
  SharedList<QuestProgressDataRecord> questProgressDataList;
};
LUMO_RECORD(QuestProgressDataRes, AppResBase, questProgressDataList);

struct QuestOpenDataRes : AppResBase {
  SharedList<QuestOpenDataRecord> questOpenDataList;
};
LUMO_RECORD(QuestOpenDataRes, AppResBase, questOpenDataList);

struct GetQuestLimitUserDataRes : AppResBase {
  SharedList<QuestLimitUserDataRecord> questUserLimitDataList;
};
LUMO_RECORD(GetQuestLimitUserDataRes, AppResBase, questUserLimitDataList);

// Scene and part together name what is started, as in QuestToBattleDataReq, but no party or friend
// is needed.
struct StartTalkOnlyQuestReq : AppReqBase {
  int questSceneMstId = 0;
  int partNum = 0;
};
LUMO_RECORD(StartTalkOnlyQuestReq, AppReqBase, questSceneMstId, partNum);

struct StartTalkOnlyQuestRes : AppResBase {
  bool isSuccess = false;
  SharedList<QuestProgressDataRecord> questProgressDataList;
  SharedList<MusicDataRecord> musicDataList;
  std::vector<std::string> achievementMissionTitleList;
  // Starts false, so a first clear is reported only when the flag has been set.
  bool isGetFirstClearReward = false;
};
LUMO_RECORD(StartTalkOnlyQuestRes, AppResBase, isSuccess, questProgressDataList, musicDataList,
            achievementMissionTitleList, isGetFirstClearReward);

// Has the same two fields as OpenEventQuestProgressDataReq, yet is a separate type with a
// different answer: this call returns an opened quest and its limits, the other a list of progress
// records.
struct CreateQuestOpenDataReq : AppReqBase {
  int itemMstId = 0;
  int questMstId = 0;
};
LUMO_RECORD(CreateQuestOpenDataReq, AppReqBase, itemMstId, questMstId);

struct CreateQuestOpenDataRes : AppResBase {
  bool isSuccess = false;
  // Text that accompanies isSuccess; test the flag and not whether this string is empty.
  std::string error;
  Shared<QuestLimitUserDataRecord> questUserLimitData;
  Shared<QuestOpenDataRecord> questOpenData;
  // The item as it stands after the call, a single record because the request names a single item.
  Shared<ItemDataRecord> itemData;
};
LUMO_RECORD(CreateQuestOpenDataRes, AppResBase, isSuccess, error, questUserLimitData, questOpenData, itemData);

struct OpenEventQuestProgressDataReq : AppReqBase {
  int itemMstId = 0;
  int questMstId = 0;
};
LUMO_RECORD(OpenEventQuestProgressDataReq, AppReqBase, itemMstId, questMstId);

struct OpenEventQuestProgressDataRes : AppResBase {
  bool isSuccess = false;
  std::string error;
  SharedList<QuestProgressDataRecord> questProgressDataList;
  Shared<ItemDataRecord> itemData;
};
LUMO_RECORD(OpenEventQuestProgressDataRes, AppResBase, isSuccess, error, questProgressDataList, itemData);

// Scene, part and quest type are repeated in QuestToBattleDataReq, so keep the values used here
// for the start of the battle.
struct QuestFriendDataReq : AppReqBase {
  int questSceneMstId = 0;
  int partNum = 0;
  int questType = 0;
};
LUMO_RECORD(QuestFriendDataReq, AppReqBase, questSceneMstId, partNum, questType);

struct QuestFriendDataRes : AppResBase {
  SharedList<QuestFriendListDataRecord> questFriendList;
};
LUMO_RECORD(QuestFriendDataRes, AppResBase, questFriendList);

struct QuestToBattleDataReq : AppReqBase {
  int questSceneMstId = 0;
  int partNum = 0;
  int mainDeckDataId = 0;
  // A fixed friend and another player are named by separate ids, and both start at 0. The friend's
  // party is chosen separately through friendDeckDataId.
  int fixedFriendMstId = 0;
  int friendUserId = 0;
  int friendDeckDataId = 0;
  int questType = 0;
};
LUMO_RECORD(QuestToBattleDataReq, AppReqBase, questSceneMstId, partNum, mainDeckDataId, fixedFriendMstId, friendUserId,
            friendDeckDataId, questType);

struct QuestToBattleDataRes : AppResBase {
  bool isSuccess = false;
  std::string error;
  // Starts at 0 and has meaning only if isSuccess is true, so check the flag before passing the id
  // to GetQuestBattleDataReq. It is 64 bits wide; storing it in an int could cut it off.
  int64_t questBattleDataId = 0;
};
LUMO_RECORD(QuestToBattleDataRes, AppResBase, isSuccess, error, questBattleDataId);

// Three flat lists: cards and units are not nested inside their parties, so the reader has to
// match them up through the records' own fields.
struct InitializeHexaQuestDeckRes : AppResBase {
  SharedList<DeckDataRecord> deckDataList;
  SharedList<DeckCardDataRecord> deckCardDataList;
  SharedList<DeckUnitDataRecord> deckUnitDataList;
};
LUMO_RECORD(InitializeHexaQuestDeckRes, AppResBase, deckDataList, deckCardDataList, deckUnitDataList);

struct InitializeConditionsQuestDeckReq : AppReqBase {
  int questSceneMstId = 0;
};
LUMO_RECORD(InitializeConditionsQuestDeckReq, AppReqBase, questSceneMstId);

// One party, hence a single DeckData, while its cards and units remain lists. The capitalised
// names differ from those of InitializeHexaQuestDeckRes, so code written for one does not compile
// for the other.
struct InitializeConditionsQuestDeckRes : AppResBase {
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckCardDataRecord> DeckCardDataList;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
};
LUMO_RECORD(InitializeConditionsQuestDeckRes, AppResBase, DeckData, DeckCardDataList, DeckUnitDataList);

// One watched story. The two marks are ints and are described as such, so turning them into bool
// would change the type that the record describes.
struct StoryData {
  std::string storyId;
  int isSkipped = 0;
  int isAlbum = 0;
};
LUMO_RECORD(StoryData, void, storyId, isSkipped, isAlbum);

// Takes a list, so several watched stories can be reported in one call.
struct SendPotDataStoryWatchReq : AppReqBase {
  SharedList<StoryData> storyList;
};
LUMO_RECORD(SendPotDataStoryWatchReq, AppReqBase, storyList);

// Adds nothing to the base: the answer does not say which stories were accepted.
struct SendPotDataStoryWatchRes : AppResBase {};
LUMO_RECORD(SendPotDataStoryWatchRes, AppResBase);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/quest_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
