// The base of every grid of the player's cards: it builds the entities, sorts and filters them by the stored option and
// binds them to a recycling list. A subclass fills its cells in CreateUnitCell and sets finishLoader when it is ready.
#pragma once

#include "data/entity/card/card_detail_param_entity.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class CardIconBaseView;
class CardMultiFilterController;
class SortFilterPopupController;
enum class CardDetailRoute;

// A mark in the middle of a card's icon in a list, such as the base card's "ベース": the foot of the icon holds the
// card's level, and the top right its party's tag.
ui::Node CardIconMark(std::string text);

class CardBaseListController : public Component {
 public:
  using Card = Shared<CardDetailParamEntity>;
  using Cards = SharedList<CardDetailParamEntity>;

  virtual void Initialize();
  // The owned cards without the materials.
  virtual Cards CreateDataList();
  virtual void SetEventEffectDataList(const Cards& detailDataList);
  virtual void RemakeCardIconList();
  virtual void OnScrollUp(const Ref<SceneObject>& obj, const Card& model);
  virtual void OnScrollDown(const Ref<SceneObject>& obj, const Card& model);
  virtual void CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int iNum, bool reset) {}
  virtual Cards execSortAndFilter(const Cards& detailDataList);
  // Only prepares the popup; an override goes on to OpenSortPopup.
  virtual void PopupOpenSort();

  void CheckFinishInitData(Callback<> callback);
  void Refresh();
  void CheckEmptyCard();
  void ChangeEmptyText();
  void ExecFilter() { RemakeCardIconList(); }
  // "count/capacity" with separators, the count in red when it is over.
  static std::string OwnedCountText(int count, int capacity);
  int GetCardModelCount() const { return static_cast<int>(myUnitModelList.size()); }
  Cards& GetAllCardList() { return cacheList; }
  // Whether a list that the card screens keep between them still shows the owned cards as stored: a call whose answer
  // was lost may have changed cards behind the screen (a favourite mark, a growth, a party's place, a card gone), and
  // the store has them as fetched again, so that a screen entered again shows them so.
  static bool ShowsAsStored(const Cards& kept, const Cards& owned);
  // Whether the card has gained or raised a special ability since the snapshot.
  static bool isInitializeList(int64_t cardDataId,
                               const SharedList<CardSpecialAbilityDataRecord>& beforeSpecialAbilityList);

  Ref<ListScrollViewLoop> scrolLoop;
  Ref<SceneObject> objPopupInnerSort;
  Ref<CardMultiFilterController> cardMultiFilterController;
  Ref<SceneObject> objEmptyCardText;
  Ref<UiText> textEmpty;
  ui::Node objItemListPrefab;
  Cards cacheList;        // All cards, as they came.
  Cards myUnitModelList;  // Those that show, in order.
  int cardNum = 0;
  bool finishLoader = false;

 protected:
  // For a subclass's Layout: the filter bar over a grid of `cell`s, with the empty message and the sort popup, all
  // bound and wired. `barEnd` goes into the bar, before the sort button.
  ui::Node CardGrid(ui::Node cell, int columns, Vec2 cellSize, ui::Node barEnd = nullptr);
  void OpenSortPopup();
  // Opens the detail of an icon's card. When it closes, the card is marked as read and its icon redrawn, and then
  // `afterClose` learns whether the card's special abilities grew meanwhile.
  void OpenDetailFromIcon(const Ref<CardIconBaseView>& icon, CardDetailRoute route,
                          Callback<void(const Card&, bool)> afterClose);
  static Cards OwnedCards();
  static int StoredSortType();

  ScrollLoopLogic<Card> scrollLoopLogic;

 private:
  Routine AwaitLoader();
  void ShowScrolledIn(const Ref<SceneObject>& obj, const Card& model);
  Ref<SortFilterPopupController> SortPopup() const;
};

}  // namespace Lumo
