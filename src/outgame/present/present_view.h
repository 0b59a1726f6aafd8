// The present box's page: the box and list switches, the two recycled lists and the bulk buttons, and the popups
// that confirm and report a receive.
#pragma once

#include <string>
#include <vector>

#include "outgame/present/present_controller.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class OverMaxCardPopupView;
class UiGroup;
class UiImage;

// Layout binds most of the references below, so it has to run before the other methods are used.
class PresentView : public Component {
 public:
  using Row = PresentController::Row;
  using HistoryRow = PresentController::HistoryRow;
  using RecieveData = PresentElementView::ClassRecieveData;

  // Tap and scroll handlers use it without a check, so it must be set before the page takes input.
  Ref<PresentController> controller;
  // Handed to SetPresentRecieve by both bulk buttons.
  std::string recieveMessage;

  ui::Node Layout();
  void SortTypeText(const std::string& text) const;
  void SortListText(PresentController::ListType shown) const;
  // isReset has no effect on the first call, which builds the loop.
  void InitPresentLoop(const std::vector<Row>& rows, bool isReset);
  void InitHistoryLoop(const std::vector<HistoryRow>& rows);
  void PresentListView();
  void HistoryListView();
  void ScrollExpand(const std::vector<Row>& rows);
  void HistoryScrollExpand(const std::vector<HistoryRow>& rows);
  void SetButtons(const std::vector<Row>& rows);
  void TapAllPresentRecieve();
  void TapExceptCardRecieve();
  void OpenConfirmPopup(const std::string& text, const std::vector<int64_t>& ids);
  void OpenCompletePopup(const std::string& text, const std::vector<std::string>& titles, bool playSound);
  // Reports a single present with its icon, whereas OpenCompletePopup shows a text. ids are the
  // presents received and go on to the controller's reload.
  void OpenCompleteIndividualPopup(const PresentReceiveResultView::ClassRecieveData& row,
                                   const std::vector<std::string>& titles, bool isFreeCoin,
                                   const std::vector<int64_t>& ids);
  // Shows a passing alert that there is nothing to receive; the overload with a kind opens a popup
  // about having too many of it.
  void OpenAllPresentErrorPopup();
  void OpenAllPresentErrorPopup(const std::string& kind);

 private:
  void presentListUI(const Ref<SceneObject>& view, const Row& row, bool isNextBelow);
  void FillHistory(const Ref<SceneObject>& view, const HistoryRow& row, bool isNextBelow);
  void OnRowRecieve(const RecieveData& data);
  static void longtapIcon(const Shared<CardDetailParamEntity>& cardDetailData);
  static void Light(const Ref<UiImage>& button, bool isLit);
  Routine Reveal(Ref<UiGroup> shown);

  // Layout binds the first two. The captions of the bulk buttons stay null until SetButtons looks
  // them up.
  Ref<UiText> textSortTtype, listButtonText, allRecieveBtnText, allRecieveBtnText2;
  Ref<SceneObject> emptyPresentText, emptyHistoryText, recieveButtons, presentList, historyList;
  // The same nodes as presentList and historyList, held as groups for their alpha. A list is
  // visible when it is active and its alpha is above zero.
  Ref<UiGroup> presentGrid, historyGrid;
  Ref<ListScrollViewLoop> presentLoop, historyLoop;
  ScrollLoopLogic<Row> presentLogic;
  ScrollLoopLogic<HistoryRow> historyLogic;
  // Tell whether each loop has been initialized. They are separate because the history may be
  // opened much later or not at all, and nothing in the class sets them back.
  bool isPresentInit = false, isHistoryInit = false;
  Ref<PresentReceiveResultView> resultView;
  Ref<OverMaxCardPopupView> popupCardMax;
  // Held as images because Light dims the image; it fetches the ButtonExt from the same object.
  Ref<UiImage> allRecieveButton, allRecieveButton2;
};

}  // namespace Lumo
