// Requests and responses for the player's own record, items, login bonuses, titles and icons.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/item_records.h"
#include "data/player/records/music_data_record.h"
#include "data/player/records/present_data_record.h"
#include "data/player/records/user_records.h"

namespace Lumo {

// Covers the player's own data: reading the user record and items, using an item, collecting login
// bonuses, changing the profile and equipping a symbol or an icon. The requests that only read,
// and the one that adds a login bonus, have no fields of their own. Equipping returns a
// UserDataRecord, the same type that UserDataRes brings, so the caller can handle both alike.
// Descriptions are compiled in two source files, with the symbol and icon records apart from the
// others.
struct UserDataReq : AppReqBase {};
LUMO_RECORD(UserDataReq, AppReqBase);

struct ItemDataReq : AppReqBase {};
LUMO_RECORD(ItemDataReq, AppReqBase);

struct LoginBonusDataReq : AppReqBase {};
LUMO_RECORD(LoginBonusDataReq, AppReqBase);

struct AddLoginBonusReq : AppReqBase {};
LUMO_RECORD(AddLoginBonusReq, AppReqBase);

struct SymbolDataListReq : AppReqBase {};
LUMO_RECORD(SymbolDataListReq, AppReqBase);

struct IconDataListReq : AppReqBase {};
LUMO_RECORD(IconDataListReq, AppReqBase);

struct UserDataRes : AppResBase {
  Shared<UserDataRecord> userData;
  std::string tutorialStep;
};
LUMO_RECORD(UserDataRes, AppResBase, userData, tutorialStep);

struct ItemDataRes : AppResBase {
  // A list in spite of the singular name; in UseItemRes the same name holds one record.
  SharedList<ItemDataRecord> itemData;
};
LUMO_RECORD(ItemDataRes, AppResBase, itemData);

struct UseItemReq : AppReqBase {
  int itemMstId = 0;
};
LUMO_RECORD(UseItemReq, AppReqBase, itemMstId);

struct UseItemRes : AppResBase {
  Shared<ItemDataRecord> itemData;
  // False until set, so an unfilled response counts as a failed use.
  bool isSuccess = false;
  std::string error;
};
LUMO_RECORD(UseItemRes, AppResBase, itemData, isSuccess, error);

struct LoginBonusDataRes : AppResBase {
  SharedList<LoginBonusDataRecord> loginBonusDataList;
};
LUMO_RECORD(LoginBonusDataRes, AppResBase, loginBonusDataList);

// A nested entry of AddLoginBonusRes with no response base, hence the void in its description.
struct HelpBoxRecord {
  std::string amenityLabel;
  int amount = 0;
};
LUMO_RECORD(HelpBoxRecord, void, amenityLabel, amount);

// One login bonus can bring presents, music and mission titles along with it, so the caller has
// more to take over than the bonus list.
struct AddLoginBonusRes : AppResBase {
  SharedList<LoginBonusDataRecord> loginBonusDataList;
  SharedList<PresentDataRecord> presentDataList;
  SharedList<MusicDataRecord> musicDataList;
  std::vector<std::string> achievementMissionTitleList;
  SharedList<HelpBoxRecord> helpBoxDataList;
};
LUMO_RECORD(AddLoginBonusRes, AppResBase, loginBonusDataList, presentDataList, musicDataList,
            achievementMissionTitleList, helpBoxDataList);

// Each field is optional, so one left unset differs from one set to an empty string. To change the
// name alone, set name and leave month and day unset.
struct UserUpdateReq : AppReqBase {
  std::optional<std::string> name;
  std::optional<std::string> month;
  std::optional<std::string> day;
};
LUMO_RECORD(UserUpdateReq, AppReqBase, name, month, day);

struct UserUpdateRes : AppResBase {
  bool isSuccess = false;
};
LUMO_RECORD(UserUpdateRes, AppResBase, isSuccess);

struct SymbolDataListRes : AppResBase {
  SharedList<UserSymbolDataRecord> userSymbolDataList;
};
LUMO_RECORD(SymbolDataListRes, AppResBase, userSymbolDataList);

struct EquipSymbolReq : AppReqBase {
  int symbolMstId = 0;
};
LUMO_RECORD(EquipSymbolReq, AppReqBase, symbolMstId);

struct EquipSymbolRes : AppResBase {
  Shared<UserDataRecord> userData;
};
LUMO_RECORD(EquipSymbolRes, AppResBase, userData);

struct EquipIconRes : AppResBase {
  Shared<UserDataRecord> userData;
};
LUMO_RECORD(EquipIconRes, AppResBase, userData);

struct IconDataListRes : AppResBase {
  SharedList<UserIconDataRecord> userIconDataList;
};
LUMO_RECORD(IconDataListRes, AppResBase, userIconDataList);

// The field is userIconMstId, where its counterpart in EquipSymbolReq is plain symbolMstId.
struct EquipIconReq : AppReqBase {
  int userIconMstId = 0;
};
LUMO_RECORD(EquipIconReq, AppReqBase, userIconMstId);

// Stands apart from the other responses: it doesn't derive from AppResBase, so code written for
// that base won't accept it.
struct MaintenanceRes {
  DateTime startTime;
  DateTime closeTime;
  std::string maintenanceType;
};
LUMO_RECORD(MaintenanceRes, void, startTime, closeTime, maintenanceType);

// The endpoints of these records.
namespace Endpoints {

// The maintenance notice: a plain page, which the client opens and the server serves.
inline constexpr const char* MaintenancePage = "/web/maintenance/";

#include "api/records/user_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
