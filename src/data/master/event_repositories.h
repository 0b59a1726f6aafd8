// Queries over the campaign and event tables.
#pragma once

#include "data/master/records/event.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// Holds the schedules that campaign raid rows point to through campaignScheduleMstId.
class CampaignScheduleMstModelRepository
    : public ModelRepositoryBase<CampaignScheduleMstModelRepository, CampaignScheduleMstRecord> {
 public:
  // Finds the schedule whether or not it is running, so it also serves for past and future
  // campaigns.
  Shared<CampaignScheduleMstRecord> GetByScheduleMstId(int campaignScheduleMstId);
  // Tests the time window only and does not apply IsValid to the rows.
  SharedList<CampaignScheduleMstRecord> GetListByActiveTime();
};

// Several campaigns can apply to one quest, which is why both queries return lists.
class CampaignQuestMstModelRepository
    : public ModelRepositoryBase<CampaignQuestMstModelRepository, CampaignQuestMstRecord> {
 public:
  // Open or not.
  SharedList<CampaignQuestMstRecord> GetListByQuestMstId(int questMstId);
  // Narrows the quest's rows to one campaign type, again without looking at whether the campaign
  // is open.
  SharedList<CampaignQuestMstRecord> GetListByQuestMstIdAndCampaignType(int questMstId,
                                                                        const std::string& campaignType);
};

// Can be searched from either side: from a schedule to its raid row, or from a raid to its
// campaign rows.
class CampaignRaidMstModelRepository
    : public ModelRepositoryBase<CampaignRaidMstModelRepository, CampaignRaidMstRecord> {
 public:
  // Gives one row even if several share the schedule, and null if none does.
  Shared<CampaignRaidMstRecord> GetByCampaignScheduleMstId(int campaignScheduleMstId);
  // Includes rows whose schedule is not running; look the schedule up by its id to find out.
  SharedList<CampaignRaidMstRecord> GetListByRaidMstId(int raidMstId);
};

// Adds no query of its own, so its rows are reached through the base class.
class CampaignCardMergeMstModelRepository
    : public ModelRepositoryBase<CampaignCardMergeMstModelRepository, CampaignCardMergeMstRecord> {};

// Its rows carry their own schedule, so IsOpen and IsStarted can be asked of the row found here.
class EventQuestMstWithScheduleModelRepository
    : public ModelRepositoryBase<EventQuestMstWithScheduleModelRepository, EventQuestMstWithScheduleRecord> {
 public:
  // The id is that of the quest, not of an event.
  Shared<EventQuestMstWithScheduleRecord> GetByMstId(int questMstId);
};

// Both queries skip rows that fail IsValid, so a disabled scene cannot be reached through them.
class EventSceneMstModelRepository : public ModelRepositoryBase<EventSceneMstModelRepository, EventSceneMstRecord> {
 public:
  // Ignores the time window; a scene found by id may not be open.
  Shared<EventSceneMstRecord> GetByMstId(int eventSceneMstId);
  // Takes the moment as an argument, so a caller can use one clock reading for several queries.
  SharedList<EventSceneMstRecord> GetListByOpenTime(DateTime now);
};

class EventSceneContentMstModelRepository
    : public ModelRepositoryBase<EventSceneContentMstModelRepository, EventSceneContentMstRecord> {
 public:
  // Keyed by the scene's id, not by an id of the content row. It does not check that the scene
  // itself is valid or open.
  SharedList<EventSceneContentMstRecord> GetListByMstId(int eventSceneMstId);
};

class EventSceneMissionMstModelRepository
    : public ModelRepositoryBase<EventSceneMissionMstModelRepository, EventSceneMissionMstRecord> {
 public:
  // Keyed by the scene's id in the same way as the content rows.
  SharedList<EventSceneMissionMstRecord> GetListByMstId(int eventSceneMstId);
};

// An event is identified here by its type and id together, so the queries take both.
class EventSpecialEffectMstModelRepository
    : public ModelRepositoryBase<EventSpecialEffectMstModelRepository, EventSpecialEffectMstRecord> {
 public:
  // Returns the effects of the event for all cards.
  SharedList<EventSpecialEffectMstRecord> GetListByEventTypeAndEventMstId(int targetEventType, int targetEventMstId);
  SharedList<EventSpecialEffectMstRecord> GetListByCardMstIdAndEventTypeAndEventMstId(int cardMstId,
                                                                                      int targetEventType,
                                                                                      int targetEventMstId);
  // Adds the effect type to the card and event, and gives null when the card has no such effect
  // there.
  Shared<EventSpecialEffectMstRecord> GetByCardMstIdAndEffectType(int cardMstId, int targetEventType,
                                                                  int targetEventMstId, int effectType);
};

class LocationEventScheduleMstModelRepository
    : public ModelRepositoryBase<LocationEventScheduleMstModelRepository, LocationEventScheduleMstRecord> {
 public:
  // Says only whether some location event is running, not which one.
  bool IsLocationMissionOpen();
};

}  // namespace Lumo
