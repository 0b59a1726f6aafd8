/*
 * Answers questions about a scene from the rows that carry its id: schedule rows for its windows
 * and part rows for its scenarios. Each call fetches the rows again and keeps nothing, so the
 * answers follow the clock and the current master data.
 */
#include "data/entity/quest/quest_scene_master_entity.h"

#include <algorithm>

#include "base/seq.h"
#include "data/entity/quest/quest_schedule_master_entity.h"
#include "data/master/quest_part_repositories.h"
#include "data/master/quest_repositories.h"

namespace Lumo {

namespace {

std::vector<QuestScheduleMasterEntity> Windows(int questSceneMstId) {
  return seq::Select(QuestScheduleMstModelRepository::Instance()->GetListByQuestSceneMstId(questSceneMstId),
                     [](const auto& row) { return QuestScheduleMasterEntity(row); });
}

}  // namespace

bool QuestSceneMasterEntity::IsOpen() const {
  // One open window is enough, and with no rows the answer is false.
  return seq::Any(Windows(questSceneMstId), [](const auto& window) { return window.IsOpen(); });
}

bool QuestSceneMasterEntity::IsStarted() const {
  return seq::Any(Windows(questSceneMstId), [](const auto& window) { return window.IsStarted(); });
}

DateTime QuestSceneMasterEntity::GetStartDateTime() const {
  // The start value doubles as the answer for a scene without windows, and it caps any later
  // start.
  DateTime earliest(2099, 12, 31);
  for (const auto& window : Windows(questSceneMstId)) earliest = std::min(earliest, window.GetStartDateTime());
  return earliest;
}

std::deque<std::string> QuestSceneMasterEntity::GetAllScenarioList() const {
  std::deque<std::string> names;
  for (const auto& part : QuestPartMstModelRepository::Instance()->GetByQuestSceneMstId(questSceneMstId)) {
    // Empty names are skipped, so a part adds zero, one or two entries, and positions in the list
    // do not match part numbers.
    if (!part->beforeTalkName.empty()) names.push_back(part->beforeTalkName);
    if (!part->afterTalkName.empty()) names.push_back(part->afterTalkName);
  }
  return names;
}

}  // namespace Lumo
