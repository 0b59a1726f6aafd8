/*
 * Shows a long list with a small pool of views that are moved from one end to the other as rows
 * leave the viewport. InitScrollLoop sizes the pool from the first view; after that, each frame
 * compares the scroll position with the number of rows moved and catches up row by row. The
 * callbacks get each moved view to refill. The grid's height covers all the rows, and its top
 * padding fills the place of those moved away.
 */
#include "screen/scroll/list_scroll_view_loop.h"

#include <algorithm>

#include "base/seq.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_scroll.h"

namespace Lumo {

void ListScrollViewLoop::InitScrollLoop(const ui::Node& itemTemplate, OnViewMoved onScrollUp,
                                        OnViewMoved onScrollDown) {
  onMovedToBottom = std::move(onScrollUp);
  onMovedToTop = std::move(onScrollDown);
  // Read only once, since SetMovedRows later enlarges this same padding.
  if (!layout) {
    layout = rectGrid->GetComponent<UiLayout>();
    iPaddingTop = layout->padding.top;
  }
  DeleteChild();
  ResetScroll();
  // The first view tells how high a row is.
  MakeUIObject(itemTemplate, 1);
  ForceUpdateLayout();
  iConstantCount = layout->kind == LayoutKind::Grid ? std::max(layout->columns, 1) : 1;
  fLowSize = std::max(transListObj.front()->Size().y + layout->spacing.y, 8.f);
  // Two spare rows cover those partly in view: a height of 480 with rows of 120 gives 4 + 2 rows,
  // so 18 views in 3 columns.
  iMakedObjNum = iConstantCount * (std::max(ToInt(Object()->Size().y / fLowSize), 0) + 2);
  MakeUIObject(itemTemplate, iMakedObjNum);
}

void ListScrollViewLoop::MakeUIObject(const ui::Node& itemTemplate, int count) {
  while (seq::Size(transListObj) < count) {
    transListObj.push_back(Instantiate(itemTemplate, rectGrid));
    transListObj.back()->name = std::to_string(transListObj.size());
  }
}

void ListScrollViewLoop::DeleteChild() {
  while (rectGrid->ChildCount() > 0) rectGrid->Child(rectGrid->ChildCount() - 1)->DestroyNow();
  transListObj.clear();
}

void ListScrollViewLoop::CheckDataToObject() {
  if (iDataNum >= iMakedObjNum) return;
  for (int i = 0; i < rectGrid->ChildCount(); ++i) rectGrid->Child(i)->SetActive(i < iDataNum);
  if (layout) SetMovedRows(0);
}

void ListScrollViewLoop::ResetScroll() {
  if (layout) SetMovedRows(0);
  // Recycling has shuffled the siblings; this puts them back in the order they were made.
  for (const Ref<SceneObject>& view : transListObj) view->SetAsLastSibling();
  iOffPieceCounter = 0;
  rectGrid->SetAnchoredPosition({rectGrid->AnchoredPosition().x, 0});
  GetComponent<UiScroll>()->StopMovement();
}

void ListScrollViewLoop::SetScrollPos(const ClassScrollPosData& data) {
  if (!rectGrid || transListObj.empty()) return;
  // Must come before the end is worked out, which reads the grid's size.
  SetGridSize();
  // The list may have become shorter since the position was saved.
  const float end = rectGrid->Size().y - Object()->Size().y;
  rectGrid->SetAnchoredPosition({data.v2GridPos.x, std::min(data.v2GridPos.y, end)});
  for (int row = 0; row < data.iOffCounter; ++row) MoveRowForward();
}

void ListScrollViewLoop::OnFrame() {
  if (transListObj.empty()) return;
  CheckDataToObject();
  SetGridSize();
  // The row at the top edge: position 380, padding 20 and rows of 120 give 3. Pulled above the
  // start, it stays 0.
  const int line = std::max(ToInt((rectGrid->AnchoredPosition().y - iPaddingTop) / fLowSize), 0);
  while (iOffCounter > line) MoveRowBackward();
  // The move is made in the condition, which also ends the loop when no items are left.
  while (iOffCounter < line && MoveRowForward()) {
  }
}

void ListScrollViewLoop::SetGridSize() {
  // Rounds up: 10 items in 3 columns take 4 rows.
  const int rows = (iDataNum + iConstantCount - 1) / iConstantCount;
  const float height = std::max(fLowSize * static_cast<float>(rows) + layout->padding.bottom, Object()->Size().y);
  if (rectGrid->SizeDelta().y != height) rectGrid->SetSizeDelta({rectGrid->SizeDelta().x, height});
}

bool ListScrollViewLoop::MoveRowForward() {
  const auto hasMoreItems = [this] { return seq::Size(transListObj) + iOffPieceCounter < iDataNum; };
  if (!hasMoreItems()) return false;
  SetMovedRows(iOffCounter + 1);
  for (int column = 0; column < iConstantCount; ++column) {
    const Ref<SceneObject> view = rectGrid->Child(0);
    view->SetAsLastSibling();
    // With 18 views and 20 items, the first row moved shows two views and hides the third. The
    // callback is called for the hidden one too.
    view->SetActive(hasMoreItems());
    ++iOffPieceCounter;
    onMovedToBottom(view);
  }
  return true;
}

void ListScrollViewLoop::MoveRowBackward() {
  SetMovedRows(iOffCounter - 1);
  for (int column = 0; column < iConstantCount; ++column) {
    // Taken from the end and put in front one by one, so the row is refilled from its last column
    // to its first.
    const Ref<SceneObject> view = rectGrid->Child(rectGrid->ChildCount() - 1);
    view->SetAsFirstSibling();
    view->SetActive(true);
    --iOffPieceCounter;
    onMovedToTop(view);
  }
}

// The top padding stands in for the rows that have left.
void ListScrollViewLoop::SetMovedRows(int rows) {
  if (std::exchange(iOffCounter, rows) == rows) return;
  // After 3 rows of 120 with a padding of 20 this is 380, so the remaining rows keep their place.
  layout->padding.top = iPaddingTop + static_cast<float>(rows) * fLowSize;
  rectGrid->InvalidateLayout();
}

}  // namespace Lumo
