/*
 * Wraps the event rows open at the current server time in entities and keeps those with battle
 * quest content, wrapping first because that content is asked of the entity.
 */
#include "outgame/event/event_scene_logic.h"

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "data/entity/event/event_scene_mst_entity.h"
#include "data/master/event_repositories.h"

namespace Lumo {

SharedList<EventSceneMstEntity> EventSceneLogic::GetOpenBattleContentEvents() {
  const auto open = EventSceneMstModelRepository::Instance()->GetListByOpenTime(ServerTimeUtility::Now());
  return seq::Where(seq::Select(open, [](const auto& row) { return MakeShared<EventSceneMstEntity>(row); }),
                    [](const auto& event) { return event->GetBattleQuestContent() != nullptr; });
}

}  // namespace Lumo
