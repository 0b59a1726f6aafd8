// The challenge cup. Its deck cards and card locks are stored; the rest comes in responses.
#pragma once

#include "base/record.h"
#include "data/player/records/arena_records.h"

namespace Lumo {

// One card position of a cup deck.
struct ChallengeCupDeckCardDataRecord : RecordBase {
  int challengeCupMstId = 0;
  int64_t deckCardDataId = 0;
  int deckDataId = 0;
  int deckUnitDataId = 0;
  int deckIndex = 0;
  int cardIndex = 0;
  int userId = 0;
  int64_t cardDataId = 0;
  int cardMstId = 0;
  int userFormationDataId = 0;
  DateTime updatedTime;
};
LUMO_RECORD(ChallengeCupDeckCardDataRecord, RecordBase, challengeCupMstId, deckCardDataId, deckDataId, deckUnitDataId,
            deckIndex, cardIndex, userId, cardDataId, cardMstId, userFormationDataId, updatedTime);

// Keeps a card bound to a cup party until the cup closes.
struct ChallengeCupCardDataRecord : RecordBase {
  int64_t cardDataId = 0;
  DateTime endTime;
};
LUMO_RECORD(ChallengeCupCardDataRecord, RecordBase, cardDataId, endTime);

// The player's profile over all cups.
struct ChallengeCupUserDataRecord {
  int userId = 0;
  int point = 0;
  std::string higherRank;
  std::string currentRank;
  int totalWin = 0;
  int totalLose = 0;
  int rewardChallengeCupMstId = 0;
  int limitedArenaSymbolType = 0;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(ChallengeCupUserDataRecord, void, userId, point, higherRank, currentRank, totalWin, totalLose,
            rewardChallengeCupMstId, limitedArenaSymbolType, createdTime, updatedTime);

// A player's standing in one cup.
struct ChallengeCupUserSeasonDataRecord : RecordBase {
  int challengeCupMstId = 0;
  int userId = 0;
  int mainDeckDataId = 0;
  int point = 0;
  std::string rank;
  int accumulationPoint = 0;
  int afterRanking = 0;
  int win = 0;
  int lose = 0;
  int consecutiveVictories = 0;
  DateTime lastVictoryTime;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(ChallengeCupUserSeasonDataRecord, RecordBase, challengeCupMstId, userId, mainDeckDataId, point, rank,
            accumulationPoint, afterRanking, win, lose, consecutiveVictories, lastVictoryTime, createdTime,
            updatedTime);

// One match.
struct ChallengeCupBattleData {
  int64_t challengeCupBattleDataId = 0;
  int challengeCupMstId = 0;
  int playerUserId = 0;
  int opponentUserId = 0;
  int winnerUserId = 0;
  int status = 0;  // 3 won, 4 lost
  DateTime finishedTime;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(ChallengeCupBattleData, void, challengeCupBattleDataId, challengeCupMstId, playerUserId, opponentUserId,
            winnerUserId, status, finishedTime, createdTime, updatedTime);

// The player's own position, in the cup and in the limited arena.
struct RankingData {
  int rank = 0;
};
LUMO_RECORD(RankingData, void, rank);

struct ChallengeCupRankingDataEntity {
  int rank = 0;
  int point = 0;
};
LUMO_RECORD(ChallengeCupRankingDataEntity, void, rank, point);

// One row of the ranking list.
struct ChallengeCupRankEntity {
  Shared<PvpUserEntity> UserIcon;
  Shared<ChallengeCupRankingDataEntity> RankingData;
};
LUMO_RECORD(ChallengeCupRankEntity, void, UserIcon, RankingData);

}  // namespace Lumo
