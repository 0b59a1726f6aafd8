// Works out which quest screen to open, and with which parameter.
#pragma once

#include <string>

#include "base/lifetime.h"
#include "data/master/records/quest.h"
#include "data/player/records/music_data_record.h"
#include "screen/transition/quest_transition_data.h"
#include "screen/transition/quest_transition_target.h"

namespace Lumo {

class BaseController;
struct QuestResultTransitionData;
struct StartTalkOnlyQuestRes;

struct QuestTransitionLogic {
  using TransitionData = QuestTransitionTarget;

  // The stage list, centred on that stage.
  static Shared<QuestSceneTransitionData> CreateSceneTransitionData(int questSceneMstId);
  // The same with what a play of it brought.
  static Shared<QuestSceneTransitionData> CreateSceneTransitionData(int questSceneMstId,
                                                                    const Shared<StartTalkOnlyQuestRes>& res);
  static Shared<QuestSceneTransitionData> CreateSceneTransitionData(int questSceneMstId,
                                                                    const Shared<QuestResultTransitionData>& result);
  static void SetFirstRewards(QuestSceneTransitionData& data, const QuestSceneMstRecord& sceneMst,
                              const SharedList<MusicDataRecord>& musicDataList);
  // Every row but the played stage's own counts as newly opened.
  static void SetProgressData(QuestSceneTransitionData& data,
                              const SharedList<QuestProgressDataRecord>& progressDataList);
  static SharedList<QuestProgressDataRecord> GetOpenProgressBySubPrevProgressList(
      const Shared<QuestProgressDataRecord>& progressData);

  // To the nearest open stage at or before the target, or else to its chapter.
  static Shared<TransitionData> CreateTransitionDataToNearestTargetQuest(const Shared<QuestSceneMstRecord>& sceneMst);
  static Shared<TransitionData> CreateTransitionDataToNearestTargetQuest(const Shared<QuestSceneMstRecord>& sceneMst,
                                                                         const Shared<QuestMstRecord>& questMst);

  static std::string GetChapterListSceneName(int questType);
  static std::string GetSceneListSceneName(int questType);
  // Back from the stage list then leads to its chapter list, the quest kinds and home.
  static void ChangeBackTransitionFlowQuestChapter(const Shared<QuestSceneTransitionData>& data);
};

// Tells what opens a locked stage, and offers to go there.
class QuestGuidePopup {
 public:
  using TransitionData = QuestTransitionLogic::TransitionData;

  explicit QuestGuidePopup(const Ref<BaseController>& screen) : controller(screen) {}

  // False, with no popup, when nothing is in the way or the stage list itself shows what is.
  bool OpenPrevQuestGuidePopup(int questSceneMstId) const;
  void OpenTransitionPopup(const std::string& message, const std::string& okText,
                           const Shared<TransitionData>& data) const;
  void OnTransition(const Shared<TransitionData>& data) const;

 private:
  Ref<BaseController> controller;
};

}  // namespace Lumo
