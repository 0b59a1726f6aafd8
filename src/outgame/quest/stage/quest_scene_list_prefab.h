// One stage of the stage list, or of the popup that announces new stages.
#pragma once

#include <vector>

#include "base/event.h"
#include "engine/ui/node.h"
#include "outgame/quest/quest_scene_logic.h"

namespace Lumo {

class QuestSceneMissionItem;

class QuestSceneListPrefab : public Component {
 public:
  using ClassSceneList = QuestSceneEntry;
  using EnumAnimSceneType = Lumo::EnumAnimSceneType;
  using EnumCampainType = Lumo::EnumCampainType;

  Event<const Ref<QuestSceneListPrefab>&> OnClicked;

  ui::Node Layout();
  void SetUI(const Shared<ClassSceneList>& data);
  void SetQuestMission();
  // For a stage that a mission opens.
  void SetMissionUI(bool isComplete);
  void EndAnimUnLock() { ShowLock(false); }
  const Shared<ClassSceneList>& GetData() const { return listData; }

  // The picture of a view type: a battle, a talk or a boss. Null for any other number.
  static Shared<Sprite> TypeIcon(int iViewType);

 private:
  void ShowLock(bool isLock);
  void OnClick() { OnClicked(this); }

  Ref<SceneObject> objNew, objClear, objOpen, objLock, objMission;
  Ref<UiImage> imageScene, imageIcon;
  Ref<UiText> textQuestId, textChapterId, textLock, textMission;
  std::vector<Ref<QuestSceneMissionItem>> questMissionIcons;
  Shared<ClassSceneList> listData;
};

}  // namespace Lumo
