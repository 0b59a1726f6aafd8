/*
 * Keeps the kind switches of the filter bar in step with the stored sort option and has the screen
 * filter again when one of them changes. A tap is stored and saved first, then the screen is
 * called, and last the count and the arrow are updated. The init flag keeps the toggle handlers
 * quiet until Initialize has run, so setting up the bar neither saves nor filters. The screen is
 * known only through an interface that FindHost looks up on each use.
 */
#include "outgame/card/list/card_multi_filter_controller.h"

#include "base/format.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/save/sort_options.h"
#include "engine/ui/controls.h"
#include "outgame/card/card_share_variables.h"

namespace Lumo {
namespace {

using Kind = CardSortOption::Kind;

LocalSaveData<CardSortOption>& Stored() { return PlayerMng::Instance()->CardSortOptionLsd; }

}  // namespace

// Starts at `controller` if it is set, or else at the bar's own object, and tests that object
// before its parents. The result is null when nothing up to the root has the interface, so callers
// have to check it.
template <class Host>
Host* CardMultiFilterController::FindHost() const {
  for (Ref<SceneObject> object = controller ? controller : Object(); object; object = object->Parent()) {
    if (Host* host = object->FindInterface<Host>()) return host;
  }
  return nullptr;
}

void CardMultiFilterController::Initialize() {
  const CardSortOption& option = *Stored().Value;
  // Set silently, so that restoring a stored state does not count as a tap.
  gearCardToggle->SetOnSilently(option.IsGearCardForMulti());
  zederirCardToggle->SetOnSilently(option.IsZederirCardForMulti());
  materialCardToggle->SetOnSilently(option.IsMaterialCardForMulti());
  bonusCardToggle->SetOnSilently(option.IsBonusCardForMulti());
  ruleCardToggle->SetOnSilently(option.IsRuleCardForMulti());
  UpdateFilterActive();
  // Set last: until then the handlers store nothing and do not filter.
  init = true;
}

void CardMultiFilterController::OnClickGearCard(bool isOn) { FilterByKind(Kind::Gear, isOn); }
void CardMultiFilterController::OnClickZederirCard(bool isOn) { FilterByKind(Kind::Zederir, isOn); }
void CardMultiFilterController::OnClickBonusCard(bool isOn) { FilterByKind(Kind::Bonus, isOn); }
void CardMultiFilterController::OnClickRuleCard(bool isOn) { FilterByKind(Kind::Rule, isOn); }
void CardMultiFilterController::OnChangeGearCard(bool isOn) { StoreKind(Kind::Gear, isOn); }
void CardMultiFilterController::OnChangeZederirCard(bool isOn) { StoreKind(Kind::Zederir, isOn); }
void CardMultiFilterController::OnChangeMaterialCard(bool isOn) { StoreKind(Kind::Material, isOn); }

void CardMultiFilterController::OnClickMaterialCard(bool isOn) {
  // Updated before the filter runs, so that the screen already finds the new value while it
  // rebuilds its list.
  if (init) CardEnhanceShareVariable::IsMaterialOnly = isOn;
  FilterByKind(Kind::Material, isOn);
}

void CardMultiFilterController::OnClickGeneralCardFilter() {
  if (init) ExecuteFilter();
}

bool CardMultiFilterController::IsOnGeneralCard() const { return generalCardToggle->IsOn(); }

// Without isSave the change stays in memory until a later Save, so a caller can change several
// kinds and write them once.
void CardMultiFilterController::SetKindIsOn(int index, bool isOn, bool isSave) {
  Stored().Value->SetKindIsOn(index, isOn);
  if (isSave) Stored().Save();
}

void CardMultiFilterController::StoreKind(int index, bool isOn) {
  if (init) SetKindIsOn(index, isOn, true);
}

void CardMultiFilterController::FilterByKind(int index, bool isOn) {
  StoreKind(index, isOn);
  if (init) ExecuteFilter();
}

void CardMultiFilterController::UpdateKindState() {
  StoreKind(Kind::Gear, gearCardToggle->IsOn());
  StoreKind(Kind::Zederir, zederirCardToggle->IsOn());
  StoreKind(Kind::Material, materialCardToggle->IsOn());
  StoreKind(Kind::Bonus, bonusCardToggle->IsOn());
}

void CardMultiFilterController::ExecuteFilter() {
  // The screen filters first, because the count read by UpdateFilterActive is that of the filtered
  // list.
  if (ICardFilterInterface* host = FindHost<ICardFilterInterface>()) host->ExecCardFilter();
  UpdateFilterActive();
}

bool CardMultiFilterController::IsFiltering() const {
  const CardSortOption& option = *Stored().Value;
  const auto both = [&](bool (*test)(const FlagMap&)) {
    return test(option.filterCharList) && test(option.filterAttributeList);
  };
  // Flags that are all on narrow the list as little as flags that are all off, so both count as
  // neutral, provided that characters and attributes agree. With a single attribute on, neither
  // test holds and the list counts as filtered.
  const bool isNeutral = both(CardSortOption::IsOnAllList) || both(CardSortOption::IsOffAllList);
  const bool hasKind = option.IsGearCardForMulti() || option.IsZederirCardForMulti() ||
                       option.IsMaterialCardForMulti() || option.IsBonusCardForMulti() || option.IsRuleCardForMulti() ||
                       IsOnGeneralCard();
  // The type list counts only while some kind is switched on; the party switch counts by itself.
  return !isNeutral || option.partyType || (hasKind && !option.filterTypeList.empty());
}

void CardMultiFilterController::UpdateFilterActive() {
  ICardFilterInterface* host = FindHost<ICardFilterInterface>();
  if (host && IsFiltering()) filterCountText->SetText(Localize("絞り込み:") + ToText(host->GetCardFilterCount()));
  // The icon is an up arrow: ascending order leaves it as drawn, and half a turn about the x axis
  // makes it point down.
  imageArrow->SetLocalRotation({Stored().Value->orderType == CommonConst::CARD_ORDER_TYPE_ASC ? 0.f : 180.f, 0, 0});
}

void CardMultiFilterController::OnClickToStockList() {
  // Does nothing on a screen without a stock list, where no host is found.
  if (IStockCardInterface* host = FindHost<IStockCardInterface>()) host->OnClickToStockList();
}

void CardMultiFilterController::OnClickToCardList() {
  if (IStockCardInterface* host = FindHost<IStockCardInterface>()) host->OnClickToCardList();
}

}  // namespace Lumo
