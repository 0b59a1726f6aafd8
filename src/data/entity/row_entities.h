// Copies of single rows that know whether they apply now. A window includes its start and not its close.
#pragma once

#include "data/master/records/item.h"
#include "data/master/records/mission.h"
#include "data/master/records/music.h"
#include "data/master/records/raid.h"
#include "data/player/records/item_records.h"
#include "data/player/records/quest_records.h"

namespace Lumo {

// The row is copied through the pointer, so it must not be null, and number fields changed in the
// shared row later do not show here. The other entities below are built in the same way.
struct ItemDataEntity : ItemDataRecord {
  ItemDataEntity() = default;
  explicit ItemDataEntity(const Shared<ItemDataRecord>& record) : ItemDataRecord(*record) {}

  // Whether the stack has not expired.
  bool IsOpen() const;
};

// Judged by the master row's start and close, not by the expiry of a player's stack.
struct ItemMasterEntity : ItemMstRecord {
  ItemMasterEntity() = default;
  explicit ItemMasterEntity(const Shared<ItemMstRecord>& record) : ItemMstRecord(*record) {}

  bool IsOpen() const;
};

// IsHiddenByMission wraps a row in this just to ask whether the mission is open.
struct MissionMasterEntity : MissionMstRecord {
  MissionMasterEntity() = default;
  explicit MissionMasterEntity(const Shared<MissionMstRecord>& record) : MissionMstRecord(*record) {}

  bool IsOpen() const;
};

// The window comes from the player's row, not from master data.
struct QuestOpenDataEntity : QuestOpenDataRecord {
  QuestOpenDataEntity() = default;
  explicit QuestOpenDataEntity(const Shared<QuestOpenDataRecord>& record) : QuestOpenDataRecord(*record) {}

  bool IsOpen() const;
};

// Takes two fields instead of deriving from the record, and musicName becomes name here.
struct MusicMasterEntity {
  MusicMasterEntity() = default;
  explicit MusicMasterEntity(const Shared<MusicMstRecord>& record)
      : musicMstId(record->musicMstId), name(record->musicName) {}

  int musicMstId = 0;
  std::string name;
};

// Adds no time check of its own to the copied row.
struct RaidMasterEntity : RaidMstRecord {
  RaidMasterEntity() = default;
  explicit RaidMasterEntity(const Shared<RaidMstRecord>& record) : RaidMstRecord(*record) {}
};

}  // namespace Lumo
