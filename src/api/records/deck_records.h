// Requests and responses for parties.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/challenge_cup_records.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/limited_arena_records.h"
#include "data/player/records/world_boss_records.h"

namespace Lumo {

// Declared by name alone, which is enough for the CardDataList member of DeckDataRes. The full
// type is in data/player/records/card_records.h, which deck_records.cpp includes before it
// compiles the descriptions; code that reads the cards has to include it too.
struct CardDataRecord;

struct DeckDataReq : AppReqBase {};
LUMO_RECORD(DeckDataReq, AppReqBase);

struct DeckDataRes : AppResBase {
  SharedList<DeckDataRecord> DeckDataList;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
  SharedList<DeckCardDataRecord> DeckCardDataList;
  SharedList<CardDataRecord> CardDataList;
};
// The arguments are the record, its base and then the fields by name. A member added to the struct
// alone stays out of this list, so a new field has to be written in both places.
LUMO_RECORD(DeckDataRes, AppResBase, DeckDataList, DeckUnitDataList, DeckCardDataList, CardDataList);

struct ExUserDeckDataRes : AppResBase {
  SharedList<ExUserDeckDataRecord> ExDeckData;
};
LUMO_RECORD(ExUserDeckDataRes, AppResBase, ExDeckData);

struct DeckDataSetReq : AppReqBase {
  Shared<DeckDataRecord> DeckData;
  // A list, like DeckCardData below, though DeckDataSetRes calls its own two DeckUnitDataList and
  // DeckCardDataList; code that copies between request and response has to pair the names itself.
  SharedList<DeckUnitDataRecord> DeckUnitData;
  SharedList<DeckCardDataRecord> DeckCardData;
};
LUMO_RECORD(DeckDataSetReq, AppReqBase, DeckData, DeckUnitData, DeckCardData);

struct DeckDataSetRes : AppResBase {
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
  SharedList<DeckCardDataRecord> DeckCardDataList;
};
LUMO_RECORD(DeckDataSetRes, AppResBase, DeckData, DeckUnitDataList, DeckCardDataList);

struct ReleaseDeckReq : AppReqBase {
  int64_t cardDataId = 0;
};
LUMO_RECORD(ReleaseDeckReq, AppReqBase, cardDataId);

struct DeckList {
  SharedList<DeckDataRecord> DeckDataList;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
  SharedList<DeckCardDataRecord> DeckCardDataList;
};
// The second argument is void because DeckList has no base: it is a part of ReleaseDeckRes, not a
// response by itself.
LUMO_RECORD(DeckList, void, DeckDataList, DeckUnitDataList, DeckCardDataList);

struct ReleaseDeckRes : AppResBase {
  // The type is written with Lumo:: because the member has the same name, which hides the type
  // inside this struct.
  Shared<Lumo::DeckList> DeckList;
  SharedList<ExUserDeckDataRecord> ExDeckDataList;
  SharedList<WorldBossSupportDeckCardDataRecord> supportDeckCardDataList;
  SharedList<ChallengeCupDeckCardDataRecord> ChallengeCupDeckList;
  SharedList<LimitedArenaDeckCardDataRecord> LimitedArenaDeckList;
};
LUMO_RECORD(ReleaseDeckRes, AppResBase, DeckList, ExDeckDataList, supportDeckCardDataList, ChallengeCupDeckList,
            LimitedArenaDeckList);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/deck_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
