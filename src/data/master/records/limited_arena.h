// Records of the limited arena. Seasons and terms include both ends; the rule rows come from the server.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

// One season. The other tables here refer to it by limitedArenaMstId, either directly or through a
// row that does.
struct LimitedArenaMstRecord : RecordBase {
  int limitedArenaMstId = 0;
  DateTime startTime;
  DateTime closeTime;
  // Separate from closeTime, so battles can end at another moment than the season. Code has to
  // pick the one it means.
  DateTime closeBattleTime;
  int valid = 0;
};
LUMO_RECORD(LimitedArenaMstRecord, RecordBase, limitedArenaMstId, startTime, closeTime, closeBattleTime, valid);

// A term that belongs to a season. It has its own id and start and close, so a season can have
// several, told apart by termType.
struct LimitedArenaPreTermMstRecord : RecordBase {
  int limitedArenaPreTermMstId = 0;
  int limitedArenaMstId = 0;
  int termType = 0;
  DateTime startTime;
  DateTime closeTime;
  int valid = 0;
};
LUMO_RECORD(LimitedArenaPreTermMstRecord, RecordBase, limitedArenaPreTermMstId, limitedArenaMstId, termType, startTime,
            closeTime, valid);

// A band of places in a league. It has no season id, so the bands are the same for all seasons and
// just the rewards change.
struct LimitedArenaRankingMstRecord : RecordBase {
  int limitedArenaRankingMstId = 0;
  int leagueType = 0;
  // The band starts after the last place of the band before it in the same leagueType. With rows
  // of 1, 10 and 100, place 7 belongs to the row with 10, and place 101 to none.
  int ranking = 0;  // the last place of the band
  int valid = 0;
};
LUMO_RECORD(LimitedArenaRankingMstRecord, RecordBase, limitedArenaRankingMstId, leagueType, ranking, valid);

// One reward of a band in one season. Both ids are needed in a lookup: the band id alone would
// gather the rewards of every season.
struct LimitedArenaRankingRewardMstRecord : RecordBase {
  int limitedArenaRankingRewardMstId = 0;
  int limitedArenaRankingMstId = 0;
  int limitedArenaMstId = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  int valid = 0;
};
LUMO_RECORD(LimitedArenaRankingRewardMstRecord, RecordBase, limitedArenaRankingRewardMstId, limitedArenaRankingMstId,
            limitedArenaMstId, presentType, objectId, num, valid);

// A change of values for cards in a season, picked by serial, characterMstId or attribute. From
// here on the records are registered with plain LUMO_RECORD_TYPE in limited_arena.cpp, so they
// have no NewListOf and cannot be made through the tables' index.
struct LimitedArenaParamRuleEffectiveMstRecord : RecordBase {
  int limitedArenaParamRuleEffectiveMstId = 0;
  int limitedArenaParamRuleMstId = 0;
  int limitedArenaMstId = 0;
  std::string ruleType;
  int value = 0;
  int serial = 0;
  int characterMstId = 0;
  int attribute = 0;
  int valid = 0;
};
LUMO_RECORD(LimitedArenaParamRuleEffectiveMstRecord, RecordBase, limitedArenaParamRuleEffectiveMstId,
            limitedArenaParamRuleMstId, limitedArenaMstId, ruleType, value, serial, characterMstId, attribute, valid);

// A field rule as the player reads it, name and note. What it does is in
// LimitedArenaFieldRuleEffectiveMstRecord.
struct LimitedArenaFieldRuleMstRecord : RecordBase {
  int limitedArenaFieldRuleMstId = 0;
  int limitedArenaMstId = 0;
  std::string name;
  std::string note;
  int valid = 0;
};
LUMO_RECORD(LimitedArenaFieldRuleMstRecord, RecordBase, limitedArenaFieldRuleMstId, limitedArenaMstId, name, note,
            valid);

// An effect type that does not count in a season, narrowed by serial, character, attribute or
// tribe. It hangs on the season, not on one of its field rules.
struct LimitedArenaFieldRuleInvalidMstRecord : RecordBase {
  int limitedArenaFieldRuleInvalidMstId = 0;
  int limitedArenaMstId = 0;
  std::string targetEffectType;
  int serial = 0;
  int characterMstId = 0;
  int attribute = 0;
  int tribe = 0;
  std::string note;
  int valid = 0;
};
LUMO_RECORD(LimitedArenaFieldRuleInvalidMstRecord, RecordBase, limitedArenaFieldRuleInvalidMstId, limitedArenaMstId,
            targetEffectType, serial, characterMstId, attribute, tribe, note, valid);

// The counterpart for skills. It has no card fields, so it cannot be narrowed to certain cards.
struct LimitedArenaSkillInvalidMstRecord : RecordBase {
  int limitedArenaSkillInvalidMstId = 0;
  int limitedArenaMstId = 0;
  std::string effectType;
  std::string note;
  int valid = 0;
};
LUMO_RECORD(LimitedArenaSkillInvalidMstRecord, RecordBase, limitedArenaSkillInvalidMstId, limitedArenaMstId, effectType,
            note, valid);

// A card ban of a season, described by its note. The row holds no card id or serial to compare
// with a deck.
struct LimitedArenaCardBanMstRecord : RecordBase {
  int limitedArenaCardBanMstId = 0;
  int limitedArenaMstId = 0;
  std::string note;
  int valid = 0;
};
LUMO_RECORD(LimitedArenaCardBanMstRecord, RecordBase, limitedArenaCardBanMstId, limitedArenaMstId, note, valid);

// One way to earn points: a condition type, the count it asks for and the points it gives.
struct LimitedArenaPointMstRecord : RecordBase {
  int limitedArenaPointMstId = 0;
  int limitedArenaMstId = 0;
  std::string note;
  std::string conditionType;
  int conditionCount = 0;
  int point = 0;
  int valid = 0;
  int viewType = 0;
};
LUMO_RECORD(LimitedArenaPointMstRecord, RecordBase, limitedArenaPointMstId, limitedArenaMstId, note, conditionType,
            conditionCount, point, valid, viewType);

// One effect of a field rule. It has no season id; the season is reached through
// limitedArenaFieldRuleMstId and the rule row.
struct LimitedArenaFieldRuleEffectiveMstRecord : RecordBase {
  int limitedArenaFieldRuleEffectiveMstId = 0;
  int limitedArenaFieldRuleMstId = 0;
  std::string targetEffectType;
  int effectValue = 0;
  int valid = 0;
};
LUMO_RECORD(LimitedArenaFieldRuleEffectiveMstRecord, RecordBase, limitedArenaFieldRuleEffectiveMstId,
            limitedArenaFieldRuleMstId, targetEffectType, effectValue, valid);

}  // namespace Lumo
