// The look-ups that the quest screens share. A row that does not exist is null.
#pragma once

#include <tuple>
#include <vector>

#include "base/seq.h"
#include "data/master/records/enemy.h"
#include "data/master/records/event.h"
#include "data/master/records/quest.h"
#include "data/master/records/quest_part.h"
#include "data/player/records/quest_records.h"
#include "screen/transition/quest_items.h"

namespace Lumo {

namespace QuestQuery {

inline constexpr int kStageMissionCategory = 4;
inline const DateTime kNever{2099, 12, 31};

Shared<QuestMstRecord> Chapter(int questMstId);
Shared<QuestSceneMstRecord> Stage(int questSceneMstId);
Shared<QuestPartMstRecord> Part(int questSceneMstId, int partNum);
Shared<QuestProgressDataRecord> Progress(int questSceneMstId);
// Also true for "no stage", an id below 1.
bool IsCleared(int questSceneMstId);

template <class Row>
SharedList<Row> BySortNum(const SharedList<Row>& rows) {
  return seq::SortedBy(rows, [](const Shared<Row>& row) { return row->sortNum; });
}

// The window that the player has opened with an item, while it lasts.
Shared<QuestOpenDataRecord> OpenWindow(int questMstId);
// The close of the last schedule that is open, or the start of an earlier one that is still to come; else kNever.
DateTime NextScheduleChange(const SharedList<QuestScheduleMstRecord>& schedules);

// A missing enemy is logged and left out.
SharedList<EnemyMstRecord> Enemies(int questSceneMstId, int partNum);
// Each kind and id once, in master order. Bonus marks are set only when `bonuses` is given.
std::vector<QuestDropItem> Drops(int questSceneMstId, int partNum,
                                 const SharedList<EventSpecialEffectMstRecord>& bonuses = {});
// The event effects that raise the chapter's item drops.
SharedList<EventSpecialEffectMstRecord> DropBonuses(int questMstId);
// The key that sorts rewards for display: bonuses, cards, items, stones, money, the rest; then the larger id.
std::tuple<bool, int, int> DropOrder(bool isBonus, PresentType presentType, int objectId);

}  // namespace QuestQuery

}  // namespace Lumo
