// The two carousels of the chapter list, their tabs and arrows, and the popup that opens a chapter with an item.
#pragma once

#include <string>
#include <vector>

#include "outgame/quest/chapter/quest_chapter_list_prefab.h"

namespace Lumo {

class CenterOnChild;
class QuestChapterListController;
class QuestDifficultySelector;
class UiToggle;

class QuestChapterPopupSpOpen : public Component {
 public:
  // SetUI shows both amounts as given and works nothing out, so the caller must do the sum. The
  // amount before also goes on the icon.
  struct ClassPopupSpOpen {
    std::string strContents;
    int iItemMstId = 0;
    int iBeforeItemNum = 0;
    int iAfterItemNum = 0;
  };

  ui::Node Layout();
  void SetUI(const ClassPopupSpOpen& data, Callback<> onOk);

 private:
  // Runs the callback of the latest SetUI, so the popup has to be filled before its button can be
  // pressed.
  void OnClickOk() { actionOk(); }

  Ref<SceneObject> objItemIcon;
  Ref<UiText> textBeforeItemNum, textAfterItemNum, textContents;
  Callback<> actionOk;
};

class QuestChapterView : public Component {
 public:
  using Row = Ref<QuestChapterListPrefab>;

  // Used without a null test when a centred row is tapped, so it must be set before the rows can
  // be used.
  Ref<QuestChapterListController> controller;
  Ref<QuestDifficultySelector> difficultySelector;

  ui::Node Layout();
  void SetUIType(int questType, bool isRemain);
  void SetActiveStoryButton(bool isActive) { storyButton->SetActive(isActive); }
  void SetActiveTabBlock(bool isActive) { objTabBlock->SetActive(isActive); }
  void SetTabName(int questType);

  // Pass only chapters whose isOpen is true here, and only the others to MakeListNoOpen. ListOf
  // goes by that flag, so a row in the wrong list would be looked up in the wrong carousel.
  void MakeList(const std::vector<QuestChapterData>& listData) { Make(listData, openList); }
  void MakeListNoOpen(const std::vector<QuestChapterData>& listData) { Make(listData, noOpenList); }
  void LoadImageLoader();
  // Also puts both lists back on their first chapter.
  void SetUIChangeTabOpen(bool isOpen);
  void SetUICenterTarget(bool isOpen, int iNo);

  // A chapter that has just opened shows as locked until PlayOpenNewChapter has unlocked it.
  void SetPrevAnimation(int newOpenQuestMstId);
  Routine PlayOpenNewChapter(int newOpenQuestMstId);

  void OnClickChapter(const Row& row);
  void OnClickOpen(const Row& row);
  Ref<SceneObject> GetCenterObj() const;
  // Refers to the live list: the next MakeList replaces its contents.
  const std::vector<Row>& GetChapterListOpen() const { return openList.rows; }
  Row GetQuestChapterListPrefab(int questMstId) const;

 private:
  // One carousel. block is what gets scaled away, grid is the parent of the rows, and rows keeps
  // the same order as the grid.
  struct List {
    Ref<SceneObject> block, grid;
    Ref<CenterOnChild> centerOn;
    std::vector<Row> rows;
  };

  static ui::Node ListLayout(List& list);
  void OnFrame() override;
  void Make(const std::vector<QuestChapterData>& listData, List& list);
  List& ActiveList();
  // Goes by the chapter's own flag, not by the tab that is on.
  List& ListOf(const Row& row) { return row->GetData().isOpen ? openList : noOpenList; }
  bool IsCentered(const Row& row);
  void OnClickTabOpen(bool isOn);
  void SetScaleListBlock();
  void OnFinishedCenter();
  std::string EmptyNote();
  void OnClickArrowLeft();
  void OnClickArrowRight();

  List openList, noOpenList;
  Ref<SceneObject> storyButton, displayCover, objTabBlock, objNoneList, objStageNameBlock, objScrollAllowLeft,
      objScrollAllowRight, transCenterTarget;
  Ref<UiText> textNoneList, textStoryName;
  // Index 0 is the tab of the open list, index 1 that of the other.
  std::vector<Ref<UiToggle>> spQuestTabs;
  int QuestType = 0;
  bool IsRemain = false;
  // True until a tab is first turned on; that change uses it up without a sound.
  bool isOpenFirst = true;
};

}  // namespace Lumo
