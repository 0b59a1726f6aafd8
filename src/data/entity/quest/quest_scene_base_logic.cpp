/*
 * Answers, for one chapter, which stages are listed, which are locked, which are hidden, and what
 * would open them. The constructor looks the chapter row up once, and the other methods read
 * master and player data afresh on each call. Two prerequisite checks are the base of the lock
 * flag and of the list of missing stages, from which the requirement text is made. The new badge
 * is the one thing written here, as a side effect of finding a stage unlocked.
 */
#include "data/entity/quest/quest_scene_base_logic.h"

#include "core/constants/quest_common_const.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/row_entities.h"
#include "data/master/mission_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/save/save_entries.h"

namespace Lumo {

// QuestMstId() and QuestType() read through this pointer without a check, so the id has to belong
// to an existing chapter.
QuestSceneBaseLogic::QuestSceneBaseLogic(int questMstId) : QuestMst(QuestQuery::Chapter(questMstId)) {}

SharedList<QuestSceneMstRecord> QuestSceneBaseLogic::GetSceneMstList(int difficulty) const {
  constexpr int sceneType = static_cast<int>(QuestCommonConst::QuestSceneType::OnePart);
  const auto stages = QuestSceneMstModelRepository::Instance()->GetListByQuestMstIdAndType(QuestMstId(), sceneType);
  // A difficulty of 2 keeps the stages of difficulty 2 alone, while 0 or -1 turns the filter off.
  return QuestQuery::BySortNum(
      seq::Where(stages, [&](const Stage& stage) { return difficulty < 1 || stage->difficulty == difficulty; }));
}

bool QuestSceneBaseLogic::IsViewQuestScene(const Stage& sceneMst, const Progress& progressData, bool& isLock) const {
  // The flag is an output and is overwritten whatever it held. The badge waits for the unlock, so
  // a locked stage is not marked as new before the player can enter it.
  isLock = !IsClearedPrevAll(sceneMst, progressData);
  if (!isLock) SetNewBadge(sceneMst->questSceneMstId);
  return true;
}

bool QuestSceneBaseLogic::IsClearedPrevQuest(const Stage& sceneMst, const Progress& progressData) {
  // Any progress row is enough, cleared or not, and it saves the lookup of the previous stage.
  return progressData || QuestQuery::IsCleared(sceneMst->prevQuestSceneMstId);
}

bool QuestSceneBaseLogic::IsClearedSubPrevQuest(const Stage& sceneMst) {
  return QuestQuery::IsCleared(sceneMst->subPrevQuestSceneMstId);
}

bool QuestSceneBaseLogic::IsClearedPrevAll(const Stage& sceneMst, const Progress& progressData) {
  return IsClearedPrevQuest(sceneMst, progressData) && IsClearedSubPrevQuest(sceneMst);
}

// Holds at most two stages, the previous one first. GetOpenRequirement names only the first entry,
// so this order decides which one the player is told about.
SharedList<QuestSceneMstRecord> QuestSceneBaseLogic::GetNoneClearedPrevQuests(const Stage& sceneMst,
                                                                              const Progress& progressData) {
  SharedList<QuestSceneMstRecord> missing;
  if (!IsClearedPrevQuest(sceneMst, progressData)) missing.push_back(QuestQuery::Stage(sceneMst->prevQuestSceneMstId));
  if (!IsClearedSubPrevQuest(sceneMst)) missing.push_back(QuestQuery::Stage(sceneMst->subPrevQuestSceneMstId));
  return missing;
}

bool QuestSceneBaseLogic::IsHiddenByPictorial(const Stage& sceneMst) const {
  // A serial of 1 or more is judged here by the pictorial, and one of 0 or less by
  // IsHiddenByMission, so the two rules never both hide a stage.
  return sceneMst->appearanceType == kHiddenUntilReleased && sceneMst->releaseSerial >= 1 &&
         !PictorialDataModelRepository::Instance()->GetBySerialAndEvol(sceneMst->releaseSerial,
                                                                       sceneMst->releaseEvolutionLevel);
}

bool QuestSceneBaseLogic::IsHiddenByMission(const Stage& sceneMst, Shared<MissionMstRecord>& missionMst) const {
  // Cleared first so that the early returns do not leave a mission from an earlier call in the
  // caller's variable. A true result can therefore come with a null mission, as it does outside
  // event chapters.
  missionMst = nullptr;
  if (sceneMst->appearanceType != kHiddenUntilReleased || sceneMst->releaseSerial > 0) return false;
  if (QuestType() != static_cast<int>(QuestCommonConst::QuestType::EVENT)) return true;
  missionMst = MissionMstModelRepository::Instance()->GetMstByPresentTypeAndObjectId(EnumName(PresentType::questScene),
                                                                                     sceneMst->questSceneMstId);
  return !missionMst || !MissionMasterEntity(missionMst).IsOpen();
}

void QuestSceneBaseLogic::SetNewBadge(int questSceneMstId) const {
  auto& badges = PlayerMng::Instance()->QuestNewGetDataLsd;
  // Without this return, each call for an unlocked stage would set the flag to true and save
  // again.
  if (badges.Value->IsAddedSceneData(questSceneMstId)) return;
  badges.Value->SetSceneData(questSceneMstId, true);
  badges.Save();
}

DateTime QuestSceneBaseLogic::GetCloseTime(int questSceneMstId) const {
  // The chapter's window takes precedence; the stage's own schedule rows count only when there is
  // none.
  if (const auto window = QuestQuery::OpenWindow(QuestMstId())) return window->closeTime;
  return QuestQuery::NextScheduleChange(
      QuestScheduleMstModelRepository::Instance()->GetListByQuestSceneMstId(questSceneMstId));
}

std::string QuestSceneBaseLogic::GetOpenRequirement(const Stage& sceneMst) const {
  // Null progress is passed on purpose: the previous stage is then judged by its own clear state,
  // not by progress on this one.
  const Stage missing = seq::FirstOrDefault(GetNoneClearedPrevQuests(sceneMst, nullptr));
  return missing ? GetOpenRequirementMessage(missing) : "";
}

std::string QuestSceneBaseLogic::GetOpenRequirementMessage(const Stage& requirement) {
  // The type comes from the required stage's own chapter, which need not be the chapter of this
  // object.
  const bool isStory = QuestCommonConst::IsStoryQuestType(QuestQuery::Chapter(requirement->questMstId)->questType);
  return requirement->name + (isStory ? "を見る" : "をクリア");
}

}  // namespace Lumo
