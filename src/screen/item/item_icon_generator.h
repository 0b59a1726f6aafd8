// Makes the right icon for a reward: a card icon for a card, the shared cell for anything else.
#pragma once

#include "base/lifetime.h"
#include "screen/item/item_icon_data.h"

namespace Lumo {

class SceneObject;
struct QuestSceneMstRecord;

struct ItemIconGenerator {
  // Null when the record names a card, player icon, title or box that has no master row.
  static Ref<SceneObject> GenerateGeneralIcon(const Ref<SceneObject>& parent, const Shared<ItemIconData>& data);
  // Logs a missing row.
  static Shared<QuestSceneMstRecord> FindQuestScene(int questSceneMstId);
};

}  // namespace Lumo
