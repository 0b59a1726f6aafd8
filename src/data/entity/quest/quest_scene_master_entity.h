// A quest scene with its windows and scenarios. A scene without a valid schedule row is closed.
#pragma once

#include <deque>
#include <string>

#include "data/master/records/quest.h"

namespace Lumo {

class QuestSceneMasterEntity : public QuestSceneMstRecord {
 public:
  QuestSceneMasterEntity() = default;
  explicit QuestSceneMasterEntity(const Shared<QuestSceneMstRecord>& record) : QuestSceneMstRecord(*record) {}

  bool IsOpen() const;
  bool IsStarted() const;
  // The earliest start; 2099-12-31 at the latest.
  DateTime GetStartDateTime() const;
  // The scenario names of all parts, in playing order.
  std::deque<std::string> GetAllScenarioList() const;
};

}  // namespace Lumo
