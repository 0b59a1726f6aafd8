// What the event screen loaded of the running events, a record for each form: the cup's term, the player's season and
// main party; the limited arena's term and the player's standing in it. Each form's part fills its own; the search for
// an opponent, the rewards and the screen's timers read them.
#pragma once

#include "base/date_time.h"
#include "base/shared.h"

namespace Lumo {

class PartyDataEntity;
struct CardDataRecord;
struct ChallengeCupMstRecord;
struct ChallengeCupUserDataRecord;
struct ChallengeCupUserSeasonDataRecord;
struct LimitedArenaMstRecord;
struct LimitedArenaTopRes;
struct LimitedArenaUserSeasonDataRecord;
struct RankingData;

struct ChallengeCupStanding {
  int ChallengeCupEventId = 0;
  bool isOpenPvpEvent = true;
  bool isNotRanking = true;
  Shared<ChallengeCupMstRecord> challengeCupMstRecord;
  Shared<ChallengeCupUserSeasonDataRecord> challengeCupUserSeasonData;
  Shared<ChallengeCupUserDataRecord> challengeCupUserData;
  Shared<RankingData> challengeCupRankingData;
  Shared<PartyDataEntity> partyDataEntity;
  SharedList<CardDataRecord> deckGearCardDataList;
  int consecutivePoint = 0;
  bool rewardDone = true;
  DateTime remainTime, remainBattleTime;
};

struct LimitedArenaStanding {
  int limitedArenaMstId = 0;
  bool isNotRankingLimitedArena = true;
  bool isPassing = false;
  bool isReceivedLimitedArenaReward = false;
  Shared<LimitedArenaMstRecord> limitedArenaMstRecord;
  Shared<LimitedArenaUserSeasonDataRecord> limitedArenaUserSeasonDataRecord;
  Shared<LimitedArenaTopRes> limitedArenaTopRes;
  DateTime limitedArenaRemainTime, limitedArenaBattleRemainTime;
};

}  // namespace Lumo
