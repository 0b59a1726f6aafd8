// What the battle and the story stage lists do alike.
#pragma once

#include "base/lifetime.h"
#include "engine/routine/routine.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {
class BaseController;
class QuestReleaseController;
class ReviewPopupPrefab;
struct QuestSceneEntry;
}  // namespace Lumo

namespace Lumo::StageListSteps {

// Each presents what the last play brought, and takes it out of the record, which the back history keeps.
Routine ViewFirstRewardIfNeeded(Shared<QuestSceneTransitionData> record);
Routine ViewAchievedMissions(Shared<QuestSceneTransitionData> record);
Routine ViewNewOpenQuests(Shared<QuestSceneTransitionData> record, Ref<QuestReleaseController> popup);

void StartReviewPopupIfNeeded(const Ref<ReviewPopupPrefab>& popup);

// Answers a tap on a stage that is locked or over, and gives false. Any other is remembered as the choice.
bool Choose(BaseController& screen, const QuestSceneTransitionData& record, const QuestSceneEntry& entry);
void RememberStage(const QuestSceneTransitionData& record, int questSceneMstId);
// Plays all of a stage's scenarios again, and returns to the screen.
void SceneChangeRemain(BaseController& screen, const QuestSceneTransitionData& record, int questSceneMstId);

}  // namespace Lumo::StageListSteps
