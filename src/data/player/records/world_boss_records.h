// World bosses and the player's standing against them. Only the support deck is stored.
#pragma once

#include "base/record.h"

namespace Lumo {

// The windows for challenges and for receiving the ranking reward.
struct WorldBossOpenDataRecord : RecordBase {
  int worldBossOpenDataId = 0;
  int worldBossMstId = 0;
  DateTime startTime;
  DateTime closeTime;
  DateTime canReceiveStartTime;
  DateTime canReceiveCloseTime;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(WorldBossOpenDataRecord, RecordBase, worldBossOpenDataId, worldBossMstId, startTime, closeTime,
            canReceiveStartTime, canReceiveCloseTime, createdTime, updatedTime);

// The player's standing against one boss, summed up over battles: the highest score, the number of
// challenges and whether the reward was received. A single battle is a WorldBossBattleDataRecord.
struct WorldBossUserDataRecord : RecordBase {
  int worldBossUserDataId = 0;
  int userId = 0;
  int worldBossMstId = 0;
  int maxScore = 0;
  int challengeCount = 0;
  bool isReceived = false;
  DateTime lastChallengeTime;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(WorldBossUserDataRecord, RecordBase, worldBossUserDataId, userId, worldBossMstId, maxScore, challengeCount,
            isReceived, lastChallengeTime, createdTime, updatedTime);

// Joins the window and the player's standing for one boss. It derives from nothing, hence void as
// the base below. Both pointers start out null, and worldBossMstId names the boss without going
// through either of them.
struct WorldBossTopData {
  Shared<WorldBossOpenDataRecord> worldBossOpenData;
  Shared<WorldBossUserDataRecord> worldBossUserData;
  int worldBossMstId = 0;
};
LUMO_RECORD(WorldBossTopData, void, worldBossOpenData, worldBossUserData, worldBossMstId);

// One battle, tied through worldBossOpenDataId to the window it belongs to and through
// worldBossMstId to the boss.
struct WorldBossBattleDataRecord : RecordBase {
  int worldBossBattleDataId = 0;
  int worldBossOpenDataId = 0;
  int worldBossMstId = 0;
  int userId = 0;
  int score = 0;
  int friendUserId = 0;
  int status = 0;
  int stamina = 0;
  int exp = 0;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(WorldBossBattleDataRecord, RecordBase, worldBossBattleDataId, worldBossOpenDataId, worldBossMstId, userId,
            score, friendUserId, status, stamina, exp, createdTime, updatedTime);

// One card in one place of a support deck: deckIndex and cardIndex give the place, cardDataId the
// card that fills it. A deck is therefore spread over several rows, not held as a list in one.
struct WorldBossSupportDeckCardDataRecord : RecordBase {
  int64_t worldBossSupportDeckCardDataId = 0;
  int deckDataId = 0;
  int deckIndex = 0;
  int cardIndex = 0;
  int userId = 0;
  int64_t cardDataId = 0;
  int cardMstId = 0;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(WorldBossSupportDeckCardDataRecord, RecordBase, worldBossSupportDeckCardDataId, deckDataId, deckIndex,
            cardIndex, userId, cardDataId, cardMstId, createdTime, updatedTime);

}  // namespace Lumo
