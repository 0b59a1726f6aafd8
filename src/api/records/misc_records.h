// Requests and responses for reviews, sharing, card protection and the music-rights notice.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"

namespace Lumo {

// Defines plain data structures, each followed by a LUMO_RECORD line that names its base, or void
// for none, and then its own fields. A new field needs both the member and its name in that list,
// and a new record also needs a LUMO_RECORD_TYPE line in misc_records.cpp. The card protection
// request and answer are built from the same two setting types, so a change to either type alters
// both directions.
struct ReviewSendMessageReq : AppReqBase {
  std::string message;
};
LUMO_RECORD(ReviewSendMessageReq, AppReqBase, message);

struct ReviewSendMessageRes : AppResBase {
  bool isSuccess = false;
};
LUMO_RECORD(ReviewSendMessageRes, AppResBase, isSuccess);

struct MissionCountUpTwitterReq : AppReqBase {};
LUMO_RECORD(MissionCountUpTwitterReq, AppReqBase);

struct MissionCountUpTwitterRes : AppResBase {
  std::vector<std::string> tweetWords;
};
LUMO_RECORD(MissionCountUpTwitterRes, AppResBase, tweetWords);

// One setting for one rarity: {3, true} and {4, false} in a list protect rarity 3 and leave 4
// open. The type's spelling has to stay the same in misc_records.cpp and both config records.
struct CardProtecteionData {
  int rarity = 0;
  bool isProtected = false;
};
LUMO_RECORD(CardProtecteionData, void, rarity, isProtected);

struct MaterialProtectionData {
  bool isProtected = false;
};
LUMO_RECORD(MaterialProtectionData, void, isProtected);

struct CardProtectionConfigReq : AppReqBase {
  SharedList<CardProtecteionData> gearCard;
  SharedList<CardProtecteionData> supportCard;
  // Materials have a single switch with no rarity, hence one record where the cards have lists.
  Shared<MaterialProtectionData> materialCard;
};
LUMO_RECORD(CardProtectionConfigReq, AppReqBase, gearCard, supportCard, materialCard);

struct CardProtectionConfigRes : AppResBase {
  SharedList<CardProtecteionData> gearCard;
  SharedList<CardProtecteionData> supportCard;
  Shared<MaterialProtectionData> materialCard;
};
LUMO_RECORD(CardProtectionConfigRes, AppResBase, gearCard, supportCard, materialCard);

struct JasracDataReq : AppReqBase {};
LUMO_RECORD(JasracDataReq, AppReqBase);

struct JasracDataRes : AppResBase {
  std::string jasracData;
};
LUMO_RECORD(JasracDataRes, AppResBase, jasracData);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/misc_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
