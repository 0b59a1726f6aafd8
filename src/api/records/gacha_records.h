// Requests and responses for gachas.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/master/records/box.h"
#include "data/master/records/gacha.h"
#include "data/player/records/draw_records.h"
#include "data/player/records/item_records.h"
#include "data/player/records/obtained_stuffs.h"
#include "data/player/records/present_data_record.h"
#include "data/player/records/user_records.h"

namespace Lumo {

// The name alone is enough for CardDataList in GachaDrawRes. gacha_records.cpp includes
// card_records.h for the full type, and so must code that reads the drawn cards.
struct CardDataRecord;

struct GachaIndexReq : AppReqBase {};
LUMO_RECORD(GachaIndexReq, AppReqBase);

// One entry of GachaIndexRes::GachaList, without a base. It mixes whole records, such as GachaMst,
// with bare card ids, which a reader has to look up elsewhere.
struct GachaData {
  Shared<GachaMstRecord> GachaMst;
  Shared<GachaDetailMstRecord> GachaDetailMst;
  Shared<GachaUserDataRecord> GachaUserData;
  std::vector<int> pickupCardMstIdList;
  std::vector<int> windowDisplayCardMstIdList;
  Shared<GachaStepUpMstRecord> GachaStepUpMst;
  int stepUpCount = 0;
  // 0 until set, as is stepUpCount, so a 0 that was received and a field that was left alone look
  // the same.
  int setCardMstId = 0;
  std::vector<std::string> gachaDrawList;
};
LUMO_RECORD(GachaData, void, GachaMst, GachaDetailMst, GachaUserData, pickupCardMstIdList, windowDisplayCardMstIdList,
            GachaStepUpMst, stepUpCount, setCardMstId, gachaDrawList);

struct GachaIndexRes : AppResBase {
  SharedList<GachaData> GachaList;
  // This list and those below stand beside GachaList, not inside its entries, so a reader has to
  // join them to a GachaData itself.
  SharedList<GachaNameMstRecord> GachaNameMstList;
  SharedList<GachaImageMstRecord> GachaImageMstList;
  SharedList<TreasureBoxScheduleMstRecord> TreasureBoxScheduleMstList;
  SharedList<TreasureBoxMstRecord> TreasureBoxMstList;
  SharedList<TreasureBoxOpenItemMstRecord> TreasureBoxOpenItemMstList;
};
LUMO_RECORD(GachaIndexRes, AppResBase, GachaList, GachaNameMstList, GachaImageMstList, TreasureBoxScheduleMstList,
            TreasureBoxMstList, TreasureBoxOpenItemMstList);

struct GachaDrawReq : AppReqBase {
  int gachaMstId = 0;
};
LUMO_RECORD(GachaDrawReq, AppReqBase, gachaMstId);

struct GachaPresentMst {
  // The braces value-initialize it, so that a default-made record holds a defined value instead of
  // an indeterminate one.
  PresentType presentType = {};
  int objectId = 0;
  int num = 0;
};
LUMO_RECORD(GachaPresentMst, void, presentType, objectId, num);

struct GachaDrawRes : AppResBase {
  Shared<UserDataRecord> UserData;
  SharedList<CardDataRecord> CardDataList;
  SharedList<ItemDataRecord> ItemDataList;
  // A single ObtainedStuffs in spite of the name, while GachaPresent below is a list in spite of
  // its own.
  Shared<ObtainedStuffs> PresentList;
  SharedList<GachaPresentMst> GachaPresent;
  // Ids only; the full card records of this response are in CardDataList.
  std::vector<int> PresentCardMstIdList;
  std::vector<std::string> achievementMissionTitleList;
  bool shouldBeOpenReviewPopup = false;
};
LUMO_RECORD(GachaDrawRes, AppResBase, UserData, CardDataList, ItemDataList, PresentList, GachaPresent,
            PresentCardMstIdList, achievementMissionTitleList, shouldBeOpenReviewPopup);

// Both fields are plain ints, so the compiler accepts swapped ids; set them by name.
struct GachaSetDesiredCardReq : AppReqBase {
  int gachaMstId = 0;
  int cardMstId = 0;
};
LUMO_RECORD(GachaSetDesiredCardReq, AppReqBase, gachaMstId, cardMstId);

// Has no field that echoes the chosen card, so a caller that needs it afterwards has to keep it
// from the request.
struct GachaSetDesiredCardRes : AppResBase {};
LUMO_RECORD(GachaSetDesiredCardRes, AppResBase);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/gacha_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
