/*
 * Answers which chapters and stages a player can go to, what still locks them, and what a battle
 * costs. Stages are walked in sortNum order, and a stage counts as reachable once all the stages
 * before it that it requires are cleared. The jump between quest kinds finds the matching chapters
 * first, then picks a stage in them, and falls back to the chapter list. AP costs are left to the
 * campaign logic.
 */
#include "outgame/quest/quest_logic.h"

#include "base/format.h"
#include "core/debug.h"
#include "data/entity/quest/quest_master_entity.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_scene_base_logic.h"
#include "data/master/quest_repositories.h"
#include "outgame/quest/quest_campaign_logic.h"

namespace Lumo {

SharedList<QuestMstRecord> QuestLogic::GetOpenQuestQuery(int questType, int difficulty) {
  return seq::Where(QuestMstModelRepository::Instance()->GetQueryByQuestType(questType), [&](const auto& chapter) {
    const QuestMasterEntity entity(chapter, difficulty);
    // A chapter that isn't open is still listed while its prologue quest is uncleared.
    return entity.IsOpen() || !entity.IsClearPrologueQuest();
  });
}

Shared<QuestSceneMstRecord> QuestLogic::GetOpenRequirementSceneMst(int questMstId, int difficulty) {
  // A difficulty below 1 accepts any, so the chapter's first stage is taken.
  return seq::Find(QuestQuery::BySortNum(QuestSceneMstModelRepository::Instance()->GetListByQuestMstId(questMstId)),
                   [&](const auto& stage) { return difficulty < 1 || stage->difficulty == difficulty; });
}

std::string QuestLogic::GetChapterOpenRequirement(const Shared<QuestSceneMstRecord>& sceneMst) {
  // Only the first uncleared predecessor is named. When there is none, the message is empty.
  return GetOpenRequirementMessage(
      seq::FirstOrDefault(QuestSceneBaseLogic::GetNoneClearedPrevQuests(sceneMst, nullptr)));
}

std::string QuestLogic::GetOpenRequirementMessage(const Shared<QuestSceneMstRecord>& sceneMst) {
  if (!sceneMst) return "";
  const auto chapter = QuestQuery::Chapter(sceneMst->questMstId);
  const std::string difficulty = QuestCommonConst::ToDifficultyString(sceneMst->difficulty);
  // Story chapters never show a difficulty. Others start with it in brackets, followed by the
  // chapter's name and, on the next line, the requirement.
  const bool hasPrefix = !QuestCommonConst::IsStoryQuestType(chapter->questType) && !difficulty.empty();
  return (hasPrefix ? "【" + difficulty + "】" : "") + chapter->name + "\n" +
         QuestSceneBaseLogic::GetOpenRequirementMessage(sceneMst);
}

Shared<QuestSceneMstRecord> QuestLogic::GetNearestOpenQuestInSameQuestMstId(int questSceneMstId) {
  const auto stages = QuestQuery::BySortNum(
      QuestSceneMstModelRepository::Instance()->GetListByQuestMstId(QuestQuery::Stage(questSceneMstId)->questMstId));
  // Finds where the asked stage stands, so that the search can end with it and never offers a
  // later one.
  const int position =
      seq::FindIndex(stages, [&](const auto& stage) { return stage->questSceneMstId == questSceneMstId; });
  // Searches backward from the asked stage, which is itself the first candidate. If stages 1 and 2
  // are reachable and 3 is asked for but locked, the result is 2.
  return seq::FindLast(seq::Take(stages, position + 1),
                       [](const auto& stage) { return QuestSceneBaseLogic::IsClearedPrevAll(stage, nullptr); });
}

namespace {

// The chapters of that kind that tell the same part of the story, the latest first.
SharedList<QuestMstRecord> Counterparts(int questMstId, int questType) {
  const auto chapter = QuestQuery::Chapter(questMstId);
  if (!chapter) {
    Debug::LogError(Format("QuestMstId=>{0} が存在しません", questMstId));
    return {};
  }
  // Chapters are matched by this id; zero or less means that the chapter has no counterpart.
  if (chapter->mutualTransitionId <= 0) {
    Debug::LogError(Format("QuestMstId=>{0} の mutualTransitionId が設定されていません", questMstId));
    return {};
  }
  const auto found =
      QuestMstModelRepository::Instance()->GetListByMutualTransitionId(chapter->mutualTransitionId, questType);
  if (found.empty()) {
    Debug::LogError(Format("QuestType=>{0}, mutualTransitionId=>{1} に該当する QuestMst が存在しません",
                           chapter->questType, chapter->mutualTransitionId));
  }
  // GetMutualTransitionData relies on this order, as it tries the front chapter first. An empty
  // result stays empty, which tells it to give up.
  return seq::SortedByDescending(found, [](const auto& row) { return row->sortNum; });
}

Shared<QuestTransitionLogic::TransitionData> ToStageList(const QuestMstRecord& chapter,
                                                         const QuestSceneMstRecord& stage) {
  // The scene name and the data both take their kind from the chapter, so the screen that opens
  // fits what it is given.
  const auto data = MakeShared<QuestSceneTransitionData>();
  data->QuestMstId = chapter.questMstId;
  data->QuestType = chapter.questType;
  data->Difficulty = QuestCommonConst::ToDifficulty(stage.difficulty);
  data->SelectQuestSceneMstId = stage.questSceneMstId;
  return MakeShared<QuestTransitionLogic::TransitionData>(
      QuestTransitionLogic::GetSceneListSceneName(chapter.questType), data);
}

}  // namespace

Shared<QuestTransitionLogic::TransitionData> QuestLogic::GetMutualTransitionData(int questMstId, int questType,
                                                                                 int difficulty) {
  const auto chapters = Counterparts(questMstId, questType);
  // Counterparts has already logged the reason.
  if (chapters.empty()) return nullptr;

  Shared<QuestSceneMstRecord> lastCleared;
  for (const auto& chapter : chapters) {
    for (const auto& stage : QuestQuery::BySortNum(
             QuestSceneMstModelRepository::Instance()->GetListByQuestMstId(chapter->questMstId, difficulty))) {
      if (!QuestSceneBaseLogic::IsClearedPrevAll(stage, nullptr)) continue;
      // The first reachable stage that isn't cleared wins. Chapters go from latest to earliest but
      // stages go forward, so with stages 1 and 2 cleared in the latest chapter and 3 reachable,
      // the player lands on 3.
      if (!QuestQuery::IsCleared(stage->questSceneMstId)) return ToStageList(*chapter, *stage);
      lastCleared = stage;
    }
  }
  // Reached only when no reachable stage is left uncleared; the player then goes to a stage
  // already cleared.
  if (lastCleared) return ToStageList(*chapters.back(), *lastCleared);

  // No stage of this difficulty can be reached, so the chapter list opens instead, set to the
  // latest counterpart.
  const auto data = MakeShared<QuestChapterTransitionData>();
  data->QuestType = questType;
  data->QuestMstId = chapters.front()->questMstId;
  data->Difficulty = QuestCommonConst::ToDifficulty(difficulty);
  return MakeShared<QuestTransitionLogic::TransitionData>(QuestTransitionLogic::GetChapterListSceneName(questType),
                                                          data);
}

int QuestLogic::GetQuestUseAp(int questMstId, int questSceneMstId, int partNum) {
  // The stage and part must exist, since the part's stamina is read directly. That base cost is
  // then lowered by the chapter's open AP campaign, if it has one.
  return QuestCampaignLogic::CalcCampaignStamina(questMstId, QuestQuery::Part(questSceneMstId, partNum)->stamina);
}

Shared<CampaignQuestMstRecord> QuestLogic::GetApDownCampaignInfo(int questMstId) {
  return QuestCampaignLogic::GetStaminaDownCampaignMst(questMstId);
}

}  // namespace Lumo
