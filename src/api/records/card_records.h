// Requests and responses for the player's cards and their growth.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/master/records/evolution.h"
#include "data/player/records/item_records.h"
#include "data/player/records/obtained_stuffs.h"
#include "data/player/records/user_records.h"

namespace Lumo {

// Describes the calls on the player's cards as plain records, a request with its answer, which the
// endpoints pair up; those come last because their rows name the records as types. Each
// LUMO_RECORD repeats the struct's base, or void where it has none, and its fields, so a new field
// goes into both, and a new record also needs a LUMO_RECORD_TYPE in one of the source files.
// Shared members are null until filled. CardDataRecord is only declared here, so code that looks
// into a card includes its header.
struct CardDataRecord;

struct CardDataReq : AppReqBase {};
LUMO_RECORD(CardDataReq, AppReqBase);

struct CardSellReq : AppReqBase {
  // A list despite the singular name, so one call can sell several cards.
  std::vector<int64_t> cardDataId;
};
LUMO_RECORD(CardSellReq, AppReqBase, cardDataId);

struct CardEnhanceReq : AppReqBase {
  int64_t baseCardDataId = 0;
  // Also a list; the answer calls its own materialCardDataIdList.
  std::vector<int64_t> materialCardDataId;
};
LUMO_RECORD(CardEnhanceReq, AppReqBase, baseCardDataId, materialCardDataId);

// A card and an item each have a material id of their own, which is 0 until set; nothing in the
// record keeps both from being set.
struct CardLimitBreakReq : AppReqBase {
  int64_t baseCardDataId = 0;
  int64_t materialCardDataId = 0;
  int64_t materialItemDataId = 0;
};
LUMO_RECORD(CardLimitBreakReq, AppReqBase, baseCardDataId, materialCardDataId, materialItemDataId);

struct CardEvolutionReq : AppReqBase {
  int64_t baseCardDataId = 0;
};
LUMO_RECORD(CardEvolutionReq, AppReqBase, baseCardDataId);

struct CardRareBreakReq : AppReqBase {
  int64_t baseCardDataId = 0;
};
LUMO_RECORD(CardRareBreakReq, AppReqBase, baseCardDataId);

struct CardProtectReq : AppReqBase {
  int64_t cardDataId = 0;
};
LUMO_RECORD(CardProtectReq, AppReqBase, cardDataId);

// Has the same field as CardProtectReq but is a separate type, so the compiler can tell the two
// requests apart.
struct CardUnProtectReq : AppReqBase {
  int64_t cardDataId = 0;
};
LUMO_RECORD(CardUnProtectReq, AppReqBase, cardDataId);

struct CardSuperEvolutionReq : AppReqBase {
  int64_t cardDataId = 0;
};
LUMO_RECORD(CardSuperEvolutionReq, AppReqBase, cardDataId);

struct CardSpecialAbilityOpenReq : AppReqBase {
  int64_t cardDataId = 0;
  // Mst ids are int in these records, while the ids of the player's cards and items are int64_t.
  int specialAbilityMstId = 0;
};
LUMO_RECORD(CardSpecialAbilityOpenReq, AppReqBase, cardDataId, specialAbilityMstId);

struct CardSpecialAbilityLevelUpReq : AppReqBase {
  int64_t cardDataId = 0;
  int specialAbilityMstId = 0;
  // Of the three ability requests only this one names material cards.
  std::vector<int64_t> materialCardDataIdList;
};
LUMO_RECORD(CardSpecialAbilityLevelUpReq, AppReqBase, cardDataId, specialAbilityMstId, materialCardDataIdList);

struct CardSpecialAbilityResetReq : AppReqBase {
  int64_t cardDataId = 0;
  int specialAbilityMstId = 0;
};
LUMO_RECORD(CardSpecialAbilityResetReq, AppReqBase, cardDataId, specialAbilityMstId);

// One end time stands for all the cards in the list, so cards with another end need an entry of
// their own.
struct LockCardData {
  DateTime endTime;
  std::vector<int64_t> CardDataIdList;
};
LUMO_RECORD(LockCardData, void, endTime, CardDataIdList);

struct CardDataRes : AppResBase {
  SharedList<CardDataRecord> CardDataList;
  // No value means no list at all, which differs from an empty one, so test it before reading.
  std::optional<SharedList<LockCardData>> LockCardList;
  SharedList<CardSpecialAbilityDataRecord> CardSpecialAbilityDataList;
  SharedList<CardSpecialAbilityOpenDataRecord> CardSpecialAbilityOpenDataList;
};
LUMO_RECORD(CardDataRes, AppResBase, CardDataList, LockCardList, CardSpecialAbilityDataList,
            CardSpecialAbilityOpenDataList);

// Pairs each price with its card's id, so a reader can match by id and need not rely on the order
// of the request.
struct CardSellPrice {
  int64_t cardDataId = 0;
  int sellPrice = 0;
};
LUMO_RECORD(CardSellPrice, void, cardDataId, sellPrice);

struct CardSellRes : AppResBase {
  Shared<UserDataRecord> UserData;
  SharedList<CardSellPrice> priceList;
  Shared<ObtainedStuffs> PresentList;
  std::vector<std::string> achievementMissionTitleList;
  std::vector<std::string> achievementSubMissionTitleList;
};
LUMO_RECORD(CardSellRes, AppResBase, UserData, priceList, PresentList, achievementMissionTitleList,
            achievementSubMissionTitleList);

struct CardEnhanceRes : AppResBase {
  int bonusType = 0;
  Shared<CardDataRecord> CardData;
  Shared<UserDataRecord> UserData;
  Shared<ObtainedStuffs> PresentList;
  std::vector<int64_t> materialCardDataIdList;
  std::vector<std::string> achievementMissionTitleList;
  std::vector<std::string> achievementSubMissionTitleList;
  std::vector<std::string> achievementTitleList;
};
LUMO_RECORD(CardEnhanceRes, AppResBase, bonusType, CardData, UserData, PresentList, materialCardDataIdList,
            achievementMissionTitleList, achievementSubMissionTitleList, achievementTitleList);

// The one answer here with the tutorial's data. ItemData is a single row, as the request has room
// for one item.
struct CardLimitBreakRes : AppResBase {
  Shared<CardDataRecord> CardData;
  Shared<UserDataRecord> UserData;
  Shared<UserTutorialDataRecord> userTutorialData;
  Shared<ItemDataRecord> ItemData;
  int64_t materialCardDataId = 0;
  std::vector<std::string> achievementMissionTitleList;
};
LUMO_RECORD(CardLimitBreakRes, AppResBase, CardData, UserData, userTutorialData, ItemData, materialCardDataId,
            achievementMissionTitleList);

struct CardEvolutionRes : AppResBase {
  Shared<CardDataRecord> CardData;
  Shared<UserDataRecord> UserData;
  std::vector<std::string> achievementMissionTitleList;
  std::vector<std::string> achievementTitleList;
};
LUMO_RECORD(CardEvolutionRes, AppResBase, CardData, UserData, achievementMissionTitleList, achievementTitleList);

struct CardRareBreakRes : AppResBase {
  Shared<CardDataRecord> CardData;
  Shared<UserDataRecord> UserData;
  // A list, where a limit break has a single ItemData, so code that serves both has to treat them
  // apart.
  SharedList<ItemDataRecord> ItemDataList;
  std::vector<std::string> achievementMissionTitleList;
};
LUMO_RECORD(CardRareBreakRes, AppResBase, CardData, UserData, ItemDataList, achievementMissionTitleList);

struct CardProtectRes : AppResBase {
  bool isStockCard = false;
  // A list although the request names one card, so a reader finds the card by its id.
  SharedList<CardDataRecord> CardDataList;
};
LUMO_RECORD(CardProtectRes, AppResBase, isStockCard, CardDataList);

struct CardUnProtectRes : AppResBase {
  bool isStockCard = false;
  SharedList<CardDataRecord> CardDataList;
};
LUMO_RECORD(CardUnProtectRes, AppResBase, isStockCard, CardDataList);

// Has no UserData, unlike the other growth answers, so the player's own row cannot be refreshed
// from it.
struct CardSuperEvolutionRes : AppResBase {
  Shared<CardDataRecord> CardData;
  std::vector<std::string> achievementMissionTitleList;
};
LUMO_RECORD(CardSuperEvolutionRes, AppResBase, CardData, achievementMissionTitleList);

struct CardSpecialAbilityOpenRes : AppResBase {
  Shared<UserDataRecord> UserData;
  Shared<CardDataRecord> CardData;
  SharedList<CardSpecialAbilityDataRecord> CardSpecialAbilityDataList;
  SharedList<ItemDataRecord> ItemDataList;
  std::vector<std::string> achievementMissionTitleList;
  // A single row of the type that CardDataRes holds as a list; the ability list above is of
  // another type.
  Shared<CardSpecialAbilityOpenDataRecord> CardSpecialAbilityOpenData;
};
LUMO_RECORD(CardSpecialAbilityOpenRes, AppResBase, UserData, CardData, CardSpecialAbilityDataList, ItemDataList,
            achievementMissionTitleList, CardSpecialAbilityOpenData);

struct CardSpecialAbilityLevelUpRes : AppResBase {
  Shared<UserDataRecord> UserData;
  Shared<CardDataRecord> CardData;
  SharedList<CardSpecialAbilityDataRecord> CardSpecialAbilityDataList;
  std::vector<std::string> achievementMissionTitleList;
  std::vector<int64_t> materialCardDataIdList;
  SharedList<ItemDataRecord> ItemDataList;
};
LUMO_RECORD(CardSpecialAbilityLevelUpRes, AppResBase, UserData, CardData, CardSpecialAbilityDataList,
            achievementMissionTitleList, materialCardDataIdList, ItemDataList);

// Has no user data, items or mission titles, unlike the answers to opening and levelling up.
struct CardSpecialAbilityResetRes : AppResBase {
  Shared<CardDataRecord> CardData;
  SharedList<CardSpecialAbilityDataRecord> CardSpecialAbilityDataList;
};
LUMO_RECORD(CardSpecialAbilityResetRes, AppResBase, CardData, CardSpecialAbilityDataList);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/card_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
