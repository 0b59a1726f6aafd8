// Raid battles and the player's part in them. These come in responses and are never stored.
#pragma once

#include "base/record.h"
#include "data/master/records/evolution.h"
#include "data/master/records/raid.h"

namespace Lumo {

// A forward declaration is enough here because the record below holds the card through a Shared.
// raid_records.cpp includes card_records.h ahead of the descriptions.
struct CardDataRecord;

namespace RaidConst {

// The order counts as well as the names, since Parse casts a numeric text straight to the enum. A
// member inserted in the middle would shift the meaning of the numbers after it.
LUMO_ENUM(RaidStatus, challenge, rescue, friendRescue, defeat, received);

// A member's exact name or a number. Throws FormatError for any other text.
template <class E>
E Parse(const std::string& text) {
  // The name is tried first and the number second. The number is not compared with the members, so
  // the result can be a value that no member names.
  const std::optional<E> named = ParseEnum<E>(text);
  return named ? *named : static_cast<E>(str::ParseInt(text));
}

}  // namespace RaidConst

namespace Raid {

// A wrapper object with a single card, so the leader card sits one level deeper than the profile
// fields around it. The pointer is null until it is filled.
struct CardDataMapRecord {
  Shared<CardDataRecord> GearCardData;
};
// void stands in the place of the base because the struct derives from nothing, as with
// UserLeaderIconRecord.
LUMO_RECORD(CardDataMapRecord, void, GearCardData);

}  // namespace Raid

// A participant's profile and leader card.
struct UserLeaderIconRecord {
  int userId = 0;
  std::string name;
  int level = 0;
  int userIconMstId = 0;
  int symbolMstId = 0;
  DateTime updatedTime;
  Shared<Raid::CardDataMapRecord> CardDataMap;
  SharedList<CardSpecialAbilityDataRecord> specialAbilityDataList;
};
LUMO_RECORD(UserLeaderIconRecord, void, userId, name, level, userIconMstId, symbolMstId, updatedTime, CardDataMap,
            specialAbilityDataList);

struct RaidBattleDataRecord : RecordBase {
  int64_t raidBattleDataId = 0;
  int raidStageMstId = 0;
  int raidMstId = 0;
  int bossEnemyMstId = 0;
  int bossEnemyRemnantHp = 0;  // shared by all participants
  std::string bossRaidEnemyAttribute;
  Shared<Raid::RaidEnemyMstRecord> raidEnemyMst;
  int ownerUserId = 0;
  Shared<UserLeaderIconRecord> userLeaderIcon;
  int friendStatus = 0;
  std::string status;
  std::string difficulty;
  int cp = 0;
  DateTime startTime;
  DateTime closeTime;
  DateTime receiveLimitTime;
  DateTime createdTime;
  DateTime updatedTime;

  // The text is parsed anew at each call. A record whose status was not filled in holds an empty
  // text, which is neither a name nor a number, so the call throws FormatError.
  RaidConst::RaidStatus GetRaidStatus() const { return RaidConst::Parse<RaidConst::RaidStatus>(status); }
  RaidConst::RaidDifficulty GetRaidDifficulty() const {
    return RaidConst::Parse<RaidConst::RaidDifficulty>(difficulty);
  }
};
LUMO_RECORD(RaidBattleDataRecord, RecordBase, raidBattleDataId, raidStageMstId, raidMstId, bossEnemyMstId,
            bossEnemyRemnantHp, bossRaidEnemyAttribute, raidEnemyMst, ownerUserId, userLeaderIcon, friendStatus, status,
            difficulty, cp, startTime, closeTime, receiveLimitTime, createdTime, updatedTime);

// One participant of a raid battle.
struct RaidBattleEntryDataRecord : RecordBase {
  int raidBattleEntryDataId = 0;
  int raidBattleDataId = 0;
  int raidMstId = 0;
  int userId = 0;
  Shared<UserLeaderIconRecord> userLeaderIcon;
  int totalDamage = 0;
  int entryNum = 0;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(RaidBattleEntryDataRecord, RecordBase, raidBattleEntryDataId, raidBattleDataId, raidMstId, userId,
            userLeaderIcon, totalDamage, entryNum, createdTime, updatedTime);

// The count of challenges with the time it last went up, tied to a raid and its stage. Damage is
// kept apart from it, in RaidBattleEntryDataRecord.
struct RaidUserChallengeDataRecord : RecordBase {
  int raidUserChallengeDataId = 0;
  int userId = 0;
  int raidStageMstId = 0;
  int raidMstId = 0;
  int challengeCount = 0;
  int isEntry = 0;
  DateTime lastCountUpTime;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(RaidUserChallengeDataRecord, RecordBase, raidUserChallengeDataId, userId, raidStageMstId, raidMstId,
            challengeCount, isEntry, lastCountUpTime, createdTime, updatedTime);

}  // namespace Lumo
