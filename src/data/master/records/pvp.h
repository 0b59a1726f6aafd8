// Records of the regular arena: rank ladder, ranking bands, streak bonuses and the deck bonus.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

// One rung of the ladder, with the points for moving up and down. The rank is text, so sorting by
// it would not give the ladder's order; viewOrder is the number for that.
struct PvpRankMstRecord : RecordBase {
  int pvpRankMstId = 0;
  std::string rank;
  int promotionPoint = 0;
  int demotionPoint = 0;
  int viewOrder = 0;
  DateTime updatedTime;
};
LUMO_RECORD(PvpRankMstRecord, RecordBase, pvpRankMstId, rank, promotionPoint, demotionPoint, viewOrder, updatedTime);

// One reward of a rank. A rank with two kinds of reward has two rows with the same pvpRankMstId.
struct PvpRankRewardMstRecord : RecordBase {
  int pvpRankRewardMstId = 0;
  int pvpRankMstId = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
};
LUMO_RECORD(PvpRankRewardMstRecord, RecordBase, pvpRankRewardMstId, pvpRankMstId, presentType, objectId, num);

// A band of the ranking. As in the limited arena, a band reaches from just after the previous
// row's place to its own: with rows of 10 and 50, place 11 is in the second.
struct PvpRankingMstRecord : RecordBase {
  int pvpRankingMstId = 0;
  int ranking = 0;  // the last place of the band
  DateTime updatedTime;
};
LUMO_RECORD(PvpRankingMstRecord, RecordBase, pvpRankingMstId, ranking, updatedTime);

// One reward of a band. There is no season here, so unlike the limited arena the rewards depend on
// the band alone.
struct PvpRankingRewardMstRecord : RecordBase {
  int pvpRankingRewardMstId = 0;
  int pvpRankingMstId = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
};
LUMO_RECORD(PvpRankingRewardMstRecord, RecordBase, pvpRankingRewardMstId, pvpRankingMstId, presentType, objectId, num);

// The bonus for a number of wins in a row, kept in consecutiveVictories.
struct PvpConsecutiveVictoryBonusMstRecord : RecordBase {
  int pvpConsecutiveVictoryBonusMstId = 0;
  int consecutiveVictories = 0;
  int pointBonus = 0;
  int coefficientParameter = 0;
  DateTime updatedTime;
};
LUMO_RECORD(PvpConsecutiveVictoryBonusMstRecord, RecordBase, pvpConsecutiveVictoryBonusMstId, consecutiveVictories,
            pointBonus, coefficientParameter, updatedTime);

// Damage rates by count, one row for each count, with separate rates for the same character, the
// same serial and level 70.
struct PvpExDeckDamageBonusMstRecord : RecordBase {
  int count = 0;
  int sameCharacterMstIdEffectRate = 0;
  int sameSerialEffectRate = 0;
  int level70EffectRate = 0;
  DateTime updatedTime;
};
LUMO_RECORD(PvpExDeckDamageBonusMstRecord, RecordBase, count, sameCharacterMstIdEffectRate, sameSerialEffectRate,
            level70EffectRate, updatedTime);

// Correction by the total expert level. Its rate is a double while the rates above are ints, so do
// not assume that they share a scale.
struct PvpExDeckDamageCorrectionMstRecord : RecordBase {
  int totalExpertLevel = 0;
  double rate = 0;
  DateTime updatedTime;
};
LUMO_RECORD(PvpExDeckDamageCorrectionMstRecord, RecordBase, totalExpertLevel, rate, updatedTime);

}  // namespace Lumo
