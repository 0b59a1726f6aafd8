// The scene "StoryChapterList": the chapters of one kind of story.
#pragma once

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

 private:
  Routine Setup();
  void SetHeader() const;
  std::vector<QuestChapterData> MakeChapters() const;
  void MakeList();
  void OnClickChapterList(int index);
  void OnClickBattle();

  Shared<QuestChapterTransitionData> Parameter;
  std::vector<QuestChapterData> chapters;
  std::vector<Ref<StoryChapterListPrefab>> cards;
  Ref<ChapterCarousel> chapterView;
  Ref<UiText> textStoryName;
  Ref<TutorialController> tutorial;
};

}  // namespace Lumo
