// The scene "QuestChapterList": the chapters of one kind of quest. Special chapters and past events are opened here,
// with an item.
#pragma once

#include "outgame/quest/chapter/quest_chapter_view.h"
#include "screen/scene/base_controller.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

class QuestReleaseController;
class TutorialController;
struct CreateQuestOpenDataRes;
struct ItemMstRecord;

class QuestChapterListController : public BaseController {
 public:
  Ref<QuestChapterView> chapterView;
  int QuestType = 0;

  ui::Node Layout();
  void BeforeInit() override;
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickChapterList(const QuestChapterData& chapter);
  void OnClickOpenSP(const QuestChapterData& chapter);
  void OnClickOpenOldEvent(const QuestChapterData& chapter);
  void OnClickStory();
  void TutorialStepGoQuestTop();

 private:
  using Difficulty = QuestCommonConst::Difficulty;

  bool HasStoryButton() const;
  void KeepWayBack();
  Routine Setup();
  void SetHeaderTitle();
  void SetupDifficultySelector();
  // False when there is no chapter at all.
  bool MakeQuestList();
  Routine ReloadQuestList();
  Routine ViewNewOpenQuests();
  void OnFinishedSceneOpen() { isFinishedOpenAnim = true; }
  void OnClickDifficulty(Difficulty tapped, bool isLock);
  void RememberChapter(int questMstId) const;

  // Without the item it only says so.
  void OfferOpening(const QuestChapterData& chapter, const ItemMstRecord& item, const std::string& title,
                    const std::string& question, Callback<> onOk);
  void OnClickPopupSpOpen(int itemMstId, int questMstId);
  void OnSpecialChapterOpened(int questMstId, const CreateQuestOpenDataRes& res);
  void OnClickPopupOldEventStoryOpen(int questMstId);

  Ref<QuestReleaseController> releaseQuestPopup;
  Ref<TutorialController> tutorial;
  Ref<QuestChapterPopupSpOpen> objPopupSpOpen;
  Shared<QuestChapterTransitionData> Parameter;
  bool IsRemineMode = false;
  bool IsCloseTab = false;
  Difficulty difficulty = Difficulty::Normal;
  bool isFinishedOpenAnim = false;
};

}  // namespace Lumo
