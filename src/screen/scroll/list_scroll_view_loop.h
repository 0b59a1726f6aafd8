// A vertical list that holds only as many views as fit its viewport, plus two rows. A row that leaves one edge is moved
// to the other and filled anew. ui::LoopList and ui::LoopGrid make one; ScrollLoopLogic binds it to data.
#pragma once

#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class UiLayout;

class ListScrollViewLoop : public Component {
 public:
  using OnViewMoved = Callback<void(const Ref<SceneObject>&)>;
  struct ClassScrollPosData {
    int iOffCounter = 0;
    Vec2 v2GridPos;
  };

  Ref<SceneObject> rectGrid;  // The scroll's content, with a column or grid layout.
  int iDataNum = 0;
  int iMakedObjNum = 0;
  int iOffPieceCounter = 0;  // The index of the item that the first view shows.

  // `onScrollUp` gets each view that has moved to the bottom, `onScrollDown` each that has moved to the top.
  void InitScrollLoop(const ui::Node& itemTemplate, OnViewMoved onScrollUp, OnViewMoved onScrollDown);
  // From top to bottom.
  std::vector<Ref<SceneObject>> GetObjList() const { return rectGrid->Children(); }
  // With fewer items than views, shows just as many.
  void CheckDataToObject();
  void ResetScroll();
  ClassScrollPosData GetScrollPosData() const { return {iOffCounter, rectGrid->AnchoredPosition()}; }
  // After ResetScroll: scrolls there, notifying the views on the way.
  void SetScrollPos(const ClassScrollPosData& data);
  void DeleteChild();
  void ForceUpdateLayout() { Object()->LayOutNow(); }

 private:
  void OnFrame() override;
  void MakeUIObject(const ui::Node& itemTemplate, int count);
  void SetGridSize();
  bool MoveRowForward();
  void MoveRowBackward();
  void SetMovedRows(int rows);

  Ref<UiLayout> layout;
  OnViewMoved onMovedToBottom, onMovedToTop;
  std::vector<Ref<SceneObject>> transListObj;  // In order of creation.
  int iOffCounter = 0;                         // Rows moved.
  int iConstantCount = 1;                      // Items a row.
  float fLowSize = 1;                          // Row pitch.
  float iPaddingTop = 0;
};

}  // namespace Lumo
