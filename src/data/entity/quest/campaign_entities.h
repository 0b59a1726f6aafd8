// Timed boosts of quests, raids and card training. Each names a schedule row, and runs from its start up to but not
// including its close.
#pragma once

#include "base/enum_names.h"
#include "data/master/records/event.h"

namespace Lumo {

struct CampaignScheduleMasterEntity : CampaignScheduleMstRecord {
  CampaignScheduleMasterEntity() = default;
  explicit CampaignScheduleMasterEntity(const Shared<CampaignScheduleMstRecord>& record)
      : CampaignScheduleMstRecord(*record) {}

  bool IsOpen() const;
  bool IsOpen(DateTime targetTime) const { return startTime <= targetTime && targetTime < closeTime; }
};

struct CampaignQuestMasterEntity : CampaignQuestMstRecord {
  CampaignQuestMasterEntity() = default;
  explicit CampaignQuestMasterEntity(const Shared<CampaignQuestMstRecord>& record) : CampaignQuestMstRecord(*record) {}

  bool IsOpen() const;
};

struct CampaignCardMergeMasterEntity : CampaignCardMergeMstRecord {
  CampaignCardMergeMasterEntity() = default;
  explicit CampaignCardMergeMasterEntity(const Shared<CampaignCardMergeMstRecord>& record)
      : CampaignCardMergeMstRecord(*record) {}

  bool IsOpen() const;
  // Whether any training campaign runs.
  static bool IsOpenCampaign();
};

LUMO_ENUM(RaidCampaignType, undefined = -1, pointUp, partyStatusUp, encountUp, rewardUp);

struct CampaignRaidMasterEntity {
  explicit CampaignRaidMasterEntity(const Shared<CampaignRaidMstRecord>& campaignRaidMst);

  // The name must match exactly.
  static RaidCampaignType ToCampaignType(const std::string& campaignTypeStr);
  bool TryGetScheduleEntity(Shared<CampaignScheduleMasterEntity>& campaignScheduleEntity) const;
  bool IsOpen() const;
  bool IsOpen(DateTime targetTime) const;

  int CampaignRaidMstId = 0;
  int RaidMstId = 0;
  RaidCampaignType CampaignType = RaidCampaignType::undefined;
  double Value = 0;
  int CampaignScheduleMstId = 0;
  DateTime UpdatedTime;
};

}  // namespace Lumo
