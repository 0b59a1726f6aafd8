/*
 * Draws one stage from its entry and keeps that entry shared, so mission results written into it
 * later appear once SetQuestMission is called.
 */
#include "outgame/quest/stage/quest_scene_list_prefab.h"

#include "outgame/quest/parts/quest_info_rows.h"
#include "screen/show_picture.h"

namespace Lumo {

void QuestSceneListPrefab::SetUI(const Shared<ClassSceneList>& data) {
  listData = data;
  // A stage due for its unlock animation is already open but is drawn locked, until EndAnimUnLock
  // swaps the two objects.
  ShowLock(!data->isOpen || data->enumAnimType == EnumAnimSceneType::Unlock);
  objMission->SetActive(false);
  textQuestId->SetText(data->strName);
  textChapterId->SetActive(!data->strChapterName.empty());
  textChapterId->SetText(data->strChapterName);
  textLock->SetText(data->strOpenRequirement);
  textMission->SetText(data->strOpenRequirement);
  objNew->SetActive(data->isNew);
  objClear->SetActive(data->isClear);
  SetQuestMission();
  // For a view type without a picture the icon keeps its present sprite.
  if (const auto icon = TypeIcon(data->iViewType)) imageIcon->SetSprite(icon);
  ShowPicture(imageScene, data->strSceneDetailPath);
}

void QuestSceneListPrefab::SetQuestMission() {
  QuestSceneMissionItem::Show(questMissionIcons, listData->questMissions);
}

// Replaces the plain lock by the mission display, or by the open look when complete. The flag
// tells OnFinishScroll to add the mission to the info panel.
void QuestSceneListPrefab::SetMissionUI(bool isComplete) {
  listData->isMissionView = true;
  objLock->SetActive(false);
  objMission->SetActive(!isComplete);
  objOpen->SetActive(isComplete);
}

void QuestSceneListPrefab::ShowLock(bool isLock) {
  objOpen->SetActive(!isLock);
  objLock->SetActive(isLock);
}

}  // namespace Lumo
