// The reserve box: the owned cards ("所持一覧") or the reserve ("控え一覧"), of which the player picks up to 20 and
// moves them to the other side in one request. Cards in the reserve do not count against the card box.
#pragma once

#include <vector>

#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/list/card_multi_filter_controller.h"
#include "outgame/card/list/picked_card_cell.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class CardStockListBaseListController;
class CardStockListView;
class OverMaxCardPopupView;
class UiImage;
class UiToggle;

// The cards picked for the next move, in tap order.
struct CardStockShareVariable {
  static inline std::vector<int64_t> SeletedCardsIndex;

  static void ClearValue() { SeletedCardsIndex.clear(); }
  static void ClearAllValue() { SeletedCardsIndex.clear(); }
};

// Says that the reserve is full.
class CardStockLimitConfirmPopupController : public Component {
 public:
  struct ClassData {
    int currentNum = 0;
    int maxNum = 0;
  };

  ui::Node Layout();
  void Initialize() {}
  void SetUI(const ClassData& data);

 private:
  Ref<UiText> textCardCount;
};

class CardStockListPrefab : public PickedCardCell {
 public:
  Ref<CardStockListView> view;

 protected:
  void Pick() override;
  void Unpick() override;
  void Inspect() override;
};

// The counts of both sides and the buttons.
class CardStockListView : public Component {
 public:
  Ref<CardStockListBaseListController> controller;

  ui::Node Layout();
  void SetUIList(const std::vector<Shared<PickedCardCell::ClassData>>& list);
  void SetUISortType(int sortType);
  void SetTextCardCount(int cardNum, int maxNum);
  void SetTextStockCardCount(int cardNum, int maxNum);
  void RemoveAllSelect();
  void SetActiveButtonReset(bool isActive);
  void SetActiveButtonOk(bool isActive);
  void SetTextButtonOk(const std::string& text);

 private:
  Ref<UiImage> buttonReset, buttonOk;
  Ref<UiText> textCardCountOn, textStockCardCountOn, textButtonOk;
};

class CardStockListBaseListController : public CardBaseListController {
 public:
  enum class eTabType { Stock = 0, Card = 1 };
  using ClassData = PickedCardCell::ClassData;
  using OnCards = Callback<void(const Cards&)>;

  static constexpr int kMostPerMove = 20;

  Callback<> onClickShop;  // the screen's shop button

  ui::Node Layout();
  // Builds the list of the tab that is on, once its cards are loaded.
  void Initialize() override;
  // The cards loaded last, materials included.
  Cards CreateDataList() override { return loaded; }
  void CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int iNum, bool reset) override;
  // Party members go last.
  Cards execSortAndFilter(const Cards& detailDataList) override;
  void PopupOpenSort() override;

  // The reserve's cards come from the server unless they are kept; the owned ones from the stored cards.
  void CreateDataListAsync(OnCards action, Callback<> onFailed);
  void setUI();
  static Shared<ClassData> settingUIData(const Card& entity);
  void updateUI();
  void updateCardNum();
  void allselectedProcess();
  void allselectedProcessPieces(PickedCardCell& cell);
  bool isSelectCardMax() const;
  static bool getSelectCardMaxCount();
  void OnClickIcon(PickedCardCell& cell);
  void OnClickIconRemove(PickedCardCell& cell);
  void reIndexingProcess();
  void OnClickReset();
  void OnClickSaveToStockData();
  void Reload(Callback<> callback);
  void RemakeCardIconListKeepPosition();
  void LongTapIcon(const Ref<CardIconBaseView>& icon);
  void OnClickToStockList();
  void OnClickToCardList();
  bool isStockView() const;
  static bool canClick(const CardDetailParamEntity& entity) { return !entity.deckFlg; }
  Ref<PickedCardCell> getCardStockListPrefab(int64_t cardDataId);
  static void ShowFinishMessage();
  static void ReleaseLoadingView();

 private:
  void ChangeTab(eTabType tab);
  void ShowTab(eTabType tab, const Cards& cards);
  void RefuseTab(eTabType tab);
  Routine FinishMove();
  std::vector<Ref<PickedCardCell>> ActiveCells();
  static int OwnedCount();
  static int ReserveCount();

  Ref<CardStockListView> view;
  Ref<UiToggle> toggleToStockList, toggleToCardList;
  Ref<CardStockLimitConfirmPopupController> popupStockLimitConfirm;
  Ref<OverMaxCardPopupView> popupCardMax;
  eTabType currentTabType = eTabType::Card;
  Cards cardDataList, stockCardList, loaded;

  friend class CardStockListBaseController;
};

class CardStockListBaseController : public BaseController, public ICardFilterInterface, public IStockCardInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ExecCardFilter() override { controller->ExecFilter(); }
  int GetCardFilterCount() override { return controller->GetCardModelCount(); }
  void OnClickToStockList() override { controller->OnClickToStockList(); }
  void OnClickToCardList() override { controller->OnClickToCardList(); }
  void OnClickShopPage();

 private:
  Ref<CardStockListBaseListController> controller;
  Ref<CardStockLimitConfirmPopupController> stockLimitPopup;
  Ref<OverMaxCardPopupView> cardMaxPopup;
};

}  // namespace Lumo
