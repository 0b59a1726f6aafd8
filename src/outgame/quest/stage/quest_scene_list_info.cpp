// How the stage list fills its info panel, and learns how far the missions of its stages have come.
#include "api/answer.h"
#include "api/endpoints/mission_api.h"
#include "api/retry_manager.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/reward/present_utility.h"
#include "data/master/mission_repositories.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/stage/quest_scene_info_view.h"
#include "outgame/quest/stage/quest_scene_list_controller.h"
#include "screen/effect/enemy_attribute_logic.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

// Joins the player's record with the master row of the same mission, since the cleared and
// received checks are made on the pair.
Shared<UserMissionDataEntity> MissionOf(const Shared<UserMissionDataRecord>& record) {
  return MakeShared<UserMissionDataEntity>(record,
                                           MissionMstModelRepository::Instance()->GetMstById(record->missionMstId));
}

// Looks at part 1 of the stage only and takes the first advantage listed. Without enemy data, or
// with no advantage, the result is a default Attribute.
Attribute RecommendedAttribute(int questSceneMstId) {
  const auto enemies = QuestEnemyAttributeLogic(questSceneMstId, 1).GetEnemyAttributeData();
  return enemies ? seq::FirstOrDefault(enemies->Advantages) : Attribute();
}

}  // namespace

// Open stages contribute the missions played in them, closed ones the mission that opens them. An
// open stage with missions 11 and 12 and a closed one with mission 40 give missionIds 11, 12, 40
// and openingMissionIds 40.
Routine QuestSceneListController::SetupMissionStatus() {
  std::vector<int> missionIds, openingMissionIds;
  for (const auto& entry : sceneDataList) {
    if (entry->isOpen) {
      for (const auto& mission : entry->questMissions) missionIds.push_back(mission.MissionMstId);
    } else if (entry->iMissionMstId > 0) {
      openingMissionIds.push_back(entry->iMissionMstId);
    }
  }
  seq::Append(missionIds, openingMissionIds);
  if (missionIds.empty()) co_return;

  QuestScreen::SetBusy(true);
  // The event item ids go along only when some closed stage waits for a mission.
  const auto answer = co_await Answer(MissionApi::GetMissionDataByMstIdList, kErrorsHere, &RetryManager::OfferRetry,
                                      missionIds, openingMissionIds.empty() ? std::vector<int>() : EventItemMstIds());
  // Without an answer the earlier records and the list stay as they are, and the calling routine
  // carries on.
  if (!answer) co_return;
  missionDataRecords = answer->UserMissionDataList;
  for (const auto& record : missionDataRecords) ShowMissionStatus(record);
  // The panel may have been filled before the records arrived, so the stage it shows is filled in
  // again. No item is found while no stage has been selected.
  if (const Item shown = sceneView->GetObjByQuestSceneMstId(selectedSceneMstId)) OnFinishScroll(shown);
  if (!answer->achievementMissionTitleList.empty())
    PopupManager::Instance()->OpenMission(answer->achievementMissionTitleList);
}

void QuestSceneListController::ShowMissionStatus(const Shared<UserMissionDataRecord>& record) {
  const auto mission = MissionOf(record);
  // The loop does not stop at the first match, because several stages may share one mission.
  // MakeList creates an item for every entry, so the lookup by stage id has one to find.
  for (const auto& entry : sceneDataList) {
    const Item item = sceneView->GetObjByQuestSceneMstId(entry->iQuestId);
    if (!entry->isOpen && entry->iMissionMstId == record->missionMstId) {
      entry->iMissionDataId = record->userMissionDataId;
      // Complete means cleared and also received. A mission that is cleared but still holds its
      // reward keeps the mission display on the stage.
      item->SetMissionUI(mission->IsMissionCleared() && mission->IsMissionRewardReceived());
    } else if (const int index = entry->GetQuestMissionIndex(record->missionMstId); index >= 0) {
      entry->questMissions[index].IsClear = mission->IsMissionCleared();
      item->SetQuestMission();
    }
  }
}

// Runs when scrolling settles on a stage and again from SetupMissionStatus. The selected id is
// stored first, as ReSetupSceneList and the mission refresh both read it.
void QuestSceneListController::OnFinishScroll(const Item& item) {
  const QuestSceneEntry& entry = *item->GetData();
  selectedSceneMstId = entry.iQuestId;
  QuestSceneInfoView::ClassSceneInfo info{.stage = entry, .iQuestType = QuestType, .isRemain = IsRemainMode};
  info.isLimitQuest = sceneLogic->QuestMst->IsLimitQuest();
  info.isLockCountDown = info.isLimitQuest || (!IsRemainMode && FormatUtility::CompareRemineTime(entry.dateClose, 365));
  // A stage without waves has no recommended attribute looked up.
  if (entry.iWave > 0) info.recommendedAttribute = RecommendedAttribute(entry.iQuestId);
  if (!IsRemainMode) {
    info.listEnemyMst = QuestQuery::Enemies(entry.iQuestId, entry.NextPartNum());
    info.listItemMst = GetDistinctDropItemIds(entry.iQuestId, entry.NextPartNum());
  }
  if (entry.isExistFirstReward) {
    const auto stage = QuestQuery::Stage(entry.iQuestId);
    info.firstReward = {PresentUtility::ToPresentType(stage->presentType), stage->objectId, stage->num};
  }
  if (info.isLimitQuest) {
    int clearCount = 0;
    // Called for the count it writes into clearCount; its answer about the limit is not needed
    // here.
    sceneLogic->IsLimitQuestHasReached(clearCount);
    info.strLimitQuestClearNowCount = ToText(clearCount);
    info.strLimitQuestClearMaxCount = ToText(sceneLogic->QuestMst->limitClearCount);
  }
  sceneView->infoView->SetUI(info);

  // isMissionView is set by SetMissionUI, so the mission part appears only after the records have
  // been applied, and only on a stage that is still closed.
  if (!entry.isMissionView || entry.isOpen) return;
  for (const auto& record : missionDataRecords) {
    if (record->missionMstId == entry.iMissionMstId) sceneView->infoView->SetUIMission({MissionOf(record)});
  }
}

std::vector<QuestDropItem> QuestSceneListController::GetDistinctDropItemIds(int questSceneMstId, int partNum) const {
  std::vector<QuestDropItem> drops = QuestQuery::Drops(questSceneMstId, partNum, EventSpecialEffectMstRecords);
  for (QuestDropItem& drop : drops) {
    // Badges are set before sorting, on the copies that are returned. The order depends on bonus,
    // present type and object id, not on the badge.
    if (IsDropRateCampaign(drop)) drop.enumBadgeType = EnumBadgeType::DropRate;
  }
  return seq::SortedBy(drops, [](const QuestDropItem& drop) {
    return QuestQuery::DropOrder(drop.isBonus, drop.presentType, drop.objectId);
  });
}

// The campaign type, present type and object id must all match, so a raised rate for one item does
// not mark another. CampaignList stays as SetupParameter left it.
bool QuestSceneListController::IsDropRateCampaign(const QuestDropItem& drop) const {
  return seq::Any(CampaignList, [&](const QuestCampaignData& campaign) {
    return campaign.strCampaignType == EnumName(QuestCommonConst::QuestCampaignType::dropRateUp) &&
           campaign.strPresentType == EnumName(drop.presentType) && campaign.iObjectId == drop.objectId;
  });
}

}  // namespace Lumo
