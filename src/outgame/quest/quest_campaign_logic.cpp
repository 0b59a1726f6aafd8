/*
 * Finds the campaigns open on a chapter and works out the AP cost under them. The cost overloads
 * form a chain: chapter id to campaign, campaign to factor, factor to cost. Banners take a
 * separate path, which reads each campaign's schedule for its closing time.
 */
#include "outgame/quest/quest_campaign_logic.h"

#include <cmath>

#include "core/constants/quest_common_const.h"
#include "data/entity/quest/campaign_entities.h"
#include "data/master/event_repositories.h"
#include "data/player/home_repositories.h"

namespace Lumo {

using CampaignType = QuestCommonConst::QuestCampaignType;

SharedList<CampaignQuestMstRecord> QuestCampaignLogic::GetStaminaDownCampaignMstList(int questMstId) {
  const auto rows = CampaignQuestMstModelRepository::Instance()->GetListByQuestMstIdAndCampaignType(
      questMstId, EnumName(CampaignType::apDown));
  return seq::Where(rows, [](const auto& row) { return CampaignQuestMasterEntity(row).IsOpen(); });
}

Shared<CampaignQuestMstRecord> QuestCampaignLogic::GetStaminaDownCampaignMst(int questMstId) {
  return seq::LastOrDefault(GetStaminaDownCampaignMstList(questMstId));
}

int QuestCampaignLogic::CalcCampaignStamina(int questMstId, int stamina) {
  return CalcCampaignStamina(GetStaminaDownCampaignMst(questMstId), stamina);
}

int QuestCampaignLogic::CalcCampaignStamina(const Shared<CampaignQuestMstRecord>& campaign, int stamina) {
  // Without a campaign the minimum of 1 doesn't apply either, so a cost of 0 stays 0.
  return campaign ? CalcCampaignStamina(campaign->value, stamina) : stamina;
}

int QuestCampaignLogic::CalcCampaignStamina(double factor, int stamina) {
  // A factor of 0.5 turns 15 into 7.5 and then 7, and turns 1 into 0.5, then 0, then 1. A campaign
  // therefore never makes a battle free.
  return std::max(ToInt(std::floor(static_cast<float>(factor) * static_cast<float>(stamina))), 1);
}

std::vector<QuestCampaignData> QuestCampaignLogic::GetOpenCampaigns(int questMstId, int questType) {
  std::vector<QuestCampaignData> open;
  for (const auto& row : CampaignQuestMstModelRepository::Instance()->GetListByQuestMstId(questMstId)) {
    const auto schedule =
        CampaignScheduleMstModelRepository::Instance()->GetByScheduleMstId(row->campaignScheduleMstId);
    // A campaign whose schedule is missing is skipped like a closed one.
    if (!schedule || !CampaignScheduleMasterEntity(schedule).IsOpen()) continue;
    open.push_back({row->campaignQuestMstId, row->campaignType, row->presentType, row->objectId, row->value,
                    schedule->closeTime, questType});
  }
  return open;
}

// Not tied to a chapter: the ids and closing time keep their defaults, and the value is 0 when
// there is no boost data.
QuestCampaignData QuestCampaignLogic::GetBeginnerCampaign() {
  const auto boost = BeginnerBoostRepository::Instance()->GetData();
  return {.strCampaignType = EnumName(CampaignType::beginner),
          .value = boost ? boost->expRateUp : 0,
          .questType = static_cast<int>(QuestCommonConst::QuestType::MAIN)};
}

}  // namespace Lumo
