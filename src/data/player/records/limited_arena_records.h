// The limited arena. Its deck cards, card locks and season row are stored; the rest comes in responses.
#pragma once

#include "base/record.h"
#include "data/master/records/evolution.h"
#include "data/player/records/arena_records.h"
#include "data/player/records/challenge_cup_records.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/item_records.h"
#include "data/player/records/music_data_record.h"
#include "data/player/records/present_data_record.h"
#include "data/player/records/quest_records.h"
#include "data/player/records/user_records.h"

namespace Lumo {

struct CardDataRecord;

// One card position of an arena deck.
struct LimitedArenaDeckCardDataRecord : RecordBase {
  int limitedArenaMstId = 0;
  std::optional<std::string> deckType;  // "offence" or "defence"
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
LUMO_RECORD(LimitedArenaDeckCardDataRecord, RecordBase, limitedArenaMstId, deckType, deckCardDataId, deckDataId,
            deckUnitDataId, deckIndex, cardIndex, userId, cardDataId, cardMstId, userFormationDataId, updatedTime);

// Keeps a card bound to an arena deck until the arena closes.
struct LimitedArenaCardDataRecord : RecordBase {
  int64_t cardDataId = 0;
  DateTime endTime;
};
LUMO_RECORD(LimitedArenaCardDataRecord, RecordBase, cardDataId, endTime);

struct LimitedArenaUserSeasonDataRecord : RecordBase {
  int limitedArenaMstId = 0;
  int userId = 0;
  int leagueType = 0;
  int accumulationPoint = 0;
  int afterRanking = 0;
  int win = 0;
  int lose = 0;
  int limitedArenaRankingMstId = 0;  // the ranking reward earned; below 1: none
};
LUMO_RECORD(LimitedArenaUserSeasonDataRecord, RecordBase, limitedArenaMstId, userId, leagueType, accumulationPoint,
            afterRanking, win, lose, limitedArenaRankingMstId);

// A player's symbol and rank code.
struct PvpUserData {
  int limitedArenaSymbolType = 0;
  std::string grade;
};
LUMO_RECORD(PvpUserData, void, limitedArenaSymbolType, grade);

struct LimitedArenaUserData {
  Shared<Lumo::PvpUserData> PvpUserData;
};
LUMO_RECORD(LimitedArenaUserData, void, PvpUserData);

// One line of points earned by the defence decks.
struct DefenceAccumulationPointData {
  std::string BonusText;
  int BonusPoint = 0;
};
LUMO_RECORD(DefenceAccumulationPointData, void, BonusText, BonusPoint);

struct LimitedArenaBattleDataRecord : RecordBase {
  int limitedArenaBattleDataId = 0;
  int limitedArenaMstId = 0;
  int battleDayNo = 0;
  int battleNo = 0;
  int playerUserId = 0;
  int opponentUserId = 0;
  int winnerUserId = 0;
  int status = 0;  // 0 matching, 1 in battle, 2 ended, 3 won by default
  DateTime finishedTime;
};
LUMO_RECORD(LimitedArenaBattleDataRecord, RecordBase, limitedArenaBattleDataId, limitedArenaMstId, battleDayNo,
            battleNo, playerUserId, opponentUserId, winnerUserId, status, finishedTime);

// One of the player's decks.
struct PlayerContent {
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
  SharedList<DeckCardDataRecord> DeckCardDataList;
  Shared<ExUserDeckDataRecord> ExDeckData;
  Shared<UserFormationDataRecord> FormationData;
};
LUMO_RECORD(PlayerContent, void, DeckData, DeckUnitDataList, DeckCardDataList, ExDeckData, FormationData);

// The player's side of the arena index.
struct PlayerUser {
  SharedList<DefenceAccumulationPointData> DefenceAccumulationPointList;
  bool isDefenceDeckEdited = false;
  SharedList<LimitedArenaBattleDataRecord> LimitedArenaBattleDataList;
  Shared<LimitedArenaUserSeasonDataRecord> LimitedArenaUserSeasonData;
  Shared<Lumo::RankingData> RankingData;
  Shared<Lumo::PvpUserData> PvpUserData;
  SharedList<PlayerContent> contentList;
  int NextLimitedArenaBattleDataId = 0;
};
LUMO_RECORD(PlayerUser, void, DefenceAccumulationPointList, isDefenceDeckEdited, LimitedArenaBattleDataList,
            LimitedArenaUserSeasonData, RankingData, PvpUserData, contentList, NextLimitedArenaBattleDataId);

// One deck of the opponent, with the cards that it refers to.
struct OpponentContent {
  Shared<UserDataRecord> UserData;
  Shared<DeckDataRecord> DeckData;
  SharedList<DeckCardDataRecord> DeckCardDataList;
  SharedList<CardDataRecord> CardDataList;
  Shared<UserFormationDataRecord> FormationData;
  SharedList<CardSpecialAbilityDataRecord> specialAbilityDataList;
};
LUMO_RECORD(OpponentContent, void, UserData, DeckData, DeckCardDataList, CardDataList, FormationData,
            specialAbilityDataList);

// Today's opponent.
struct OpponentUser {
  Shared<LimitedArenaUserSeasonDataRecord> LimitedArenaUserSeasonData;
  Shared<UserDataRecord> UserData;
  Shared<Lumo::RankingData> RankingData;
  Shared<Lumo::PvpUserData> PvpUserData;
  SharedList<OpponentContent> contentList;
};
LUMO_RECORD(OpponentUser, void, LimitedArenaUserSeasonData, UserData, RankingData, PvpUserData, contentList);

struct LimitedArenaRankingDataEntity {
  int leagueType = 0;
  int rank = 0;
  int point = 0;
  int limitedArenaSymbolType = 0;
  std::string grade;
};
LUMO_RECORD(LimitedArenaRankingDataEntity, void, leagueType, rank, point, limitedArenaSymbolType, grade);

// One row of the ranking list.
struct LimitedArenaRankEntity {
  Shared<PvpUserEntity> UserIcon;
  Shared<LimitedArenaRankingDataEntity> RankingData;
};
LUMO_RECORD(LimitedArenaRankEntity, void, UserIcon, RankingData);

// What the reward call granted.
struct LimitedArenaPresentList {
  SharedList<CardDataRecord> cardDataList;
  SharedList<ItemDataRecord> itemDataList;
  SharedList<MusicDataRecord> musicDataList;
  SharedList<UserIconDataRecord> userIconDataList;
  SharedList<UserSymbolDataRecord> userSymbolDataList;
  SharedList<QuestProgressDataRecord> questProgressDataList;
  SharedList<PresentDataRecord> presentDataList;
  Shared<UserDataRecord> userData;
};
LUMO_RECORD(LimitedArenaPresentList, void, cardDataList, itemDataList, musicDataList, userIconDataList,
            userSymbolDataList, questProgressDataList, presentDataList, userData);

// A field effect of the battle.
struct LimitedArenaFieldRuleData {
  std::string targetEffectType;
  int effectValue = 0;
};
LUMO_RECORD(LimitedArenaFieldRuleData, void, targetEffectType, effectValue);

// Exempts the units that match every condition (0: any) from a field effect.
struct LimitedArenaFieldRuleInvalidData {
  std::string targetEffectType;
  int value = 0;
  int serial = 0;
  int characterMstId = 0;
  int attribute = 0;
  int tribe = 0;
};
LUMO_RECORD(LimitedArenaFieldRuleInvalidData, void, targetEffectType, value, serial, characterMstId, attribute, tribe);

// One section of the rule description.
struct LimitedBattleDetailData {
  std::string title;
  std::vector<std::string> notes;
};
LUMO_RECORD(LimitedBattleDetailData, void, title, notes);

// The rules that a battle is started with.
struct LimitedArenaData {
  SharedList<LimitedArenaFieldRuleData> FieldRuleData;
  SharedList<LimitedArenaFieldRuleInvalidData> FieldRuleInvalidData;
  std::vector<std::string> LimitedSkills;  // disabled skill effect types
  SharedList<LimitedBattleDetailData> BattleDetailData;
};
LUMO_RECORD(LimitedArenaData, void, FieldRuleData, FieldRuleInvalidData, LimitedSkills, BattleDetailData);

}  // namespace Lumo
