// Requests and responses for missions.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/character_records.h"
#include "data/player/records/item_records.h"
#include "data/player/records/mission_records.h"
#include "data/player/records/music_data_record.h"
#include "data/player/records/present_data_record.h"
#include "data/player/records/quest_records.h"
#include "data/player/records/user_records.h"

namespace Lumo {

// Carries mission queries, by category and type or by id, and the receipt of mission rewards.
// CardDataRecord is only declared here, which is enough to name it as a list element;
// mission_records.cpp includes card_records.h so that the type is complete where the descriptions
// are compiled. Code that reads the fields of a received card needs that include as well. The
// records describe only their own fields after the base, in the order of the list.
struct CardDataRecord;

struct UserMissionDataReq : AppReqBase {
  int category = 0;
  int type = 0;
};
LUMO_RECORD(UserMissionDataReq, AppReqBase, category, type);

struct UserMissionDataRes : AppResBase {
  SharedList<UserMissionDataRecord> UserMissionDataList;
  std::vector<std::string> achievementMissionTitleList;
  // The four type and five category numbers are fixed members, not a list, so a further type or
  // category needs a new member and its name in LUMO_RECORD.
  int typeFree = 0;
  int typeSpecial = 0;
  int typeDaily = 0;
  int typeWeekly = 0;
  int categoryMusic = 0;
  int categoryStory = 0;
  int categoryChallenge = 0;
  int categoryCampaign = 0;
  int categoryGrowing = 0;
};
LUMO_RECORD(UserMissionDataRes, AppResBase, UserMissionDataList, achievementMissionTitleList, typeFree, typeSpecial,
            typeDaily, typeWeekly, categoryMusic, categoryStory, categoryChallenge, categoryCampaign, categoryGrowing);

struct MissionReceiveDataReq : AppReqBase {
  // A list despite the singular name: one request can ask for several missions, and a single one
  // is a list of one.
  std::vector<int64_t> userMissionDataId;
};
LUMO_RECORD(MissionReceiveDataReq, AppReqBase, userMissionDataId);

struct MissionReceiveDataRes : AppResBase {
  // The ids have the same 64-bit type as those of the request, so the two can be compared. The
  // format leaves room for a partial receipt: 11, 12 and 13 asked for, 11 and 13 listed.
  std::vector<int64_t> receivedMissionDataIdList;
  std::vector<std::string> message;
  SharedList<CardDataRecord> cardDataList;
  SharedList<ItemDataRecord> itemDataList;
  SharedList<MusicDataRecord> musicDataList;
  SharedList<UserVoiceDataRecord> userVoiceDataList;
  SharedList<CharacterDressDataRecord> characterDressDataList;
  SharedList<QuestProgressDataRecord> questProgressDataList;
  SharedList<PresentDataRecord> presentDataList;
  Shared<UserDataRecord> userData;
};
LUMO_RECORD(MissionReceiveDataRes, AppResBase, receivedMissionDataIdList, message, cardDataList, itemDataList,
            musicDataList, userVoiceDataList, characterDressDataList, questProgressDataList, presentDataList, userData);

// Both lists hold plain ints, so exchanging mission ids and item ids would still compile.
struct UserMissionDataByMstIdsReq : AppReqBase {
  std::vector<int> missionMstIdList;
  std::vector<int> itemMstIdList;
};
LUMO_RECORD(UserMissionDataByMstIdsReq, AppReqBase, missionMstIdList, itemMstIdList);

// Shares its two fields with UserMissionDataRes but has none of the type and category numbers, so
// code that needs those must use the other call.
struct UserMissionDataByMstIdsRes : AppResBase {
  SharedList<UserMissionDataRecord> UserMissionDataList;
  std::vector<std::string> achievementMissionTitleList;
};
LUMO_RECORD(UserMissionDataByMstIdsRes, AppResBase, UserMissionDataList, achievementMissionTitleList);

// A visit of the guild, which its missions count.
struct GuildVisitMissionReq : AppReqBase {};
LUMO_RECORD(GuildVisitMissionReq, AppReqBase);

struct GuildVisitMissionRes : AppResBase {
  // Titles only: the mission records themselves come with UserMissionDataRes or
  // UserMissionDataByMstIdsRes.
  std::vector<std::string> achievementMissionTitleList;
};
LUMO_RECORD(GuildVisitMissionRes, AppResBase, achievementMissionTitleList);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/mission_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
