/*
 * Decides whether quest, card training and raid campaigns are running, by resolving the schedule
 * id that each one holds. The three campaign kinds go through IsScheduleOpen, which looks the row
 * up on each call and leaves the time comparison to the schedule entity. Of the three, raid
 * campaigns can also be tested at a chosen time; the others use the server's present time.
 */
#include "data/entity/quest/campaign_entities.h"

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "data/master/event_repositories.h"

namespace Lumo {

namespace {

Shared<CampaignScheduleMasterEntity> FindSchedule(int campaignScheduleMstId) {
  const auto row = CampaignScheduleMstModelRepository::Instance()->GetByScheduleMstId(campaignScheduleMstId);
  // The entity's constructor dereferences the row, so an id without a row has to become null here.
  return row ? MakeShared<CampaignScheduleMasterEntity>(row) : nullptr;
}

// The default time is evaluated anew at each call, not once. A campaign whose schedule row is
// missing counts as closed.
bool IsScheduleOpen(int campaignScheduleMstId, DateTime time = ServerTimeUtility::Now()) {
  const auto schedule = FindSchedule(campaignScheduleMstId);
  return schedule && schedule->IsOpen(time);
}

}  // namespace

bool CampaignScheduleMasterEntity::IsOpen() const { return IsOpen(ServerTimeUtility::Now()); }

bool CampaignQuestMasterEntity::IsOpen() const { return IsScheduleOpen(campaignScheduleMstId); }

bool CampaignCardMergeMasterEntity::IsOpen() const { return IsScheduleOpen(campaignScheduleMstId); }

bool CampaignCardMergeMasterEntity::IsOpenCampaign() {
  return seq::Any(CampaignCardMergeMstModelRepository::Instance()->allRecordList(),
                  [](const auto& campaign) { return IsScheduleOpen(campaign->campaignScheduleMstId); });
}

CampaignRaidMasterEntity::CampaignRaidMasterEntity(const Shared<CampaignRaidMstRecord>& campaignRaidMst) {
  // A null row leaves the defaults: ids of 0 and the type undefined.
  if (!campaignRaidMst) return;
  CampaignRaidMstId = campaignRaidMst->campaignRaidMstId;
  RaidMstId = campaignRaidMst->raidMstId;
  CampaignType = ToCampaignType(campaignRaidMst->campaignType);
  Value = campaignRaidMst->value;
  CampaignScheduleMstId = campaignRaidMst->campaignScheduleMstId;
  UpdatedTime = campaignRaidMst->updatedTime;
}

RaidCampaignType CampaignRaidMasterEntity::ToCampaignType(const std::string& campaignTypeStr) {
  return ParseEnum<RaidCampaignType>(campaignTypeStr).value_or(RaidCampaignType::undefined);
}

bool CampaignRaidMasterEntity::TryGetScheduleEntity(
    Shared<CampaignScheduleMasterEntity>& campaignScheduleEntity) const {
  // The out parameter is overwritten even on failure, when it becomes null.
  campaignScheduleEntity = FindSchedule(CampaignScheduleMstId);
  return campaignScheduleEntity != nullptr;
}

bool CampaignRaidMasterEntity::IsOpen() const { return IsScheduleOpen(CampaignScheduleMstId); }

bool CampaignRaidMasterEntity::IsOpen(DateTime targetTime) const {
  return IsScheduleOpen(CampaignScheduleMstId, targetTime);
}

}  // namespace Lumo
