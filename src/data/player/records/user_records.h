// The player's own status row and the two tutorial rows.
#pragma once

#include "base/record.h"

namespace Lumo {

// The logged-in player. Each point kind is a count and the time of its last change; RecoverTimeCalc derives the
// current value.
struct UserDataRecord : RecordBase {
  int userId = 0;
  int abandoned = 0;
  std::string name;
  int level = 0;
  int exp = 0;
  std::string birthday;  // MMDD, empty when not set
  int virtualMoney = 0;
  int friendPoint = 0;
  int ap = 0;
  DateTime apLastUpdateTime;
  int ep = 0;
  DateTime epLastUpdateTime;
  int bp = 0;
  DateTime bpLastUpdateTime;
  int cp = 0;
  DateTime cpLastUpdateTime;
  int fp = 0;
  DateTime fpLastUpdateTime;
  int userIconMstId = 0;
  int symbolMstId = 0;
  int mainDeckDataId = 0;
  std::string playerId;  // the public id that others search for
  int maxCard = 0;
  int maxCardStock = 0;
  int isGameMaster = 0;
  int banType = 0;
  DateTime banExpireTime;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(UserDataRecord, RecordBase, userId, abandoned, name, level, exp, birthday, virtualMoney, friendPoint, ap,
            apLastUpdateTime, ep, epLastUpdateTime, bp, bpLastUpdateTime, cp, cpLastUpdateTime, fp, fpLastUpdateTime,
            userIconMstId, symbolMstId, mainDeckDataId, playerId, maxCard, maxCardStock, isGameMaster, banType,
            banExpireTime, createdTime, updatedTime);

// How far the opening tutorial has come.
struct TutorialDataRecord : RecordBase {
  int userId = 0;
  std::string tutorialStep;  // a decimal number
};
LUMO_RECORD(TutorialDataRecord, RecordBase, userId, tutorialStep);

// Feature-unlock flags: 0 locked, 1 unlocked, 2 tutorial finished.
struct UserTutorialDataRecord : RecordBase {
  int userId = 0;
  int questClear1_3 = 0;
  int questClear1_10 = 0;
  int questClear1_20 = 0;
  int questClear3_20 = 0;
  int gearCardLimitBreak = 0;
  int qvQuest = 0;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(UserTutorialDataRecord, RecordBase, userId, questClear1_3, questClear1_10, questClear1_20, questClear3_20,
            gearCardLimitBreak, qvQuest, createdTime, updatedTime);

struct LoginBonusDataRecord : RecordBase {
  int userId = 0;
  int loginBonusMstId = 0;
  int dayCount = 0;  // days received so far
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(LoginBonusDataRecord, RecordBase, userId, loginBonusMstId, dayCount, createdTime, updatedTime);

struct UserIconDataRecord : RecordBase {
  int userIconDataId = 0;
  int userId = 0;
  int userIconMstId = 0;
  int isSuffer = 0;  // non-zero: already owned, so converted into the substitute reward
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(UserIconDataRecord, RecordBase, userIconDataId, userId, userIconMstId, isSuffer, createdTime, updatedTime);

// An owned title.
struct UserSymbolDataRecord : RecordBase {
  int userSymbolDataId = 0;
  int userId = 0;
  int symbolMstId = 0;
  DateTime createdTime;
};
LUMO_RECORD(UserSymbolDataRecord, RecordBase, userSymbolDataId, userId, symbolMstId, createdTime);

}  // namespace Lumo
