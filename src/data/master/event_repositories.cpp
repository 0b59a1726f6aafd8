/*
 * Finds the campaign and event rows that apply to a quest, raid, card, event scene or moment. A
 * query matches one id column and, where that is not enough, narrows the rows with a predicate on
 * further columns. Time checks use the server clock, except in GetListByOpenTime, which takes the
 * moment from its caller. Lists filtered by id alone do not look at a time window, so a caller
 * that wants only running entries must check the schedule separately.
 */
#include "data/master/event_repositories.h"

#include "api/server_time_utility.h"
#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

// Reads the server clock on each call, so two calls on the same row can differ when the window
// closes between them.
bool EventQuestMstWithScheduleRecord::IsOpen() const { return IsInWindow(*this, ServerTimeUtility::Now()); }

// Looks at startTime alone and includes that exact moment: a quest starting at 10:00 counts as
// started at 10:00 and still does after its window has ended.
bool EventQuestMstWithScheduleRecord::IsStarted() const { return startTime <= ServerTimeUtility::Now(); }

Shared<CampaignScheduleMstRecord> CampaignScheduleMstModelRepository::GetByScheduleMstId(int campaignScheduleMstId) {
  return First(&Record::campaignScheduleMstId, campaignScheduleMstId);
}

SharedList<CampaignScheduleMstRecord> CampaignScheduleMstModelRepository::GetListByActiveTime() {
  // One reading of the clock serves the whole scan, so rows are not judged against different
  // moments.
  const DateTime now = ServerTimeUtility::Now();
  return Where([&](const Record& row) { return IsInWindow(row, now); });
}

SharedList<CampaignQuestMstRecord> CampaignQuestMstModelRepository::GetListByQuestMstId(int questMstId) {
  return Where(&Record::questMstId, questMstId);
}

SharedList<CampaignQuestMstRecord> CampaignQuestMstModelRepository::GetListByQuestMstIdAndCampaignType(
    int questMstId, const std::string& campaignType) {
  // The campaign type is compared as exact text, so a difference in letter case leaves the row
  // out.
  return Where(&Record::questMstId, questMstId, [&](const Record& row) { return row.campaignType == campaignType; });
}

Shared<CampaignRaidMstRecord> CampaignRaidMstModelRepository::GetByCampaignScheduleMstId(int campaignScheduleMstId) {
  return First(&Record::campaignScheduleMstId, campaignScheduleMstId);
}

SharedList<CampaignRaidMstRecord> CampaignRaidMstModelRepository::GetListByRaidMstId(int raidMstId) {
  return Where(&Record::raidMstId, raidMstId);
}

Shared<EventQuestMstWithScheduleRecord> EventQuestMstWithScheduleModelRepository::GetByMstId(int questMstId) {
  return First(&Record::questMstId, questMstId);
}

Shared<EventSceneMstRecord> EventSceneMstModelRepository::GetByMstId(int eventSceneMstId) {
  // A row with the right id that fails IsValid counts as not found.
  return First(&Record::eventSceneMstId, eventSceneMstId, IsValid<Record>);
}

SharedList<EventSceneMstRecord> EventSceneMstModelRepository::GetListByOpenTime(DateTime now) {
  // A row must pass both tests; one that is inside its window but not valid is left out.
  return Where([&](const Record& row) { return IsValid(row) && IsInWindow(row, now); });
}

SharedList<EventSceneContentMstRecord> EventSceneContentMstModelRepository::GetListByMstId(int eventSceneMstId) {
  return Where(&Record::eventSceneMstId, eventSceneMstId);
}

SharedList<EventSceneMissionMstRecord> EventSceneMissionMstModelRepository::GetListByMstId(int eventSceneMstId) {
  return Where(&Record::eventSceneMstId, eventSceneMstId);
}

SharedList<EventSpecialEffectMstRecord> EventSpecialEffectMstModelRepository::GetListByEventTypeAndEventMstId(
    int targetEventType, int targetEventMstId) {
  // The id alone does not settle the event, so the type is checked too: a row with id 5 and type 2
  // is not returned for id 5 and type 1.
  return Where(&Record::targetEventMstId, targetEventMstId,
               [&](const Record& row) { return row.targetEventType == targetEventType; });
}

SharedList<EventSpecialEffectMstRecord>
EventSpecialEffectMstModelRepository::GetListByCardMstIdAndEventTypeAndEventMstId(int cardMstId, int targetEventType,
                                                                                  int targetEventMstId) {
  // Starts from the rows of the card and keeps those whose event type and event id both match.
  return Where(&Record::cardMstId, cardMstId, [&](const Record& row) {
    return row.targetEventType == targetEventType && row.targetEventMstId == targetEventMstId;
  });
}

Shared<EventSpecialEffectMstRecord> EventSpecialEffectMstModelRepository::GetByCardMstIdAndEffectType(
    int cardMstId, int targetEventType, int targetEventMstId, int effectType) {
  // Four columns must agree. Use the list query above when the effect type is not known, since
  // this one gives a single row.
  return First(&Record::cardMstId, cardMstId, [&](const Record& row) {
    return row.targetEventType == targetEventType && row.targetEventMstId == targetEventMstId &&
           row.effectType == effectType;
  });
}

bool LocationEventScheduleMstModelRepository::IsLocationMissionOpen() {
  const DateTime now = ServerTimeUtility::Now();
  // Only the existence of a row matters: one valid row inside its window is enough, and an empty
  // table gives false.
  return First([&](const Record& row) { return IsValid(row) && IsInWindow(row, now); }) != nullptr;
}

LUMO_MASTER_REPOSITORY(CampaignCardMergeMst);
LUMO_MASTER_REPOSITORY(CampaignQuestMst);
LUMO_MASTER_REPOSITORY(CampaignScheduleMst);
LUMO_MASTER_REPOSITORY(EventSpecialEffectMst);
LUMO_MASTER_REPOSITORY(EventQuestMstWithSchedule);
LUMO_MASTER_REPOSITORY(CampaignRaidMst);
LUMO_MASTER_REPOSITORY(LocationEventScheduleMst);
LUMO_MASTER_REPOSITORY(EventSceneMst);
LUMO_MASTER_REPOSITORY(EventSceneContentMst);
LUMO_MASTER_REPOSITORY(EventSceneMissionMst);

}  // namespace Lumo
