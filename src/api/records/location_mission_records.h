// Requests and responses for check-in and migration missions.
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

struct CardDataRecord;

struct LocationMissionListReq : AppReqBase {};
LUMO_RECORD(LocationMissionListReq, AppReqBase);

struct LocationMissionDataRes : AppResBase {
  SharedList<LocationMissionData> locationMissionDataList;
  std::vector<std::string> achievementLocationMissionTitleList;
};
LUMO_RECORD(LocationMissionDataRes, AppResBase, locationMissionDataList, achievementLocationMissionTitleList);

struct LocationMissionCheckInReq : AppReqBase {
  // Text, as are the two fields below, so the caller decides the number of digits and the format,
  // and nothing here checks that the text is a number. All three are empty until set.
  std::string latitude;
  std::string longitude;
  std::string accuracy;
};
LUMO_RECORD(LocationMissionCheckInReq, AppReqBase, latitude, longitude, accuracy);

// Has the shape of LocationMissionDataRes, but its first list is named
// checkInLocationMissionDataList, so code for one response does not fit the other.
struct LocationMissionCheckInRes : AppResBase {
  SharedList<LocationMissionData> checkInLocationMissionDataList;
  std::vector<std::string> achievementLocationMissionTitleList;
};
LUMO_RECORD(LocationMissionCheckInRes, AppResBase, checkInLocationMissionDataList, achievementLocationMissionTitleList);

struct LocationMissionRewardReq : AppReqBase {
  // The ids are strings, not integers, and so compare as text: "7" and "07" are two different ids.
  std::vector<std::string> locationMissionDataIdList;
};
LUMO_RECORD(LocationMissionRewardReq, AppReqBase, locationMissionDataIdList);

struct LocationMissionRewardRes : AppResBase {
  // Strings like the ids of the request, so the two lists can be compared directly to see which of
  // the missions asked for were received.
  std::vector<std::string> receivedMissionDataIdList;
  // A list of strings in spite of its singular name.
  std::vector<std::string> message;
  // This list and the ones below bring changed data in separate lists by kind, with userData as
  // the one single record. A reader that skips a list leaves its own copy of that kind as it was.
  SharedList<CardDataRecord> cardDataList;
  SharedList<ItemDataRecord> itemDataList;
  SharedList<PresentDataRecord> presentDataList;
  SharedList<MusicDataRecord> musicDataList;
  SharedList<QuestProgressDataRecord> questProgressDataList;
  Shared<UserDataRecord> userData;
  SharedList<UserVoiceDataRecord> userVoiceDataList;
  SharedList<CharacterDressDataRecord> characterDressDataList;
  // False until set, and separate from cardDataList, so an empty card list alone does not tell
  // that the flag is true.
  bool isCardOver = false;
};
LUMO_RECORD(LocationMissionRewardRes, AppResBase, receivedMissionDataIdList, message, cardDataList, itemDataList,
            presentDataList, musicDataList, questProgressDataList, userData, userVoiceDataList, characterDressDataList,
            isCardOver);

struct MigrationMissionDataReq : AppReqBase {};
LUMO_RECORD(MigrationMissionDataReq, AppReqBase);

struct MigrationMissionDataRes : AppResBase {
  // Named without the Location of achievementLocationMissionTitleList above, so code shared by
  // these responses has to take the list itself and not rely on the member's name.
  std::vector<std::string> achievementMissionTitleList;
};
LUMO_RECORD(MigrationMissionDataRes, AppResBase, achievementMissionTitleList);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/location_mission_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
