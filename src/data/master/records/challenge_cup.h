// Records of the challenge cup. A cup runs from `startTime` to `closeTime`, both included.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

struct ChallengeCupMstRecord : RecordBase {
  int challengeCupMstId = 0;
  int battleRewardItemMstId = 0;
  DateTime startTime;
  // Still inside the cup, unlike the campaign and event windows, which exclude their closing time.
  // With a closeTime of 12:00:00 a cup is running at exactly 12:00:00 and a campaign is not, so
  // the two need different comparisons.
  DateTime closeTime;
  // A separate moment from closeTime, so battles and the cup as a whole need not end together.
  DateTime closeBattleTime;
};
LUMO_RECORD(ChallengeCupMstRecord, RecordBase, challengeCupMstId, battleRewardItemMstId, startTime, closeTime,
            closeBattleTime);

// A party rule of the selected cup; sent by the server and stored like player data.
struct ChallengeCupRuleMstRecord : RecordBase {
  // The one record here described as a plain record type rather than a master one, in keeping with
  // how it is stored.
  int challengeCupRuleMstId = 0;
  int challengeCupMstId = 0;
  std::string ruleType;
  int value = 0;
  int serial = 0;
  int characterMstId = 0;
  int attribute = 0;
};
LUMO_RECORD(ChallengeCupRuleMstRecord, RecordBase, challengeCupRuleMstId, challengeCupMstId, ruleType, value, serial,
            characterMstId, attribute);

struct ChallengeCupPointAchievementMstRecord : RecordBase {
  int challengeCupPointAchievementMstId = 0;
  // Neither this record nor its rewards carry a cup id, so the same point steps serve whichever
  // cup is running.
  int point = 0;
};
LUMO_RECORD(ChallengeCupPointAchievementMstRecord, RecordBase, challengeCupPointAchievementMstId, point);

struct ChallengeCupPointAchievementRewardMstRecord : RecordBase {
  int challengeCupPointAchievementRewardMstId = 0;
  int challengeCupPointAchievementMstId = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
};
LUMO_RECORD(ChallengeCupPointAchievementRewardMstRecord, RecordBase, challengeCupPointAchievementRewardMstId,
            challengeCupPointAchievementMstId, presentType, objectId, num);

struct ChallengeCupRankingMstRecord : RecordBase {
  int challengeCupRankingMstId = 0;
  // With rows of 1, 10 and 100, place 7 falls in the band of 10, the smallest value that is not
  // below it, and place 101 falls in none. The first place of a band follows from the band before.
  int ranking = 0;  // the last place of the band
};
LUMO_RECORD(ChallengeCupRankingMstRecord, RecordBase, challengeCupRankingMstId, ranking);

struct ChallengeCupRankingRewardMstRecord : RecordBase {
  int challengeCupRankingRewardMstId = 0;
  int challengeCupRankingMstId = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  // The bands are shared between cups but their rewards are not, so a lookup needs this id as well
  // as the band's; without it the rewards of other cups are mixed in.
  int challengeCupMstId = 0;
};
LUMO_RECORD(ChallengeCupRankingRewardMstRecord, RecordBase, challengeCupRankingRewardMstId, challengeCupRankingMstId,
            presentType, objectId, num, challengeCupMstId);

struct ChallengeCupConsecutiveVictoryBonusMstRecord : RecordBase {
  int challengeCupConsecutiveVictoryBonusMstId = 0;
  // Picks the row by the length of the streak alone, as there is no cup id to tell cups apart.
  int consecutiveVictories = 0;
  int pointBonus = 0;
  int coefficientParameter = 0;
};
LUMO_RECORD(ChallengeCupConsecutiveVictoryBonusMstRecord, RecordBase, challengeCupConsecutiveVictoryBonusMstId,
            consecutiveVictories, pointBonus, coefficientParameter);

}  // namespace Lumo
