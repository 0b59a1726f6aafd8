// What a draw or a reward gave. UserInventoryManager stores it.
#pragma once

#include "base/record.h"
#include "data/player/records/item_records.h"
#include "data/player/records/music_data_record.h"
#include "data/player/records/present_data_record.h"
#include "data/player/records/quest_records.h"
#include "data/player/records/user_records.h"

namespace Lumo {

// Carries granted things grouped by kind, one list per kind plus a single user row, and describes
// a reward for display in a separate, flat struct. CardDataRecord is only forward-declared, so
// code that reads the cards has to include card_records.h itself.
struct CardDataRecord;

// Has the same members as LimitedArenaPresentList except userSymbolDataList, so symbols have no
// place here.
struct ObtainedStuffs {
  SharedList<CardDataRecord> cardDataList;
  SharedList<ItemDataRecord> itemDataList;
  SharedList<MusicDataRecord> musicDataList;
  SharedList<QuestProgressDataRecord> questProgressDataList;
  SharedList<PresentDataRecord> presentDataList;
  Shared<UserDataRecord> userData;
  SharedList<UserIconDataRecord> userIconDataList;
};
LUMO_RECORD(ObtainedStuffs, void, cardDataList, itemDataList, musicDataList, questProgressDataList, presentDataList,
            userData, userIconDataList);

// One reward as a screen shows it.
struct RewardData {
  int iObjectId = 0;
  int iNum = 0;
  std::string strPresentType;
};
LUMO_RECORD(RewardData, void, iObjectId, iNum, strPresentType);

}  // namespace Lumo
