// Binds a recycling list to a screen's items. Keep one as a field of the screen:
//
//   scrollLogic.Show<FriendRow>(list, friends, Guard([this](FriendRow& row, const Shared<Friend>& item) {
//   row.SetUI(item); })); scrollLogic.Refresh(sortedFriends);
#pragma once

#include <vector>

#include "screen/scroll/list_scroll_view_loop.h"

namespace Lumo {

template <class T>
class ScrollLoopLogic : public Lifetime {
 public:
  using Fill = Callback<void(const Ref<SceneObject>&, const T&)>;

  // They fill a view that has moved to the bottom, and one that has moved to the top.
  Fill OnScrollUp;
  Fill OnScrollDown;
  Ref<ListScrollViewLoop> scrolLoop;
  std::vector<T> dataList;

  // Makes the views, from ui::View<Row>() unless another template is given, and fills them from now on.
  template <class Row>
  void Show(const Ref<ListScrollViewLoop>& list, std::vector<T> items,
            std::type_identity_t<Callback<void(Row&, const T&)>> fill, const ui::Node& itemTemplate = ui::View<Row>()) {
    OnScrollUp = OnScrollDown = Unowned(
        [fill](const Ref<SceneObject>& view, const T& item) { fill(*view->GetComponentInChildren<Row>(true), item); });
    Initialize(itemTemplate, list, std::move(items));
    FillViews();
  }

  // Shows other items in the same views, at the same place or from the top.
  void Refresh(std::vector<T> items, bool keepPosition = true) {
    const ListScrollViewLoop::ClassScrollPosData position = scrolLoop->GetScrollPosData();
    ResetScroll();
    ReInitData(std::move(items));
    FillViews();
    if (keepPosition) scrolLoop->SetScrollPos(position);
  }

  // Fills every view that has an item through OnScrollUp, and hides the others.
  void FillViews() {
    size_t index = scrolLoop->iOffPieceCounter;
    for (const Ref<SceneObject>& view : scrolLoop->GetObjList()) {
      view->SetActive(index < dataList.size());
      Notify(OnScrollUp, view, index++);
    }
  }

  // The single steps. None of them fills a view.
  void Initialize(const ui::Node& itemTemplate, const Ref<ListScrollViewLoop>& list, std::vector<T> items) {
    scrolLoop = list;
    list->InitScrollLoop(
        itemTemplate, Guard([this](const Ref<SceneObject>& view) {
          Notify(OnScrollUp, view, scrolLoop->iOffPieceCounter + scrolLoop->iMakedObjNum - 1);
        }),
        Guard([this](const Ref<SceneObject>& view) { Notify(OnScrollDown, view, scrolLoop->iOffPieceCounter); }));
    ReInitData(std::move(items));
    list->CheckDataToObject();
  }
  void ReInitData(std::vector<T> items) {
    dataList = std::move(items);
    scrolLoop->iDataNum = static_cast<int>(dataList.size());
  }
  // For a list that has grown at its end.
  void Expand(std::vector<T> items) { ReInitData(std::move(items)); }
  void ResetScroll() { scrolLoop->ResetScroll(); }
  void Reset() {
    scrolLoop->DeleteChild();
    ResetScroll();
  }
  void Empty() {
    if (!dataList.empty()) Reset();
  }

 private:
  void Notify(const Fill& fill, const Ref<SceneObject>& view, size_t index) const {
    if (index < dataList.size()) fill(view, T(dataList[index]));
  }
};

}  // namespace Lumo
