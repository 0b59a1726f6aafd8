/*
 * Gathers the quest look-ups behind plain functions that keep no state of their own. The first
 * ones fetch single rows by id, and the rest combine several tables into lists of enemies, drops
 * and bonuses or into a time. For a drop display, the result of DropBonuses can be passed to
 * Drops, and DropOrder gives the key to sort by.
 */
#include "data/entity/quest/quest_query.h"

#include "api/server_time_utility.h"
#include "base/format.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/entity/quest/quest_schedule_master_entity.h"
#include "data/entity/reward/present_utility.h"
#include "data/entity/row_entities.h"
#include "data/master/enemy_repositories.h"
#include "data/master/event_repositories.h"
#include "data/master/quest_part_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/player/quest_repositories.h"

namespace Lumo {

namespace QuestQuery {

Shared<QuestMstRecord> Chapter(int questMstId) { return QuestMstModelRepository::Instance()->GetByMstId(questMstId); }

Shared<QuestSceneMstRecord> Stage(int questSceneMstId) {
  return QuestSceneMstModelRepository::Instance()->GetByQuestSceneMstId(questSceneMstId);
}

Shared<QuestPartMstRecord> Part(int questSceneMstId, int partNum) {
  return QuestPartMstModelRepository::Instance()->GetByMstIdAndPartNum(questSceneMstId, partNum);
}

Shared<QuestProgressDataRecord> Progress(int questSceneMstId) {
  return QuestProgressDataModelRepository::Instance()->GetByMstId(questSceneMstId);
}

bool IsCleared(int questSceneMstId) {
  // The id is tested first, so "no stage" never reaches the progress table.
  return questSceneMstId < 1 || QuestProgressDataModelRepository::Instance()->IsCleared(questSceneMstId);
}

Shared<QuestOpenDataRecord> OpenWindow(int questMstId) {
  const auto window = QuestOpenDataModelRepository::Instance()->GetByQuestMstId(questMstId);
  // A window that exists but has run out is reported as null, just like one that was never opened.
  return window && QuestOpenDataEntity(window).IsOpen() ? window : nullptr;
}

// The rows' order matters, as an open schedule replaces the time found so far while a coming one
// can only bring it forward. If an open row closes on the 10th and a later row starts on the 8th,
// still ahead, the result is the 8th; a start on the 12th would leave the 10th.
DateTime NextScheduleChange(const SharedList<QuestScheduleMstRecord>& schedules) {
  DateTime time = kNever;
  for (const auto& row : schedules) {
    const QuestScheduleMasterEntity schedule(row);
    const DateTime start = schedule.GetStartDateTime();
    if (schedule.IsOpen()) {
      time = schedule.GetCloseDateTime();
    } else if (start < time && ServerTimeUtility::Now() < start) {
      time = start;
    }
  }
  return time;
}

SharedList<EnemyMstRecord> Enemies(int questSceneMstId, int partNum) {
  SharedList<EnemyMstRecord> enemies;
  for (const auto& row :
       QuestPartEnemyMstModelRepository::Instance()->GetListByQuestSceneMstIdAndPartNum(questSceneMstId, partNum)) {
    if (const auto enemy = EnemyMstModelRepository::Instance()->GetByMstId(row->enemyMstId)) {
      enemies.push_back(enemy);
    } else {
      Debug::LogError("[Mstエラー]EnemyMstが存在しません。" + ToText(row->enemyMstId));
    }
  }
  return enemies;
}

std::vector<QuestDropItem> Drops(int questSceneMstId, int partNum,
                                 const SharedList<EventSpecialEffectMstRecord>& bonuses) {
  const auto rows =
      QuestDropPartRewardMstModelRepository::Instance()->GetListByQuestSceneMstIdAndPartNum(questSceneMstId, partNum);
  // The bonus mark is set before Distinct runs. Rows of the same type and id get the same mark, so
  // they still fold into one.
  return seq::Distinct(seq::Select(rows, [&](const auto& row) {
    const auto raisesIt = [&](const auto& bonus) { return bonus->effectTargetItemMstId == row->objectId; };
    return QuestDropItem{.presentType = PresentUtility::ToPresentType(row->presentType),
                         .objectId = row->objectId,
                         .isBonus = seq::Any(bonuses, raisesIt)};
  }));
}

SharedList<EventSpecialEffectMstRecord> DropBonuses(int questMstId) {
  return seq::Where(EventSpecialEffectMstModelRepository::Instance()->allRecordList(), [&](const auto& effect) {
    // An item effect names its event by id, and that id is compared with the chapter's own.
    return effect->effectType == CommonConst::EVENT_EFFECT_TYPE_ITEM && effect->targetEventMstId == questMstId;
  });
}

std::tuple<bool, int, int> DropOrder(bool isBonus, PresentType presentType, int objectId) {
  constexpr std::array kOrder = {PresentType::card, PresentType::item, PresentType::freeCoin,
                                 PresentType::virtualMoney};
  const int rank = seq::IndexOf(kOrder, presentType);
  // Tuples compare from left to right and false sorts before true, hence the negated bonus flag. A
  // bonus item 5 gives {false, 1, -5} and comes before a plain card 9 with {true, 0, -9}. Types
  // outside kOrder get rank 4, after the listed ones, and the negated id puts item 12 before item
  // 5.
  return {!isBonus, rank < 0 ? seq::Size(kOrder) : rank, -objectId};
}

}  // namespace QuestQuery

}  // namespace Lumo
