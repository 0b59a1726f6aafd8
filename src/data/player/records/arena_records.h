// The regular arena. The challenge cup and the limited arena reuse several of these. Only PvpDataRecord is stored.
#pragma once

#include "base/record.h"
#include "data/master/records/evolution.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/item_records.h"
#include "data/player/records/music_data_record.h"
#include "data/player/records/present_data_record.h"
#include "data/player/records/user_records.h"

namespace Lumo {

struct CardDataRecord;

// A player's standing.
struct PvpDataRecord : RecordBase {
  int userId = 0;
  int point = 0;
  std::string rank;  // a class letter and a digit, such as "S1"
  int win = 0;
  int lose = 0;
  int totalWin = 0;
  int totalLose = 0;
  int rewardPvpDataId = 0;  // the season whose rewards can be claimed
  int consecutiveVictories = 0;
  DateTime lastVictoryTime;
  int mainDeckDataId = 0;
  int limitedArenaSymbolType = 0;  // 0 none, 1 grand master, 2 SS
  int limitedArenaSymbolTargetId = 0;
};
LUMO_RECORD(PvpDataRecord, RecordBase, userId, point, rank, win, lose, totalWin, totalLose, rewardPvpDataId,
            consecutiveVictories, lastVictoryTime, mainDeckDataId, limitedArenaSymbolType, limitedArenaSymbolTargetId);

// A season.
struct PvpEntity {
  int pvpDataId = 0;
  DateTime startTime;
  DateTime closeTime;
};
LUMO_RECORD(PvpEntity, void, pvpDataId, startTime, closeTime);

struct PvpRankingEntity {
  int rank = 0;
};
LUMO_RECORD(PvpRankingEntity, void, rank);

struct PvpRankingDataEntity {
  std::string rank;
  int point = 0;
  int limitedArenaSymbolType = 0;
};
LUMO_RECORD(PvpRankingDataEntity, void, rank, point, limitedArenaSymbolType);

struct PvpCardDataEntity {
  int cardMstId = 0;
  int level = 0;
  int evolutionLevel = 0;
};
LUMO_RECORD(PvpCardDataEntity, void, cardMstId, level, evolutionLevel);

// The cards of a leader slot.
struct PvpCardDataMapEntity {
  Shared<PvpCardDataEntity> GearCardData;
  Shared<PvpCardDataEntity> SupportCardData1;
  Shared<PvpCardDataEntity> SupportCardData2;
};
LUMO_RECORD(PvpCardDataMapEntity, void, GearCardData, SupportCardData1, SupportCardData2);

struct PvpUserEntity {
  int userId = 0;
  std::string name;
  int level = 0;
  int userIconMstId = 0;
  int symbolMstId = 0;
  Shared<PvpCardDataMapEntity> CardDataMap;
};
LUMO_RECORD(PvpUserEntity, void, userId, name, level, userIconMstId, symbolMstId, CardDataMap);

// One row of the ranking list.
struct PvpRankEntity {
  int rank = 0;
  Shared<PvpUserEntity> UserIcon;
  Shared<PvpRankingDataEntity> RankingData;
};
LUMO_RECORD(PvpRankEntity, void, rank, UserIcon, RankingData);

// One match.
struct PvpBattleDataRecord {
  int64_t pvpBattleDataId = 0;
  int pvpDataId = 0;
  int playerUserId = 0;
  int opponentUserId = 0;
  int winnerUserId = 0;
  int status = 0;  // 3 won, 4 lost
  DateTime finishedTime;
};
LUMO_RECORD(PvpBattleDataRecord, void, pvpBattleDataId, pvpDataId, playerUserId, opponentUserId, winnerUserId, status,
            finishedTime);

struct OpponentPvpFormationDataEntity {
  int formationMstId = 0;
  int userFormationDataId = 0;
  int userId = 0;
  int level = 0;
  std::string formationName;
  std::string note;
  int front = 0;
  int back = 0;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(OpponentPvpFormationDataEntity, void, formationMstId, userFormationDataId, userId, level, formationName,
            note, front, back, createdTime, updatedTime);

// An opponent with the deck and everything that its rows refer to.
struct OpponentPvpUserEntity {
  Shared<UserDataRecord> UserData;
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckCardDataRecord> DeckCardDataList;
  SharedList<CardDataRecord> CardDataList;
  SharedList<MusicDataRecord> MusicDataList;
  Shared<PvpRankingEntity> RankingData;
  Shared<OpponentPvpFormationDataEntity> FormationData;
  SharedList<CardSpecialAbilityDataRecord> specialAbilityDataList;
};
LUMO_RECORD(OpponentPvpUserEntity, void, UserData, DeckData, DeckCardDataList, CardDataList, MusicDataList, RankingData,
            FormationData, specialAbilityDataList);

// One line of the point breakdown after a battle.
struct PvpBattlePointBonusList {
  std::string BonusType;
  std::string BonusText;
  int BonusPoint = 0;
};
LUMO_RECORD(PvpBattlePointBonusList, void, BonusType, BonusText, BonusPoint);

// The formation bonus of one position.
struct FormationData {
  int position = 0;
  double atkBuff = 0;
  double defBuff = 0;
};
LUMO_RECORD(FormationData, void, position, atkBuff, defBuff);

struct BattleStageDataEntity {
  std::string backgroundImg;
  bool isGround = false;
};
LUMO_RECORD(BattleStageDataEntity, void, backgroundImg, isGround);

// An arena campaign's bonus and the units that it targets.
struct CampaignEntity {
  int targetType = 0;
  std::vector<int> targetIds;
  std::string effectType;
  double effectValue = 0;
};
LUMO_RECORD(CampaignEntity, void, targetType, targetIds, effectType, effectValue);
// Whether the campaign reaches a unit or card of that character: targetType 0 reaches every one, 1 the characters
// of targetIds, another type none.
bool IsCampaignTarget(const CampaignEntity& campaign, int characterMstId);

struct MusicSkillDataEntity {
  int type = 0;
  std::string attribute;
  std::string effect;
  double value = 0;
};
LUMO_RECORD(MusicSkillDataEntity, void, type, attribute, effect, value);

// How a season ended for the player.
struct PvpUserSeasonData : RecordBase {
  std::string afterRank;
  int afterRanking = 0;
};
LUMO_RECORD(PvpUserSeasonData, RecordBase, afterRank, afterRanking);

struct PvpRankRewardData {
  int pvpRankRewardMstId = 0;
  int pvpRankMstId = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
};
LUMO_RECORD(PvpRankRewardData, void, pvpRankRewardMstId, pvpRankMstId, presentType, objectId, num);

// What the reward call granted.
struct PvpPresentList {
  SharedList<ItemDataRecord> itemDataList;
  SharedList<UserSymbolDataRecord> userSymbolDataList;
  SharedList<PresentDataRecord> presentDataList;
  Shared<UserDataRecord> userData;
};
LUMO_RECORD(PvpPresentList, void, itemDataList, userSymbolDataList, presentDataList, userData);

struct PvpRewardRecord {
  int pvpRankMstId = 0;
  std::string rank;
  int promotionPoint = 0;
  int demotionPoint = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
};
LUMO_RECORD(PvpRewardRecord, void, pvpRankMstId, rank, promotionPoint, demotionPoint, presentType, objectId, num);

struct PvpRewardDetailEntity {
  std::string presentType;
  int objectId = 0;
  int num = 0;
};
LUMO_RECORD(PvpRewardDetailEntity, void, presentType, objectId, num);

struct PvpRewardEntity {
  int pvpRankMstId = 0;
  std::string rank;
  int promotionPoint = 0;
  int demotionPoint = 0;
  SharedList<PvpRewardDetailEntity> presentList;
};
LUMO_RECORD(PvpRewardEntity, void, pvpRankMstId, rank, promotionPoint, demotionPoint, presentList);

}  // namespace Lumo
