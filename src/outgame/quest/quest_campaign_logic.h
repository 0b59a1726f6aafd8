// The campaigns that run on a chapter, and the AP that a battle costs under them.
#pragma once

#include <string>
#include <vector>

#include "data/master/records/event.h"

namespace Lumo {

// What a campaign banner shows.
struct QuestCampaignData {
  int campaignQuestMstId = 0;
  std::string strCampaignType;  // a QuestCampaignType name
  std::string strPresentType;
  int iObjectId = 0;
  double value = 0;
  DateTime dtCloseTime;
  int questType = 0;
};

struct QuestCampaignLogic {
  // The open AP campaigns, in master order. The last one counts.
  static SharedList<CampaignQuestMstRecord> GetStaminaDownCampaignMstList(int questMstId);
  static Shared<CampaignQuestMstRecord> GetStaminaDownCampaignMst(int questMstId);

  // Under a campaign the cost is rounded down, but never below 1. Without one it is unchanged.
  static int CalcCampaignStamina(int questMstId, int stamina);
  static int CalcCampaignStamina(const Shared<CampaignQuestMstRecord>& campaign, int stamina);
  static int CalcCampaignStamina(double factor, int stamina);

  // Those of any type that are open now.
  static std::vector<QuestCampaignData> GetOpenCampaigns(int questMstId, int questType = 0);
  static QuestCampaignData GetBeginnerCampaign();
};

}  // namespace Lumo
