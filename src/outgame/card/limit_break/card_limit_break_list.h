// The scene "CardLimitBreakList": the base list, which marks the cards that can be limit-broken now and leads to the
// limit-break screen, and the material list, which shows the base card's other copies and returns the one picked.
// Both share the card cache of CardLimitBreakShareVariable, so a visit builds the cards' entities once.
#pragma once

#include "core/singleton.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/list/card_multi_filter_controller.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scene/base_controller.h"
#include "screen/transition/card_transition_data.h"

namespace Lumo {

class CardLimitBreakBaseListController;
class CardLimitBreakBaseView;
class CardLimitBreakListBaseController;
class CardLimitBreakMaterialListController;
class CardLimitBreakMaterialView;
class LongTapView;
struct CardLevelMstRecord;
struct CardLimitBreakPriceMstRecord;
struct UserDataRecord;

// One cell of the base list. The controller sets view and then calls SetUI, and the data is kept
// so that the cell can be asked later what it shows.
class CardLimitBreakBaseListPrefab : public Component {
 public:
  struct ClassData {
    Shared<ClassCardCommonData> cardData;
    // Set apart from isCanLimitBreak: this one is about tapping, the other about whether a limit
    // break would succeed right now. A card may have the first without the second.
    bool isCanClick = false;
    bool isCanLimitBreak = false;
    // True for the chosen card alone, not for its other copies.
    bool isBase = false;
    bool isMaterial = false;
  };

  Ref<CardLimitBreakBaseView> view;

  ui::Node Layout();
  void SetUI(const std::optional<ClassData>& data);
  void SetActiveCover(bool isActive) { cardBase->SetActiveCover(isActive); }
  void SetUISort(int sortType);
  void SetArrowImage(bool isActive, bool isLimitBreak);
  // Empty until SetUI has been given data, so test it before use.
  const std::optional<ClassData>& GetData() const { return classData; }

 protected:
  void OnFrame() override;

 private:
  void OnClickIcon();

  Ref<SceneObject> transCover;
  Ref<LongTapView> longtap;
  Ref<SceneObject> objArrowLimitBreak, objArrowNoLimitBreak;
  Ref<SceneObject> graphicBase;
  Ref<CardIconBaseView> cardBase;
  std::optional<ClassData> classData;
};

// One cell of the material list, built like the base list's cell but with data about its relation
// to the chosen base.
class CardLimitBreakMaterialListPrefab : public Component {
 public:
  struct ClassData {
    Shared<ClassCardCommonData> cardData;
    bool isCanClick = false;
    bool isBase = false;
    bool isMaterial = false;
    // Compares serials, where isBase compares cardDataId. With base 10 of serial 7, copy 11 of
    // serial 7 has isSameBase true and isBase false.
    bool isSameBase = false;
  };

  Ref<CardLimitBreakMaterialView> view;

  ui::Node Layout();
  void SetUI(const std::optional<ClassData>& data);
  void SetActiveCover(bool isActive) { cardBase->SetActiveCover(isActive); }
  void SetUISort(int sortType);
  // Returned by non-const reference because LongtapIcon rewrites isCanClick in place when the lock
  // changes in the detail popup.
  std::optional<ClassData>& GetData() { return classData; }

 protected:
  void OnFrame() override;

 private:
  void OnClickIcon();

  Ref<SceneObject> transCover;
  Ref<LongTapView> longtap;
  Ref<SceneObject> canvasGroupBase, canvasGroupMaterial;
  Ref<CardIconBaseView> cardBase;
  std::optional<ClassData> classData;
};

// Stands between the cells and the controller: cell data comes in through SetUIList, and taps and
// long taps share their signatures with the controller's own handlers.
class CardLimitBreakBaseView : public Component {
 public:
  Ref<CardLimitBreakBaseListController> controller;  // whose scrolLoop holds the cells

  ui::Node Layout();
  void SetUIList(const std::vector<CardLimitBreakBaseListPrefab::ClassData>& list);
  void SetUISort(int mode);
  void RemoveNewMarkList(const SharedList<CardDetailParamEntity>& list);
  void SetUINum(int iCardNum, int iCardMax);
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void OnClickIcon(const CardLimitBreakBaseListPrefab::ClassData& data);

 private:
  Ref<UiText> textNum;
};

// Does the same for the material list, and also holds the two notes for an empty list, one for
// characters and one for magic items.
class CardLimitBreakMaterialView : public Component {
 public:
  Ref<CardLimitBreakMaterialListController> controller;  // whose scrolLoop holds the cells
  Ref<SceneObject> objEmptyCharacter, objEmptyMagicItem;

  ui::Node Layout();
  void SetUIList(const std::vector<CardLimitBreakMaterialListPrefab::ClassData>& list);
  void SetUISort(int mode);
  void RemoveNewMarkList(const SharedList<CardDetailParamEntity>& list);
  void SetUINum(int iCardNum, int iCardMax);
  // Has to run before EmptyNote is read. The controller calls it in Initialize and reads the note
  // a frame later in FillCells.
  void SetEmptyTextActive(CardType cardType);
  // The words of the note that the kind of the base card chose, which the empty list shows.
  std::string EmptyNote() const;
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void OnClickIcon(const CardLimitBreakMaterialListPrefab::ClassData& data);

 private:
  Ref<UiText> textNum;
  Ref<UiText> textEmptyCharacter, textEmptyMagicItem;
};

// Judges every cached card when the list is created and stores the verdicts in the shared
// variables; cells and filter then read those verdicts instead of judging again.
class CardLimitBreakBaseListController : public CardBaseListController {
 public:
  Ref<CardLimitBreakBaseView> view;
  Ref<CardLimitBreakListBaseController> baseController;
  // The rows CanClick reads its cap from. They are not the full level table, which CreateDataList
  // fetches itself and passes to canLimitBreakCard.
  SharedList<CardLevelMstRecord> cardMaxLevelList;
  SharedList<CardLimitBreakPriceMstRecord> cardLimitBreakPriceMstList;
  // Gives the money for the price check and the card limit for the counter; fetched anew on each
  // Initialize.
  Shared<UserDataRecord> userDataRecord;

  ui::Node Layout();
  void Initialize() override;
  Cards CreateDataList() override;
  void RemakeCardIconList() override;
  void CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int iNum, bool reset) override;
  Cards execSortAndFilter(const Cards& detailDataList) override;
  void PopupOpenSort() override;

  // Worked out from the card on each call, while CanLimitBreak below only looks up what
  // CreateDataList stored.
  bool CanClick(const CardDetailParamEntity& card) const;
  bool CanLimitBreak(const CardDetailParamEntity& card) const;
  // The last parameter is the pool searched for another copy. It has to be the whole cache, not
  // the filtered list, or a hidden copy would make the card look unready.
  bool canLimitBreakCard(const CardDetailParamEntity& card, const SharedList<CardLevelMstRecord>& cardLevelMstList,
                         const Cards& cardDetailParamEntityList) const;
  // Static because the answer depends on the arguments alone.
  static bool checkCardLevelMax(const CardDetailParamEntity& card,
                                const SharedList<CardLevelMstRecord>& cardLevelMstList);
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void reload();
  void OnClickIcon(const CardLimitBreakBaseListPrefab::ClassData& data);

 private:
  CardLimitBreakBaseListPrefab::ClassData CellData(const Card& card) const;
  void FillCellsNextFrame();
  // A coroutine that waits a frame before touching the cells, so finishLoader is not yet set when
  // Initialize returns.
  Routine FillCells();
};

// Lists the other copies of the card in Share::baseCardInfo, which has to be set before
// Initialize, as the filter, the empty note and the candidate test all read it.
class CardLimitBreakMaterialListController : public CardBaseListController {
 public:
  Ref<CardLimitBreakMaterialView> view;
  Ref<CardLimitBreakListBaseController> baseController;

  ui::Node Layout();
  void Initialize() override;
  Cards CreateDataList() override;
  void RemakeCardIconList() override;
  void CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int iNum, bool reset) override;
  Cards execSortAndFilter(const Cards& detailDataList) override;
  void PopupOpenSort() override;

  bool CanClick(const CardDetailParamEntity& card) const;
  bool checkFilterMaterial(const CardDetailParamEntity& card) const;
  // Searches the scroll loop's active cells only, so it returns null for a card scrolled out of
  // sight.
  Ref<CardLimitBreakMaterialListPrefab> getCardLimitBreakPrefab(int64_t cardDataId) const;
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  void reload();
  void OnClickIcon(const CardLimitBreakMaterialListPrefab::ClassData& data);

 private:
  // The shared test behind CanClick, which passes true, and checkFilterMaterial, which passes
  // false to let locked copies through.
  bool IsCandidate(const CardDetailParamEntity& card, bool withLock) const;
  Routine FillCells();
};

// Builds the shared card cache and the serials' highest stages when the card menu has emptied them.
void EnsureLimitBreakCardCache();

// Holds both lists and the mode that tells them apart, starting in base selection.
class CardLimitBreakListMainController : public SingletonSceneAgent<CardLimitBreakListMainController> {
 public:
  Ref<CardLimitBreakBaseListController> limitBreakBaseList;
  Ref<CardLimitBreakMaterialListController> limitBreakMaterialList;
  // Starts as a default object, not null, so it can be read before InitListView receives the real
  // data.
  Shared<CardTransitionData> transitionData = MakeShared<CardTransitionData>();
  int viewMode = CardTransitionData::BASE_SELECT;

  void InitListView(const Shared<CardTransitionData>& data);
  // Only records the mode; it doesn't switch the visible list.
  void SetViewMode(int mode) { viewMode = mode; }
  Ref<CardBaseListController> GetCurrentController() const;
  void BaseListView();
  void MaterialListView();
  void OnClickSortPopup();
};

// The scene's controller, which both lists use to change scenes. It also answers the card filter
// by passing the calls on to one list.
class CardLimitBreakListBaseController : public BaseController, public ICardFilterInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ExecCardFilter() override { cardBaseListController->ExecFilter(); }
  int GetCardFilterCount() override { return cardBaseListController->GetCardModelCount(); }
  void ChangeScene(const std::string& strName);
  void StartChangeSceneRemovePageBackHistory(const std::string& strName,
                                             const Shared<BaseInitialData>& initialData = nullptr);

  // The list that filter calls go to. It is dereferenced without a check, so it has to be set
  // before the filter is used, and its base type lets it point at either list below.
  Ref<CardBaseListController> cardBaseListController;

 private:
  Ref<CardLimitBreakBaseListController> baseList;
  Ref<CardLimitBreakMaterialListController> materialList;
};

}  // namespace Lumo
