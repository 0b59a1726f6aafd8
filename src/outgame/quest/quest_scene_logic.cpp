/*
 * Turns the master stages of one chapter and difficulty into display entries, joined with the
 * player's progress, missions and campaign. GetQuestSceneList filters the stages in master order,
 * then MakeSceneData fills an entry for each one kept and SetNextPart adds the cost and level of
 * the part to be played next. The filter looks back at the entries already built, so the order of
 * the stages matters. The campaign is looked up once in the constructor and shared by all entries.
 */
#include "outgame/quest/quest_scene_logic.h"

#include "core/constants/common_const.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_scene_master_entity.h"
#include "data/entity/reward/present_utility.h"
#include "data/master/mission_repositories.h"
#include "data/master/quest_part_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/player/quest_repositories.h"
#include "data/save/save_entries.h"
#include "outgame/quest/quest_campaign_logic.h"

namespace Lumo {

namespace {

using SceneType = QuestCommonConst::QuestSceneType;

// Being newly opened is tested before being just played, so a stage that is in both gets Free or
// Unlock and not Step. Step is left for a just played stage of type Normal. Null rows are
// tolerated, since the list may be built without a played stage.
EnumAnimSceneType AnimationOf(const QuestSceneMstRecord& stage, const Shared<QuestProgressDataRecord>& played,
                              const SharedList<QuestProgressDataRecord>& opened) {
  const auto isThisStage = [&](const auto& row) { return row && row->questSceneMstId == stage.questSceneMstId; };
  const auto type = static_cast<SceneType>(stage.type);
  if (seq::Any(opened, isThisStage))
    return type == SceneType::Free ? EnumAnimSceneType::Free : EnumAnimSceneType::Unlock;
  return isThisStage(played) && type == SceneType::Normal ? EnumAnimSceneType::Step : EnumAnimSceneType::None;
}

// Looks only at entries built so far, so a prerequisite has to come earlier in the list than the
// stage it unlocks. Either of the two prerequisites is enough, but its entry must be open: behind
// a locked entry no further locked stage is shown.
bool FollowsOpenEntry(const QuestSceneMstRecord& stage, const SharedList<QuestSceneEntry>& entries) {
  return seq::Any(entries, [&](const auto& entry) {
    return entry->isOpen &&
           (entry->iQuestId == stage.prevQuestSceneMstId || entry->iQuestId == stage.subPrevQuestSceneMstId);
  });
}

QuestMissionViewData MissionLine(const Shared<MissionMstRecord>& mission) {
  return {.Title = mission->missionTitle,
          .MissionMstId = mission->missionMstId,
          .QuestReward = {PresentUtility::ToPresentType(mission->presentType), mission->objectId, mission->num}};
}

}  // namespace

int QuestSceneEntry::GetQuestMissionIndex(int missionMstId) const {
  return seq::FindIndex(questMissions, [&](const auto& mission) { return mission.MissionMstId == missionMstId; });
}

// iPartNum counts the parts played and parts are numbered from 1, so with 2 played the next one is
// 3.
int QuestSceneEntry::NextPartNum() const {
  return iQuestSceneType == static_cast<int>(SceneType::OnePart) ? 1 : iPartNum + 1;
}

QuestSceneLogic::QuestSceneLogic(int questMstId, Difficulty listed)
    : QuestSceneBaseLogic(questMstId),
      CampaignMst(QuestCampaignLogic::GetStaminaDownCampaignMst(questMstId)),
      difficulty(listed) {}

// Looks the campaign up anew, whereas CampaignMst, which prices the entries, keeps what the
// constructor found.
Shared<CampaignQuestMstRecord> QuestSceneLogic::GetApDownCampaignMst() const {
  return QuestCampaignLogic::GetStaminaDownCampaignMst(QuestMstId());
}

bool QuestSceneLogic::IsLimitQuestHasReached() const {
  int clearCount = 0;
  return IsLimitQuestHasReached(clearCount);
}

// clearCount is set in every case, to 0 for a chapter without a limit or without a user row, and
// neither of these counts as reached. With a limit of 3, a count of 2 is still below it and 3
// reaches it.
bool QuestSceneLogic::IsLimitQuestHasReached(int& clearCount) const {
  const auto used =
      QuestMst->IsLimitQuest() ? QuestLimitUserDataModelRepository::Instance()->GetByQuestMstId(QuestMstId()) : nullptr;
  clearCount = used ? used->clearCount : 0;
  return used && clearCount >= QuestMst->limitClearCount;
}

bool QuestSceneLogic::IsOpenDifficulty(Difficulty targetDifficulty) const {
  return seq::Any(GetSceneMstList(static_cast<int>(targetDifficulty)), [](const Stage& stage) {
    return stage->appearanceType == kHiddenUntilReleased || IsClearedPrevAll(stage, nullptr);
  });
}

bool QuestSceneLogic::IsItemWindowOpen() const {
  using Sp = QuestCommonConst::SpQuestType;
  const auto kind = static_cast<Sp>(QuestType());
  // The range test relies on the enum order: the kinds declared from STRENGTH to FP, both
  // included, can have a window.
  return kind >= Sp::STRENGTH && kind <= Sp::FP && QuestQuery::OpenWindow(QuestMstId());
}

SharedList<QuestSceneEntry> QuestSceneLogic::GetQuestSceneList(
    const Progress& progressData, const SharedList<QuestProgressDataRecord>& newOpenProgressDataList) const {
  SharedList<QuestSceneEntry> entries;
  // A chapter whose clear limit is used up gives an empty list, whatever its stages look like.
  if (IsLimitQuestHasReached()) return entries;
  const bool isWindowOpen = IsItemWindowOpen();
  // The stage is held by value because the loop body may replace it with its successor.
  for (Stage stage : GetSceneMstList(static_cast<int>(difficulty))) {
    // An open item window lets the stages of the chapter through without asking for their own
    // opening period.
    if (!isWindowOpen && !QuestSceneMasterEntity(stage).IsOpen()) continue;
    // Declared inside the loop so that a mission found for one stage cannot carry over to the
    // next. IsHiddenByMission receives it to fill, and MakeSceneData uses it for a locked stage.
    Shared<MissionMstRecord> openingMission;
    if (IsHiddenByPictorial(stage) || IsHiddenByMission(stage, openingMission)) continue;

    Progress progress = QuestQuery::Progress(stage->questSceneMstId);
    bool isLock = false;
    IsViewQuestScene(stage, progress, isLock);
    // A locked stage is kept as a preview only directly behind an open one. If stage 1 is open and
    // 2 and 3 are locked in a row, 2 is listed and 3 is not.
    if (isLock && !FollowsOpenEntry(*stage, entries)) continue;

    // A stage that cannot be replayed gives its place to the one that follows it.
    if (progress && progress->valid != 1) {
      stage = QuestSceneMstModelRepository::Instance()->GetByQuestMstIdAndPrevQuestSceneMstId(QuestMstId(),
                                                                                              stage->questSceneMstId);
      if (!stage || !QuestSceneMasterEntity(stage).IsOpen()) continue;
      progress = QuestQuery::Progress(stage->questSceneMstId);
    }
    const auto missions = MissionMstModelRepository::Instance()->GetListByQuestMissions(
        QuestQuery::kStageMissionCategory, stage->questSceneMstId);
    entries.push_back(MakeSceneData(AnimationOf(*stage, progressData, newOpenProgressDataList), stage, progress,
                                    openingMission, missions, isLock));
  }
  return entries;
}

Shared<QuestSceneEntry> QuestSceneLogic::MakeSceneData(EnumAnimSceneType animType, const Stage& sceneMst,
                                                       const Progress& progressData,
                                                       const Shared<MissionMstRecord>& missionMst,
                                                       const SharedList<MissionMstRecord>& questMissions,
                                                       bool isLock) const {
  const int stageId = sceneMst->questSceneMstId;
  const auto entry = MakeShared<QuestSceneEntry>();
  entry->enumAnimType = animType;
  entry->iQuestId = stageId;
  entry->iQuestSceneType = sceneMst->type;
  entry->iViewType = sceneMst->viewType;
  entry->strName = sceneMst->name;
  entry->strSceneDetailPath = CommonConst::GetThumbnailQuestSceneDetailImagePath(sceneMst->imageDetailName);
  entry->strSceneIconPath = CommonConst::GetThumbnailQuestSceneImagePath(stageId);
  entry->dateClose = GetCloseTime(stageId);
  entry->questMissions = seq::Select(questMissions, MissionLine);

  entry->iUnderWayNum = seq::Size(QuestPartMstModelRepository::Instance()->GetByQuestSceneMstId(stageId));
  entry->iPartNum = progressData ? progressData->progress : 0;
  // Without a progress row both counts are 0, which stands for a stage never played.
  entry->iClearCount = progressData ? progressData->clearCount : 0;
  entry->isOpen = !isLock;
  entry->isFree = sceneMst->type == static_cast<int>(SceneType::Free);
  entry->isNew = PlayerMng::Instance()->QuestNewGetDataLsd.Value->IsNew(stageId);
  // A past clear keeps the stage cleared even when its parts are being played again: 1 of 3 parts
  // with a clear count of 2 is still clear.
  entry->isClear = entry->iUnderWayNum == entry->iPartNum || entry->iClearCount > 0;
  entry->isExistFirstReward = !sceneMst->presentType.empty();
  entry->isGotFirstReward = entry->isExistFirstReward && progressData && progressData->isGetFirstClearReward == 1;
  // Has to follow the stage id, type and part count above, since it picks the part from them.
  SetNextPart(*entry, progressData);

  if (isLock) {
    // A stage opened by a mission shows question marks and carries the mission id instead; any
    // other gets its requirement as text. Both fields keep their defaults on an open stage.
    entry->strOpenRequirement = missionMst ? "？？？" : GetOpenRequirement(sceneMst);
    entry->iMissionMstId = missionMst ? missionMst->missionMstId : 0;
  }
  return entry;
}

void QuestSceneLogic::SetNextPart(QuestSceneEntry& entry, const Progress& progressData) const {
  // For a row that is no longer valid the last played part is shown rather than the one after it:
  // with 3 parts played, part 3 and not 4. One-part stages are left out, as NextPartNum gives them
  // part 1 anyway. The chosen part must exist in the master data, because its fields are read
  // directly.
  const bool isSpent =
      progressData && progressData->valid != 1 && entry.iQuestSceneType != static_cast<int>(SceneType::OnePart);
  const auto part = QuestQuery::Part(entry.iQuestId, isSpent ? entry.iPartNum : entry.NextPartNum());
  entry.iAp = QuestCampaignLogic::CalcCampaignStamina(CampaignMst, part->stamina);
  entry.iLv = part->recommendLevel;
  entry.iWave = part->waveNum;
  // The exact comparison works because 0.5 has an exact binary form. Only a value of one half gets
  // the mark; one of 0.7 leaves the type at None.
  if (CampaignMst && CampaignMst->value == 0.5) entry.enumCampainType = EnumCampainType::ApHalf;
}

}  // namespace Lumo
