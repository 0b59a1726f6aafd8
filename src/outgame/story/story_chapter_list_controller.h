// The scene "StoryChapterList": the chapters of one kind of story.
#pragma once

#include "data/entity/scene_code.h"
#include "outgame/quest/chapter/quest_chapter_list_prefab.h"
#include "screen/scene/base_controller.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

class ChapterCarousel;
class TutorialController;

class StoryChapterListPrefab : public Element {
 public:
  ui::Node Layout();
  void SetUI(const QuestChapterData& data);
  void LoadImageLoader();

 private:
  std::string strSpriteName;
  Ref<UiImage> imageIcon;
  Ref<UiText> textChapterTitle, textOpenRequirement;
  Ref<SceneObject> objNew, objClear, objLock, transCampaignObj;
};

class StoryChapterListController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void TutorialStepGoQuestTop();
  // Loads this screen's backgrounds while the screen that leads here is still up.
  static void LoadBackgroundsAhead();

 private:
  Routine Setup();
  void SetHeader() const;
  std::vector<QuestChapterData> MakeChapters() const;
  void MakeList();
  void OnClickChapterList(int index);
  void OnClickBattle();

  // What stands behind the list.
  static constexpr const char* kBackground = "bg_room";
  static constexpr SceneCode kHost = SceneCode::StoryMain;

  Shared<QuestChapterTransitionData> Parameter;
  std::vector<QuestChapterData> chapters;
  std::vector<Ref<StoryChapterListPrefab>> cards;
  Ref<ChapterCarousel> chapterView;
  Ref<UiText> textStoryName;
  Ref<TutorialController> tutorial;
};

}  // namespace Lumo
