// A developer's browser of the quest master data: chapters, their stages, and each part's enemies and drops. It changes
// nothing and calls no server.
#pragma once

#include <string>

#include "data/master/records/quest.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class DebugQuestListController : public BaseController {
 public:
  static constexpr char kScene[] = "DebugQuestList";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

 private:
  static constexpr char strSceneImagePath[] = "Asset/Image/Quest/Chapter/";

  // Adds a choice to one of the two lists.
  static void AddItem(const Ref<SceneObject>& list, const std::string& iconPath, const std::string& name,
                      Callback<> onChosen);
  // Adds a part's line, and gives the places for its enemies and its drops.
  std::pair<Ref<SceneObject>, Ref<SceneObject>> AddPart(const std::string& title);

  Routine MakeChapterList(int questType);
  void OnClickChapter(const QuestMstRecord& chapter, const std::string& openRequirement);
  void MakeScneneList(const QuestMstRecord& chapter);
  void OnClickScene(const QuestSceneMstRecord& stage);

  Ref<SceneObject> transChapters, transScenes, transParts;
  Ref<UiText> textChapterInfo, textSceneInfo;
  Ref<UiImage> imageScene;
};

}  // namespace Lumo
