// The screen that lists every owned card, materials included. A tap or a long tap on a card opens its detail.
#pragma once

#include "core/singleton.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/list/card_multi_filter_controller.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class CardListBaseListController;
class CardListView;
class LongTapView;

// One cell of the recycling grid. CreateUnitCell gives it a card, a tap handler and a sort mode
// each time it is filled, so nothing in it should depend on the card it showed before.
class CardListPrefab : public Component {
 public:
  // Set by CreateUnitCell before the cell is filled, since a tap goes through it.
  Ref<CardListView> view;

  ui::Node Layout();
  void SetUI(const Shared<ClassCardCommonData>& data);
  void SetUISort(CardIconBaseView::SortVisibleMode enumSort);
  void SetActionLongTap();

 private:
  Ref<SceneObject> transCover;
  Ref<LongTapView> longtap;
  Ref<CardIconBaseView> cardBase;
};

// The count of cards, and the operations on all pooled cells.
class CardListView : public Component {
 public:
  Ref<CardListBaseListController> controller;

  ui::Node Layout();
  // Expects the cards in display order, as it takes them from the front.
  void RemoveNewMarkList(const SharedList<CardDetailParamEntity>& myUnitModelList);
  void SetUINum(int iCardNum, int iCardMax);
  void LongtapIcon(const Ref<CardIconBaseView>& data);

 private:
  Ref<UiText> textNum;
};

class CardListBaseListController : public CardBaseListController {
 public:
  ui::Node Layout();
  void Initialize() override;
  Cards CreateDataList() override;
  void RemakeCardIconList() override;
  void CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int iNum, bool reset) override;
  void PopupOpenSort() override;
  void LongtapIcon(const Ref<CardIconBaseView>& listPrefab);

 private:
  // Shared by Initialize and RemakeCardIconList, so both end with finishLoader set.
  Routine FillCells();

  Ref<CardListView> view;
};

// Reached as a singleton, so that code outside this screen can have the list built again.
class CardListMainController : public SingletonSceneAgent<CardListMainController> {
 public:
  Ref<CardListBaseListController> listBaseList;

  void BaseListInitialize() { listBaseList->RemakeCardIconList(); }
};

// The host of the filter bar. The bar finds it by walking up its parents to an
// ICardFilterInterface, so the bar has to lie beneath this object unless its controller is set.
class CardCellGenerateController : public BaseController, public ICardFilterInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ExecCardFilter() override { controller->RemakeCardIconList(); }
  // The cards left after filtering, not all that are owned.
  int GetCardFilterCount() override { return controller->GetCardModelCount(); }

 private:
  Ref<CardListBaseListController> controller;
};

}  // namespace Lumo
