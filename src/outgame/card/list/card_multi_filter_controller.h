// The bar above a card list: the kinds of card to show, the filtered count and the sort button.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

class SortFilterPopupController;
class UiButton;
class UiToggle;

// What the bar asks of the screen controller.
struct ICardFilterInterface {
  virtual ~ICardFilterInterface() = default;
  virtual void ExecCardFilter() = 0;
  virtual int GetCardFilterCount() = 0;
};

struct IStockCardInterface {
  virtual ~IStockCardInterface() = default;
  virtual void OnClickToCardList() = 0;
  virtual void OnClickToStockList() = 0;
};

class CardMultiFilterController : public Component {
 public:
  // The object whose components get the bar's calls. Left unset, it is the nearest one above that takes them.
  Ref<SceneObject> controller;
  // The first three show; a screen hides or shows what it needs. The general one is the screen's own, and not stored.
  Ref<UiToggle> gearCardToggle, zederirCardToggle, materialCardToggle, bonusCardToggle, ruleCardToggle,
      generalCardToggle;
  Ref<SortFilterPopupController> sortFilterPopupController;
  Ref<UiButton> sortButton;
  Ref<UiText> textSortButton;

  ui::Node Layout();
  void Initialize();

  // These store the kind and filter again.
  void OnClickGearCard(bool isOn);
  void OnClickZederirCard(bool isOn);
  void OnClickMaterialCard(bool isOn);
  void OnClickBonusCard(bool isOn);
  void OnClickRuleCard(bool isOn);
  void OnClickGeneralCardFilter();
  // These only store it.
  void OnChangeGearCard(bool isOn);
  void OnChangeZederirCard(bool isOn);
  void OnChangeMaterialCard(bool isOn);

  bool IsOnGeneralCard() const;
  void SetKindIsOn(int index, bool isOn, bool isSave);
  void UpdateKindState();
  void ExecuteFilter();
  void UpdateFilterActive();
  void OnClickToStockList();
  void OnClickToCardList();

 private:
  template <class Host>
  Host* FindHost() const;
  void StoreKind(int index, bool isOn);
  void FilterByKind(int index, bool isOn);
  bool IsFiltering() const;

  Ref<UiText> filterCountText;
  Ref<SceneObject> imageArrow;
  bool init = false;
};

}  // namespace Lumo
