// Saves quest progress, and marks the scenes that have just opened as new.
#pragma once

#include "data/player/records/quest_records.h"

namespace Lumo {

struct QuestProgressDataEntity {
  static void InsertOrReplace(const Shared<QuestProgressDataRecord>& record);
  static void InsertOrReplaceByList(const SharedList<QuestProgressDataRecord>& records);
};

}  // namespace Lumo
