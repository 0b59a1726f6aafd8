// The tables that only the server reads. Their rows are written in content/tables/ like those of the master tables.
#pragma once

#include "base/record.h"
#include "data/master/records/box.h"
#include "data/master/records/challenge_cup.h"
#include "data/master/records/enemy.h"
#include "data/master/records/gacha.h"
#include "data/master/records/home.h"
#include "data/master/records/limited_arena.h"
#include "data/master/records/skill.h"
#include "data/player/records/world_boss_records.h"

namespace Lumo::Server {

// The day around which the content's dates are written (server/frame/content_calendar.h).
struct ContentCalendarRecord : RecordBase {
  DateTime contentDay;
};
LUMO_RECORD(ContentCalendarRecord, RecordBase, contentDay);

// What a new account starts with. `account` is "fresh" or "veteran"; a veteran gets the rows of both.
struct StartingCardRecord : RecordBase {
  std::string account;
  int cardMstId = 0;
  int level = 0;
  int evolutionLevel = 0;
  int slot = 0;  // with `position`, its place in the first party; 0 for none
  int position = 0;
  int expertLevel = 0;  // of the bond with the card's serial
  int voice1 = 0;       // and whether that bond has unlocked its first and second bond voice
  int voice2 = 0;
};
LUMO_RECORD(StartingCardRecord, RecordBase, account, cardMstId, level, evolutionLevel, slot, position, expertLevel,
            voice1, voice2);

struct StartingGiftRecord : RecordBase {
  std::string account;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  bool inPresentBox = false;  // waits in the present box, to be received there
};
LUMO_RECORD(StartingGiftRecord, RecordBase, account, presentType, objectId, num, inPresentBox);

struct StartingClearRecord : RecordBase {
  std::string account;
  int questSceneMstId = 0;
};
LUMO_RECORD(StartingClearRecord, RecordBase, account, questSceneMstId);

// What an enemy fights with at level 1. Its attribute, tribe and type are in EnemyMst.
struct EnemyStatsRecord : RecordBase {
  int enemyMstId = 0;
  std::string name;
  std::string prefabName;
  int size = 0;
  int hp = 0;
  int attack = 0;
  int defence = 0;
  int speed = 0;
  int hitEffect = 0;
  int skillMstId = 0;
  int passiveSkillMstId = 0;
  bool isNotDisappear = false;

  // HP, attack and defence each gain 12 % of their first value a level, so that the recommended level of a stage means
  // something and the harder difficulties need a built party.
  static int AtLevel(int stat, int level) { return stat * (88 + 12 * level) / 100; }
};
LUMO_RECORD(EnemyStatsRecord, RecordBase, enemyMstId, name, prefabName, size, hp, attack, defence, speed, hitEffect,
            skillMstId, passiveSkillMstId, isNotDisappear);

struct EnemyResistanceRecord : RecordBase {
  int enemyMstId = 0;
  std::string targetEffectType;
};
LUMO_RECORD(EnemyResistanceRecord, RecordBase, enemyMstId, targetEffectType);

struct QuestWaveRecord : RecordBase {
  int questWaveMstId = 0;
  int questSceneMstId = 0;
  int partNum = 0;
  int waveNum = 0;
  bool isBoss = false;
  int enemyLevel = 0;
  std::string backgroundImg;
  // By position; 0 leaves it empty.
  int enemyMstId_1 = 0, enemyMstId_2 = 0, enemyMstId_3 = 0, enemyMstId_4 = 0, enemyMstId_5 = 0;
};
LUMO_RECORD(QuestWaveRecord, RecordBase, questWaveMstId, questSceneMstId, partNum, waveNum, isBoss, enemyLevel,
            backgroundImg, enemyMstId_1, enemyMstId_2, enemyMstId_3, enemyMstId_4, enemyMstId_5);

struct QuestDropRecord : RecordBase {
  int questDropRewardMstId = 0;
  int questWaveMstId = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  int dropRate = 0;         // percent
  int treasureBoxType = 0;  // 1 silver, 2 gold, 3 rainbow
};
LUMO_RECORD(QuestDropRecord, RecordBase, questDropRewardMstId, questWaveMstId, presentType, objectId, num, dropRate,
            treasureBoxType);

// One fighter of the tutorial battle, whose script depends on these numbers. Wave 0 is the party.
struct TutorialUnitRecord : RecordBase {
  int wave = 0;
  int position = 0;
  int unitId = 0;  // a card's or an enemy's master id
  int level = 0;
  int speed = 0;
  int hp = 0;  // of an enemy
};
LUMO_RECORD(TutorialUnitRecord, RecordBase, wave, position, unitId, level, speed, hp);

// What the game library's store sells for money. A product with a `detailText` is an item pack.
struct StoreProductRecord : RecordBase {
  std::string productCode;
  std::string name;
  std::string thumbnail;
  int price = 0;  // yen
  int paidStones = 0;
  int freeStones = 0;
  int passDays = 0;     // above 0 for a pass
  int dailyStones = 0;  // a pass's benefit on each day's first login
  int stockSlots = 0;
  int itemMstId = 0;
  int itemCount = 0;
  int purchaseLimit = 0;  // 0 for none
  std::string detailText;
};
LUMO_RECORD(StoreProductRecord, RecordBase, productCode, name, thumbnail, price, paidStones, freeStones, passDays,
            dailyStones, stockSlots, itemMstId, itemCount, purchaseLimit, detailText);

// A card that a gacha can give, in proportion to its weight.
struct GachaPoolRecord : RecordBase {
  std::string gachaType;
  int cardMstId = 0;
  int weight = 0;
  bool isPickup = false;
};
LUMO_RECORD(GachaPoolRecord, RecordBase, gachaType, cardMstId, weight, isPickup);

struct GachaBonusRecord : RecordBase {
  int gachaMstId = 0;
  int promisedRarity = 0;  // the least that the last card has
  int itemMstId = 0;
  int num = 0;
  std::string drawList;  // for the player, a promise a line
};
LUMO_RECORD(GachaBonusRecord, RecordBase, gachaMstId, promisedRarity, itemMstId, num, drawList);

// Another traveller, who can be taken along to a battle.
struct HelperRecord : RecordBase {
  int helperId = 0;
  int userId = 0;
  int fixedFriendMstId = 0;
  int friendStatus = 0;
  std::string name;
  int level = 0;
  int minutesAway = 0;  // since they last played
  int cardMstId = 0, supportCardMstId1 = 0, supportCardMstId2 = 0;
  int musicMstId = 0;
  int symbolMstId = 0;
};
LUMO_RECORD(HelperRecord, RecordBase, helperId, userId, fixedFriendMstId, friendStatus, name, level, minutesAway,
            cardMstId, supportCardMstId1, supportCardMstId2, musicMstId, symbolMstId);

// What the friend screens and the labyrinth know of a helper beyond the quest's offer.
struct HelperProfileRecord : RecordBase {
  int userId = 0;
  int64_t playerId = 0;  // the public id that the search takes
  int followers = 0;     // besides the player
  int deckIndex = 0;
  bool isFriendOnly = false;  // met on the friend screens, never offered for a quest
  bool isLabyrinth = false;   // offered in the labyrinth all the same
};
LUMO_RECORD(HelperProfileRecord, RecordBase, userId, playerId, followers, deckIndex, isFriendOnly, isLabyrinth);

struct CheckInSpotRecord : RecordBase {
  int checkInSpotId = 0;
  int locationEventScheduleMstId = 0;
  std::string missionTitle;
  double latitude = 0, longitude = 0;
  int distance = 0;  // metres
  std::string presentType;
  int objectId = 0;
  int num = 0;
};
LUMO_RECORD(CheckInSpotRecord, RecordBase, checkInSpotId, locationEventScheduleMstId, missionTitle, latitude, longitude,
            distance, presentType, objectId, num);

// One field a line, here and in the list, so that additions merge.
// clang-format off
// The attributes that hit a world boss hard.
struct WorldBossWeaknessRecord : RecordBase {
  int worldBossMstId = 0;
  int attribute = 0;
};
LUMO_RECORD(WorldBossWeaknessRecord, RecordBase, worldBossMstId, attribute);

// What opening a treasure box gives.
struct TreasureBoxRewardRecord : RecordBase {
  int treasureBoxMstId = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
};
LUMO_RECORD(TreasureBoxRewardRecord, RecordBase, treasureBoxMstId, presentType, objectId, num);

// The terms of the regular arena: the first one's start, and how long each lasts. The last hours of a term are for
// working out its ranking; the next term starts when it ends.
struct PvpScheduleRecord : RecordBase {
  DateTime firstStartTime;
  int termDays = 0;
  int countingHours = 0;
};
LUMO_RECORD(PvpScheduleRecord, RecordBase, firstStartTime, termDays, countingHours);

// A computer player of the regular arena, with the five characters of its party; 0 leaves a slot empty.
struct PvpOpponentRecord : RecordBase {
  int userId = 0;
  std::string name;
  int level = 0;
  int userIconMstId = 0;
  int symbolMstId = 0;
  std::string rank;
  int point = 0;
  int win = 0;
  int lose = 0;
  int consecutiveVictories = 0;
  int formationMstId = 0;
  int formationLevel = 0;
  int cardLevel = 0;
  int cardMstId_1 = 0, cardMstId_2 = 0, cardMstId_3 = 0, cardMstId_4 = 0, cardMstId_5 = 0;
  int supportCardMstId = 0;  // on every character
};
LUMO_RECORD(PvpOpponentRecord, RecordBase, userId, name, level, userIconMstId, symbolMstId, rank, point, win, lose,
            consecutiveVictories, formationMstId, formationLevel, cardLevel, cardMstId_1, cardMstId_2, cardMstId_3,
            cardMstId_4, cardMstId_5, supportCardMstId);

// One unit that a term's campaign of the regular arena favours; a term's rows share their effect. Term 0 stands for
// every term that has no rows of its own.
struct PvpCampaignRecord : RecordBase {
  int pvpDataId = 0;
  int targetType = 0;  // 1: targetId is a character
  int targetId = 0;
  std::string effectType;
  double effectValue = 0;
};
LUMO_RECORD(PvpCampaignRecord, RecordBase, pvpDataId, targetType, targetId, effectType, effectValue);

// A computer player of the limited arena: a player of the regular arena's table, with its league and standing.
struct LimitedArenaRivalRecord : RecordBase {
  int userId = 0;
  int leagueType = 0;
  std::string grade;
  int limitedArenaSymbolType = 0;
  int accumulationPoint = 0;
};
LUMO_RECORD(LimitedArenaRivalRecord, RecordBase, userId, leagueType, grade, limitedArenaSymbolType, accumulationPoint);

// How much more the party's hits take from the enemies of a raid stage. A stage without a row takes what they deal.
struct RaidStageDamageRecord : RecordBase {
  int raidStageMstId = 0;
  double damageUpRatio = 1;
};
LUMO_RECORD(RaidStageDamageRecord, RecordBase, raidStageMstId, damageUpRatio);

// The grade of the next trainings, given instead of a rolled one; none rolls.
struct MergeGradeRecord : RecordBase {
  int bonusType = 0;
};
LUMO_RECORD(MergeGradeRecord, RecordBase, bonusType);

struct ServerTables {
  SharedList<ContentCalendarRecord> ContentCalendar;
  SharedList<StoreProductRecord> StoreProduct;
  SharedList<PromotionMstRecord> PromotionMst;
  SharedList<GachaMstRecord> GachaMst;
  SharedList<GachaDetailMstRecord> GachaDetailMst;
  SharedList<GachaNameMstRecord> GachaNameMst;
  SharedList<GachaImageMstRecord> GachaImageMst;
  SharedList<GachaStepUpMstRecord> GachaStepUpMst;
  SharedList<GachaPoolRecord> GachaPool;
  SharedList<GachaBonusRecord> GachaBonus;
  SharedList<StartingCardRecord> StartingCard;
  SharedList<StartingGiftRecord> StartingGift;
  SharedList<StartingClearRecord> StartingClear;
  SharedList<LeaderSkillEffectiveMstRecord> LeaderSkillEffectiveMst;
  SharedList<ChallengeCupRuleMstRecord> ChallengeCupRuleMst;
  SharedList<LimitedArenaParamRuleEffectiveMstRecord> LimitedArenaParamRuleEffectiveMst;
  SharedList<LimitedArenaFieldRuleMstRecord> LimitedArenaFieldRuleMst;
  SharedList<LimitedArenaPointMstRecord> LimitedArenaPointMst;
  SharedList<LimitedArenaFieldRuleEffectiveMstRecord> LimitedArenaFieldRuleEffectiveMst;
  SharedList<LimitedArenaFieldRuleInvalidMstRecord> LimitedArenaFieldRuleInvalidMst;
  SharedList<LimitedArenaSkillInvalidMstRecord> LimitedArenaSkillInvalidMst;
  SharedList<LimitedArenaRivalRecord> LimitedArenaRival;
  SharedList<HelperRecord> Helper;
  SharedList<HelperProfileRecord> HelperProfile;
  SharedList<CheckInSpotRecord> CheckInSpot;
  SharedList<EnemyStatsRecord> EnemyStats;
  SharedList<EnemyDetailMstRecord> EnemyDetailMst;
  SharedList<EnemyResistanceRecord> EnemyResistance;
  SharedList<TutorialUnitRecord> TutorialUnit;
  SharedList<QuestWaveRecord> QuestWave;
  SharedList<QuestDropRecord> QuestDrop;
  SharedList<WorldBossOpenDataRecord> WorldBossOpenData;
  SharedList<WorldBossWeaknessRecord> WorldBossWeakness;
  SharedList<TreasureBoxScheduleMstRecord> TreasureBoxScheduleMst;
  SharedList<TreasureBoxMstRecord> TreasureBoxMst;
  SharedList<TreasureBoxOpenItemMstRecord> TreasureBoxOpenItemMst;
  SharedList<TreasureBoxRewardRecord> TreasureBoxReward;
  SharedList<PvpScheduleRecord> PvpSchedule;
  SharedList<PvpOpponentRecord> PvpOpponent;
  SharedList<PvpCampaignRecord> PvpCampaign;
  SharedList<RaidStageDamageRecord> RaidStageDamage;
  SharedList<MergeGradeRecord> MergeGrade;
};
LUMO_RECORD(ServerTables, void,
            ContentCalendar,
            StoreProduct,
            PromotionMst,
            GachaMst,
            GachaDetailMst,
            GachaNameMst,
            GachaImageMst,
            GachaStepUpMst,
            GachaPool,
            GachaBonus,
            StartingCard,
            StartingGift,
            StartingClear,
            LeaderSkillEffectiveMst,
            ChallengeCupRuleMst,
            LimitedArenaParamRuleEffectiveMst,
            LimitedArenaFieldRuleMst,
            LimitedArenaPointMst,
            LimitedArenaFieldRuleEffectiveMst,
            LimitedArenaFieldRuleInvalidMst,
            LimitedArenaSkillInvalidMst,
            LimitedArenaRival,
            Helper,
            HelperProfile,
            CheckInSpot,
            EnemyStats,
            EnemyDetailMst,
            EnemyResistance,
            TutorialUnit,
            QuestWave,
            QuestDrop,
            WorldBossOpenData,
            WorldBossWeakness,
            TreasureBoxScheduleMst,
            TreasureBoxMst,
            TreasureBoxOpenItemMst,
            TreasureBoxReward,
            PvpSchedule,
            PvpOpponent,
            PvpCampaign,
            RaidStageDamage,
            MergeGrade);
// clang-format on

}  // namespace Lumo::Server
