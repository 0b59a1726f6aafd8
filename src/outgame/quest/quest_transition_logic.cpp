/*
 * Builds the parameters with which quest screens are entered, and the back stack and guide popup
 * that go with them. After a play, the server's outcome is turned into stage list data: first the
 * stage and chapter, then the first-clear rewards, then the progress rows, which are sorted into
 * the stage just played and those it opened. Other methods pick the stage list or chapter list
 * that lies nearest to a target stage. The guide popup uses that choice to lead the player to a
 * prerequisite.
 */
#include "outgame/quest/quest_transition_logic.h"

#include "api/records/quest_records.h"
#include "base/format.h"
#include "core/debug.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_scene_base_logic.h"
#include "data/master/quest_repositories.h"
#include "data/save/save_entries.h"
#include "outgame/quest/quest_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/quest_result_transition_data.h"

namespace Lumo {

namespace {

// Serves both outcome types, talk-only and battle, which share the field names used here. The
// rewards must be set before the progress, because SetProgressData reads isGetFirstClearReward to
// decide whether to look for further opened stages.
template <class Outcome>
Shared<QuestSceneTransitionData> AfterPlay(int questSceneMstId, const Outcome& outcome) {
  const auto data = QuestTransitionLogic::CreateSceneTransitionData(questSceneMstId);
  if (outcome.isGetFirstClearReward)
    QuestTransitionLogic::SetFirstRewards(*data, *QuestQuery::Stage(questSceneMstId), outcome.musicDataList);
  QuestTransitionLogic::SetProgressData(*data, outcome.questProgressDataList);
  return data;
}

// Handles a progress row of a stage other than the one played. It needs data.QuestProgress to
// exist already, which SetProgressData sees to. A row whose stage or chapter is not in the master
// data is logged and dropped, and the remaining rows are still processed.
void NoteOpenedStage(const QuestSceneTransitionData& data, const Shared<QuestProgressDataRecord>& row) {
  const auto stage = QuestQuery::Stage(row->questSceneMstId);
  if (!stage) {
    return Debug::LogError(
        Format("更新された進捗データに該当する QuestSceneMstId:{0} が見つかりませんでした.", row->questSceneMstId));
  }
  // A progress row alone does not make the stage open: while its second prerequisite is not
  // cleared, it is not reported as new.
  if (!QuestQuery::IsCleared(stage->subPrevQuestSceneMstId)) return;
  if (stage->questMstId != data.QuestMstId) {
    const auto chapter = QuestQuery::Chapter(stage->questMstId);
    if (!chapter) {
      return Debug::LogError(
          Format("開放されたクエストの進捗データに該当する QuestMstId:{0} が見つかりませんでした", stage->questMstId));
    }
    // A new chapter is announced only if it is of the same quest type as the list being entered;
    // the row itself is still added below. If several chapters qualify, the last row wins.
    if (chapter->questType == data.QuestType) data.QuestProgress->NewOpenQuestMstId = chapter->questMstId;
  }
  data.QuestProgress->NewOpenList.push_back(row);
  // Compared with the difficulty of the stage played, which stays unchanged throughout. After a
  // stage of difficulty 1, a row of difficulty 2 sets the new difficulty and a row of 1 does not.
  if (stage->difficulty > static_cast<int>(data.Difficulty))
    data.QuestProgress->NewOpenDifficulty = QuestCommonConst::ToDifficulty(stage->difficulty);
}

}  // namespace

// The id must belong to a stage whose chapter also exists, since both records are read without a
// test.
Shared<QuestSceneTransitionData> QuestTransitionLogic::CreateSceneTransitionData(int questSceneMstId) {
  const auto stage = QuestQuery::Stage(questSceneMstId);
  const auto data = MakeShared<QuestSceneTransitionData>();
  data->QuestMstId = stage->questMstId;
  data->QuestType = QuestQuery::Chapter(stage->questMstId)->questType;
  data->SelectQuestSceneMstId = questSceneMstId;
  data->Difficulty = QuestCommonConst::ToDifficulty(stage->difficulty);
  return data;
}

Shared<QuestSceneTransitionData> QuestTransitionLogic::CreateSceneTransitionData(
    int questSceneMstId, const Shared<StartTalkOnlyQuestRes>& res) {
  const auto data = AfterPlay(questSceneMstId, *res);
  data->achievementMissionTitleList = res->achievementMissionTitleList;
  return data;
}

Shared<QuestSceneTransitionData> QuestTransitionLogic::CreateSceneTransitionData(
    int questSceneMstId, const Shared<QuestResultTransitionData>& result) {
  const auto data = AfterPlay(questSceneMstId, *result);
  // QuestProgress is null when the outcome had no progress rows. A newly opened chapter is stored
  // as the chapter selection for this quest type, which the talk-only overload does not do.
  if (data->QuestProgress && data->QuestProgress->IsNewOpenChapter()) {
    PlayerMng::Instance()->QuestChapterSelectOptionLsd.Value->SetChapterData(
        data->QuestType, data->QuestProgress->NewOpenQuestMstId, false);
  }
  return data;
}

void QuestTransitionLogic::SetFirstRewards(QuestSceneTransitionData& data, const QuestSceneMstRecord& sceneMst,
                                           const SharedList<MusicDataRecord>& musicDataList) {
  data.isGetFirstClearReward = true;
  data.firstClearRewardData = MakeShared<RewardData>(sceneMst.objectId, sceneMst.num, sceneMst.presentType);
  data.rewardMusicMstIdList.clear();
  for (const auto& music : musicDataList) {
    // Ids of 0 or less are skipped: the ids 0, 7 and 12 leave 7 and 12. The list was cleared
    // before, so repeated calls do not add up.
    if (music->musicMstId > 0) data.rewardMusicMstIdList.push_back(music->musicMstId);
  }
}

void QuestTransitionLogic::SetProgressData(QuestSceneTransitionData& data,
                                           const SharedList<QuestProgressDataRecord>& progressDataList) {
  // No rows leave QuestProgress null, so readers have to test it before use.
  if (progressDataList.empty()) return;
  data.QuestProgress = MakeShared<QuestProgressTransitionData>();
  for (const auto& row : progressDataList) {
    if (row->questSceneMstId != data.SelectQuestSceneMstId) {
      NoteOpenedStage(data, row);
      continue;
    }
    data.QuestProgress->RecentPlayData = row;
    // Stages that have this one as second prerequisite may be missing from the rows, so they are
    // looked up from the stored progress. This happens on the first clear only; a later win does
    // not announce them again.
    if (data.isGetFirstClearReward)
      seq::Append(data.QuestProgress->NewOpenList, GetOpenProgressBySubPrevProgressList(row));
  }
}

SharedList<QuestProgressDataRecord> QuestTransitionLogic::GetOpenProgressBySubPrevProgressList(
    const Shared<QuestProgressDataRecord>& progressData) {
  SharedList<QuestProgressDataRecord> opened;
  if (!progressData || !progressData->IsCleared()) return opened;
  for (const auto& stage :
       QuestSceneMstModelRepository::Instance()->GetListBySubPrevQuestSceneMstId(progressData->questSceneMstId)) {
    // Only stages that already have a progress row and are not cleared count as opened. One
    // without a row is still waiting for something else, and a cleared one is nothing new.
    const auto progress = QuestQuery::Progress(stage->questSceneMstId);
    if (progress && !progress->IsCleared()) opened.push_back(progress);
  }
  return opened;
}

Shared<QuestTransitionLogic::TransitionData> QuestTransitionLogic::CreateTransitionDataToNearestTargetQuest(
    const Shared<QuestSceneMstRecord>& sceneMst) {
  return CreateTransitionDataToNearestTargetQuest(sceneMst, QuestQuery::Chapter(sceneMst->questMstId));
}

// Prefers the stage list, with the nearest open stage selected. If the chapter has no such stage,
// the chapter list is entered instead, with the chapter selected. The chapter passed in must be
// the one that sceneMst belongs to, as its type picks the scene name.
Shared<QuestTransitionLogic::TransitionData> QuestTransitionLogic::CreateTransitionDataToNearestTargetQuest(
    const Shared<QuestSceneMstRecord>& sceneMst, const Shared<QuestMstRecord>& questMst) {
  if (const auto nearest = QuestLogic::GetNearestOpenQuestInSameQuestMstId(sceneMst->questSceneMstId)) {
    const auto stages = MakeShared<QuestSceneTransitionData>();
    stages->QuestType = questMst->questType;
    stages->QuestMstId = questMst->questMstId;
    stages->SelectQuestSceneMstId = nearest->questSceneMstId;
    return MakeShared<TransitionData>(GetSceneListSceneName(questMst->questType), stages);
  }
  const auto chapters = MakeShared<QuestChapterTransitionData>();
  chapters->QuestType = questMst->questType;
  chapters->QuestMstId = questMst->questMstId;
  return MakeShared<TransitionData>(GetChapterListSceneName(questMst->questType), chapters);
}

std::string QuestTransitionLogic::GetChapterListSceneName(int questType) {
  return QuestCommonConst::IsStoryQuestType(questType) ? SceneName::StoryChapterList : SceneName::QuestChapterList;
}

std::string QuestTransitionLogic::GetSceneListSceneName(int questType) {
  return QuestCommonConst::IsStoryQuestType(questType) ? SceneName::StorySceneList : SceneName::QuestSceneList;
}

// Rebuilds the back stack from nothing, as if the player had walked from Home to the stage list.
// The old stack is cleared first, and the scenes are added from the outermost inwards; each call
// carries the parameters of its second scene.
void QuestTransitionLogic::ChangeBackTransitionFlowQuestChapter(const Shared<QuestSceneTransitionData>& data) {
  const auto chapters = MakeShared<QuestChapterTransitionData>();
  chapters->QuestType = data->QuestType;
  chapters->QuestMstId = data->QuestMstId;
  chapters->Difficulty = data->Difficulty;

  const Ref<SceneLoader> loader = SceneLoader::Instance();
  loader->ClearStackScene();
  loader->AddBackScene(SceneName::Home, SceneName::QuestTop, MakeShared<QuestSelectTransitionData>());
  loader->AddBackScene(SceneName::QuestTop, SceneName::QuestChapterList, chapters);
  loader->AddBackScene(SceneName::QuestChapterList, SceneName::QuestSceneList, data);
}

// The result tells the caller whether a popup was opened. It is false for an id of 0 or less and
// when no uncleared prerequisite is found.
bool QuestGuidePopup::OpenPrevQuestGuidePopup(int questSceneMstId) const {
  if (questSceneMstId <= 0) return false;
  const auto stage = QuestQuery::Stage(questSceneMstId);
  const auto target = seq::FirstOrDefault(QuestSceneBaseLogic::GetNoneClearedPrevQuests(stage, nullptr));
  if (!target) return false;
  const auto targetChapter = QuestQuery::Chapter(target->questMstId);
  // No guide is given when the prerequisite has the same quest type and difficulty as the stage
  // itself. If either differs, the popup is opened.
  if (targetChapter->questType == QuestQuery::Chapter(stage->questMstId)->questType &&
      target->difficulty == stage->difficulty)
    return false;

  OpenTransitionPopup("以下の条件をクリアすると開放されます\n\n" + QuestLogic::GetOpenRequirementMessage(target),
                      QuestCommonConst::IsStoryQuestType(targetChapter->questType) ? "ストーリーへ" : "バトルへ",
                      QuestTransitionLogic::CreateTransitionDataToNearestTargetQuest(target, targetChapter));
  return true;
}

void QuestGuidePopup::OpenTransitionPopup(const std::string& message, const std::string& okText,
                                          const Shared<TransitionData>& data) const {
  // The callback holds a copy of this guide, so the guide object may be gone by the time the
  // player answers. Guard ties the callback to the controller, which OnTransition uses.
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, message, "開放条件",
                                          controller->Guard([guide = *this, data] { guide.OnTransition(data); }),
                                          nullptr, nullptr, okText);
}

void QuestGuidePopup::OnTransition(const Shared<TransitionData>& data) const {
  controller->SceneCloseAnim(Unowned([data] {
    const Ref<SceneLoader> loader = SceneLoader::Instance();
    // If the target is the scene already shown, such as another chapter's stage list, it is
    // reloaded with the new parameters instead of being added on top of itself.
    if (loader->GetCurrentSceneName() == data->SceneName) {
      loader->StartReloadScene(data->InitData, SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
    } else {
      loader->StartAddScene(data->SceneName, data->InitData);
    }
  }));
}

}  // namespace Lumo
