// The raid top's lists: its rows built from the server's records, and the campaigns that a row shows.
#include "outgame/raid/raid_top_lists.h"

#include <algorithm>
#include <tuple>

#include "api/server_time_utility.h"
#include "base/format.h"
#include "core/debug.h"
#include "data/master/enemy_repositories.h"
#include "data/master/event_repositories.h"
#include "data/master/raid_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/raid/raid_top_filter.h"
#include "outgame/raid/raid_top_popup_boss_info.h"
#include "outgame/raid/raid_top_view.h"
#include "screen/format/format_utility.h"

namespace Lumo {

using RaidConst::RaidTabType;

namespace {

int UserId() { return UserDataModelRepository::Instance()->GetUserData()->userId; }

// A missing tribe is only logged. Both callers carry on and still build the row.
void CheckTribe(const RaidMstRecord& raid) {
  if (!EnemyTribeMstModelRepository::Instance()->GetMstById(raid.bossEnemyTribe))
    Debug::LogError(
        Format("【Mstエラー】EnemyTribeMstのマスタデータが存在しません。EnemyTribeMstId:{0}", raid.bossEnemyTribe));
}

// The last boss-type enemy of the stage, as the stage list names it.
std::string BossName(const RaidStageMstRecord& stage) {
  // The loop does not stop at the first boss, because a later one overwrites it. With enemies A
  // (boss), B (not a boss) and C (boss), the result is C's name. Ids without a master row are
  // passed over, and a stage without a boss gives an empty name.
  std::string name;
  for (const int id : stage.GetEnemiesMstId()) {
    const auto enemy = RaidEnemyMstModelRepository::Instance()->GetSingleByRaidEnemyMstId(id);
    if (enemy && enemy->IsBossType()) name = enemy->name;
  }
  return name;
}

}  // namespace

// The caller chooses the moment to judge by. The challenge list passes the current time, while a
// battle row passes the battle's creation time, so a battle goes on showing the campaigns that
// were open when it was created.
std::vector<CampaignRaidMasterEntity> RaidTopLists::MakeOpenCampaignTypeList(int raidMstId, DateTime targetTime) {
  std::vector<CampaignRaidMasterEntity> open;
  for (const auto& row : CampaignRaidMstModelRepository::Instance()->GetListByRaidMstId(raidMstId)) {
    CampaignRaidMasterEntity campaign(row);
    if (campaign.IsOpen(targetTime)) open.push_back(campaign);
  }
  return open;
}

// The rows come from the stage masters, not from the records: every valid stage whose raid has a
// master row gets one, and a record only adds the player's challenge count and entry flag.
void RaidTopLists::MakeChallengeList(const SharedList<RaidUserChallengeDataRecord>& records) {
  rows.raidBattleDataList.clear();
  // Read once, so that all stages are judged at the same moment.
  const DateTime now = ServerTimeUtility::Now();
  // Keeps the open campaigns beside their stage, so that the sort and the row below share one
  // lookup.
  struct Entry {
    Shared<RaidStageMstRecord> stage;
    std::vector<CampaignRaidMasterEntity> campaigns;
  };
  std::vector<Entry> entries;
  for (const auto& stage : RaidStageMstModelRepository::Instance()->allRecordList())
    if (stage->valid == 1) entries.push_back({stage, MakeOpenCampaignTypeList(stage->raidMstId, now)});
  // One stable sort on the whole key: open campaigns first, then the stage's order.
  std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
    // False sorts before true, so a stage with campaigns (empty() is false) comes first. A stage
    // with a campaign and sortNum 30 gives (false, 30) and precedes one without and sortNum 10,
    // which gives (true, 10).
    return std::pair(a.campaigns.empty(), a.stage->sortNum) < std::pair(b.campaigns.empty(), b.stage->sortNum);
  });

  for (const auto& [stage, campaigns] : entries) {
    const auto raid = RaidMstModelRepository::Instance()->GetByMstId(stage->raidMstId);
    if (!raid) {
      Debug::LogError(Format("【Mstエラー】RaidMstIdのマスタデータが存在しません。raidMstId:{0}", stage->raidMstId));
      // Only this stage is dropped; the others still get their rows.
      continue;
    }
    CheckTribe(*raid);
    ClassRaidData row{.iRaidMstId = raid->raidMstId,
                      .iRaidStageMstId = stage->raidStageMstId,
                      .iRecommendStrength = stage->recommendStrength,
                      .strBattleName = raid->battleName,
                      .strBossName = BossName(*stage),
                      .strBossIconPath = raid->bossEnemyIcon,
                      .strBossAttribute = raid->attribute,
                      .strFilterName = RaidTopFilter::GetFilterName(raid->filterCategory, raid->attribute),
                      .enumDifficulty = stage->GetRaidDifficulty(),
                      .tabType = rows.currentTabType,
                      .iUseCp = stage->stamina,
                      .CampaignList = campaigns};
    // Both ids must match, since stages of the same raid have records of their own.
    const auto challenge = std::ranges::find_if(records, [&](const auto& record) {
      return record->raidMstId == raid->raidMstId && record->raidStageMstId == stage->raidStageMstId;
    });
    // Without a record the row keeps the default count and entry flag of ClassRaidData.
    if (challenge != records.end()) {
      row.iChallengeCount = (*challenge)->challengeCount;
      row.isEntry = (*challenge)->isEntry != 0;
    }
    rows.raidBattleDataList.push_back(std::move(row));
  }
  // Has to come after the loop, so that the filter active in the view is applied to the finished
  // rows and not to the cleared list.
  filter.ChangeFilter(raidTopView->GetActiveButtonFilter());
}

// Gives no row when the raid or the stage has no master, since names, icon, difficulty and cost
// are read from them. MakeBattleList then leaves that battle out and goes on with the next.
std::optional<RaidTopLists::ClassRaidData> RaidTopLists::MakeBattleRow(const RaidBattleDataRecord& record) const {
  const auto raid = RaidMstModelRepository::Instance()->GetByMstId(record.raidMstId);
  if (!raid) {
    Debug::LogError(Format("【Mstエラー】RaidMstのマスタデータが存在しません。raidMstId:{0}", record.raidMstId));
    return std::nullopt;
  }
  const auto stage = RaidStageMstModelRepository::Instance()->GetByRaidStageMstId(record.raidStageMstId);
  if (!stage) {
    Debug::LogError(
        Format("【Mstエラー】RaidStageMstのマスタデータが存在しません。raidStageMstId:{0}", record.raidStageMstId));
    return std::nullopt;
  }
  CheckTribe(*raid);
  // On the result tab the time limit of a row is the end of receiving; on the other tabs it is the
  // close of the battle.
  const bool isResult = rows.currentTabType == RaidTabType::ResultTab;
  // The enemy master and the owner's leader icon may be null. The row is still made, with an empty
  // name for either and a maximum HP of 0 for a missing enemy.
  return ClassRaidData{.iRaidMstId = record.raidMstId,
                       .iRaidStageMstId = record.raidStageMstId,
                       .iBattleDataId = record.raidBattleDataId,
                       .strBattleName = raid->battleName,
                       .strBossName = record.raidEnemyMst ? record.raidEnemyMst->name : "",
                       .strBossIconPath = raid->bossEnemyIcon,
                       .strBossAttribute = raid->attribute,
                       .iBossEnemyMstId = record.bossEnemyMstId,
                       .strFilterName = RaidTopFilter::GetFilterName(raid->filterCategory, raid->attribute),
                       .enumDifficulty = stage->GetRaidDifficulty(),
                       .enumStatus = record.GetRaidStatus(),
                       .tabType = rows.currentTabType,
                       .iNowHp = record.bossEnemyRemnantHp,
                       .iMaxHp = record.raidEnemyMst ? record.raidEnemyMst->hp : 0,
                       .isOwner = record.ownerUserId == UserId(),
                       .iUseCp = stage->stamina,
                       .strUserName = record.userLeaderIcon ? record.userLeaderIcon->name : "",
                       .iFriendStatus = record.friendStatus,
                       .dtLimitTime = isResult ? record.receiveLimitTime : record.closeTime,
                       .cardParam = RaidTopPopupBossInfo::LeaderCard(record.userLeaderIcon),
                       .CampaignList = MakeOpenCampaignTypeList(record.raidMstId, record.createdTime)};
}

// Sorts a copy, as the caller's list is const, and uses the current tab for both the order and the
// rows. The tab must therefore be set before this call.
void RaidTopLists::MakeBattleList(const SharedList<RaidBattleDataRecord>& records) {
  rows.raidBattleDataList.clear();
  SharedList<RaidBattleDataRecord> ordered = records;
  const int userId = UserId();
  if (rows.currentTabType == RaidTabType::ResultTab) {
    // The reward whose receiving ends soonest comes first; equal times keep the order of the
    // records.
    std::ranges::stable_sort(ordered, {}, [](const auto& record) { return record->receiveLimitTime; });
  } else {
    // One stable sort on the whole key: HP left, then time left, then the player's own battles.
    std::ranges::stable_sort(ordered, {}, [userId](const auto& record) {
      // A later part counts only when the earlier ones are equal. The last is false for the
      // player's own battle and so puts it first: with equal HP and time, (500, 2, false) precedes
      // (500, 2, true), but a battle with 400 HP left precedes both.
      return std::tuple(record->bossEnemyRemnantHp, FormatUtility::GetRemainTimeSortNum(record->closeTime),
                        record->ownerUserId != userId);
    });
  }
  for (const auto& record : ordered)
    if (auto row = MakeBattleRow(*record)) rows.raidBattleDataList.push_back(std::move(*row));
  // Applied again here because the rows that the filter worked on have been replaced.
  filter.ChangeFilter(raidTopView->GetActiveButtonFilter());
}

}  // namespace Lumo
