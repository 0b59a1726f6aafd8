// Other players, as the follow lists and the choice of a support friend show them.
#pragma once

#include "base/record.h"
#include "data/master/records/evolution.h"

namespace Lumo {

struct CardDataRecord;

class CardDetailParamEntity;

// A candidate for the friend's slot of a party.
struct QuestFriendListDataRecord : RecordBase {
  int userId = 0;
  int fixedFriendMstId = 0;  // set for a helper that the server offers in place of a player
  std::string name;
  int level = 0;
  DateTime lastQuestBringTime;
  int friendStatus = 0;
  int friendPoint = 0;
  int musicMstId = 0;
  int deckIndex = 0;
  int deckDataId = 0;
  int symbolMstId = 0;
  DateTime lastPlayTime;
  SharedList<CardDataRecord> cardList;
  SharedList<CardSpecialAbilityDataRecord> specialAbilityDataList;
  bool isFavorite = false;

  Shared<CardDetailParamEntity> cardDetail;  // not sent: the screen fills it in
};
LUMO_RECORD(QuestFriendListDataRecord, RecordBase, userId, fixedFriendMstId, name, level, lastQuestBringTime,
            friendStatus, friendPoint, musicMstId, deckIndex, deckDataId, symbolMstId, lastPlayTime, cardList,
            specialAbilityDataList, isFavorite);

namespace Friend {

struct CardDataMapRecord {
  Shared<CardDataRecord> GearCardData;
  Shared<CardDataRecord> SupportCardData1;
  Shared<CardDataRecord> SupportCardData2;
};
LUMO_RECORD(CardDataMapRecord, void, GearCardData, SupportCardData1, SupportCardData2);

}  // namespace Friend

struct FriendDataRecord : RecordBase {
  int userId = 0;
  std::string name;
  int level = 0;
  int deckIndex = 0;
  int deckDataId = 0;
  int symbolMstId = 0;
  DateTime updatedTime;
  Shared<Friend::CardDataMapRecord> CardDataMap;
  bool isFollow = false;
  bool isFollower = false;
  bool isFollowerMax = false;
  bool isFavorite = false;
  int musicMstId = 0;
  SharedList<CardSpecialAbilityDataRecord> specialAbilityDataList;

  Shared<CardDetailParamEntity> cardDetail;  // not sent: the screen fills it in
};
LUMO_RECORD(FriendDataRecord, RecordBase, userId, name, level, deckIndex, deckDataId, symbolMstId, updatedTime,
            CardDataMap, isFollow, isFollower, isFollowerMax, isFavorite, musicMstId, specialAbilityDataList);

}  // namespace Lumo
