// An event page: its name, pictures and period, and the contents that its buttons open.
#pragma once

#include <string>

#include "data/entity/event/event_scene_content_mst_entity.h"
#include "data/entity/event/event_scene_period_time.h"

namespace Lumo {

class EventSceneMstEntity {
 public:
  using ContentTransitionData = EventSceneContentMstEntity::ContentTransitionData;

  // A null row gives an empty event that is not valid.
  explicit EventSceneMstEntity(const Shared<EventSceneMstRecord>& eventSceneMst);

  bool IsOpen() const { return PeriodTime.IsOpen(); }
  std::string CreatePeriodText() const { return PeriodTime.CreatePeriodText(); }
  // The first content that leads to the battles of one quest, or null.
  Shared<EventSceneContentMstEntity> GetBattleQuestContent() const;
  std::vector<int> GetEventMissionIdList() const;
  Shared<ContentTransitionData> GetContentTransitionData(int contentId) const;
  // One entry a content; null where it leads nowhere.
  SharedList<ContentTransitionData> GetContentTransitionDataList() const;

  int EventSceneMstId = 0;
  std::string EventName;
  std::string ImageAppealName;
  int EventItemId = 0;
  std::string LayoutName;
  std::string BackgroundName;
  int CharacterShowCode = 0;
  DateTime StartTime;
  DateTime CloseTime;
  bool IsValid = false;
  EventScenePeriodTime PeriodTime;
  SharedList<EventSceneContentMstEntity> ContentEntities;
};

}  // namespace Lumo
