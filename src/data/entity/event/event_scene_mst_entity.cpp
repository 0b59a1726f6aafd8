/*
 * Loads an event page from its master row and builds a content entity for each content row of the
 * event. The fields are filled once in the constructor, while missions are looked up and
 * transitions built on each call. Transition requests are delegated to the content entities, which
 * decide between opening and locking.
 */
#include "data/entity/event/event_scene_mst_entity.h"

#include "base/seq.h"
#include "core/debug.h"
#include "data/master/event_repositories.h"

namespace Lumo {

namespace {

SharedList<EventSceneContentMstEntity> CreateContentMstEntities(int eventSceneMstId) {
  return seq::Select(EventSceneContentMstModelRepository::Instance()->GetListByMstId(eventSceneMstId),
                     [](const auto& row) { return MakeShared<EventSceneContentMstEntity>(row); });
}

}  // namespace

EventSceneMstEntity::EventSceneMstEntity(const Shared<EventSceneMstRecord>& eventSceneMst) {
  // Working on a copy, or on a default record for null, spares every line below a null check.
  const EventSceneMstRecord row = eventSceneMst ? *eventSceneMst : EventSceneMstRecord();
  EventSceneMstId = row.eventSceneMstId;
  EventName = row.eventName;
  ImageAppealName = row.imageAppealName;
  EventItemId = row.eventItemMstId;
  LayoutName = row.layoutName;
  BackgroundName = row.backgroundName;
  CharacterShowCode = row.characterShowCode;
  StartTime = row.startTime;
  CloseTime = row.closeTime;
  // Only the value 1 is valid. IsOpen does not look at this flag, so the period and the validity
  // are separate questions.
  IsValid = row.valid == 1;
  PeriodTime = {StartTime, CloseTime};
  // The lookup uses EventSceneMstId, so that field must be set first.
  ContentEntities = CreateContentMstEntities(EventSceneMstId);
}

Shared<EventSceneContentMstEntity> EventSceneMstEntity::GetBattleQuestContent() const {
  // The id test skips battle buttons that open the chapter list: with ids 0 and 12 in that order,
  // the second content is returned.
  return seq::Find(ContentEntities,
                   [](const auto& content) { return content->IsBattleQuestContent() && content->ContentMstId > 0; });
}

std::vector<int> EventSceneMstEntity::GetEventMissionIdList() const {
  return seq::Select(EventSceneMissionMstModelRepository::Instance()->GetListByMstId(EventSceneMstId),
                     [](const auto& row) { return row->missionMstId; });
}

Shared<EventSceneMstEntity::ContentTransitionData> EventSceneMstEntity::GetContentTransitionData(int contentId) const {
  const auto content =
      seq::Find(ContentEntities, [&](const auto& candidate) { return candidate->ContentId == contentId; });
  if (content) return content->GetContentTransitionData();
  Debug::LogErrorFormat("contentId:{0} に該当する EventSceneContentMst が見つかりません", contentId);
  // Null has two causes here: an unknown content id, or a known content whose scene code has no
  // transition.
  return nullptr;
}

SharedList<EventSceneMstEntity::ContentTransitionData> EventSceneMstEntity::GetContentTransitionDataList() const {
  // Null entries are kept, so index i here belongs to ContentEntities[i].
  return seq::Select(ContentEntities, [](const auto& content) { return content->GetContentTransitionData(); });
}

}  // namespace Lumo
