/*
 * Edits a working state of the shared sort option: the toggles hold the filters, tmpIndex the sort
 * type and isAsc the direction. Init loads them from the stored option and builds the character
 * icons before setFilter, which switches them. Clicks and ResetFilter touch just this working
 * state. Either OK button writes all of it back, saves it and closes the window, so the sort and
 * filter choices are stored together whichever OK is tapped.
 */
#include "outgame/card/list/sort_filter_popup_controller.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_logic.h"
#include "data/save/sort_options.h"
#include "engine/ui/controls.h"
#include "screen/card/card_parts.h"
#include "screen/ui_sound.h"

namespace Lumo {
namespace {

CardSortOption& Option() { return *PlayerMng::Instance()->CardSortOptionLsd.Value; }

}  // namespace

std::vector<std::string> SortFilterPopupController::CardSortTYpe() {
  using Names = CardSortType;
  // The position is the stored number of the sort type, from 0 for the first label to 13 for the
  // last. objSort is indexed by the same number, so a label put in the middle would shift the
  // meaning of saved choices.
  return {Localize(Names::CARD_SORT_TYPE_GET),
          Names::CARD_SORT_TYPE_CHARACTER,
          Names::CARD_SORT_TYPE_LEVEL,
          Localize(Names::CARD_SORT_TYPE_ATTRIBUTE),
          Localize(Names::CARD_SORT_TYPE_RARITY),
          Localize(Names::CARD_SORT_TYPE_COST),
          Localize(Names::CARD_SORT_TYPE_AWAKENING),
          Localize(Names::CARD_SORT_TYPE_LIMIT_BREAK),
          Localize(Names::CARD_SORT_TYPE_HP),
          Localize(Names::CARD_SORT_TYPE_ATK),
          Localize(Names::CARD_SORT_TYPE_DEF),
          Localize(Names::CARD_SORT_TYPE_SPD),
          Localize(Names::CARD_SORT_TYPE_CTR),
          Localize(Names::CARD_SORT_TYPE_CTD)};
}

void SortFilterPopupController::Init() {
  const CardSortOption& option = Option();
  // A stored type outside the range of the buttons switches none of them on.
  if (option.sortType >= 0 && option.sortType < seq::Size(objSort)) objSort[option.sortType]->SetOn(true);
  tmpIndex = option.sortType;
  isAsc = option.orderType == CommonConst::CARD_ORDER_TYPE_ASC;
  ShowSortLabel();
  CreateCharacterIcons();
  setFilter();
  ShowDirection();
}

void SortFilterPopupController::CreateCharacterIcons() {
  // The old icons and their references go first, so that a repeated Init neither doubles the icons
  // nor leaves stale entries in the map.
  gridCharIcon->DestroyChildren();
  characFilters.clear();
  for (const int id : CardLogic::GetShowCharacter()) {
    const ui::Node objCharacter = ui::View<CharacterIconBaseView>().Named(Format("Character{0}", id));
    characFilters[id] = CharacterIconGenerator::GenerateCharacter(objCharacter, gridCharIcon, {id})
                            ->GetComponent<CharacterIconBaseView>();
  }
}

// With everything on nothing is filtered, which the popup shows as nothing chosen.
void SortFilterPopupController::setFilter() {
  const CardSortOption& option = Option();
  // ChangeToggle is silent while isSound is false, so loading the stored state makes no noise.
  // Character icons have a sound switch of their own, which SetCharacterSilently handles.
  isSound = false;
  toggleParty->SetOn(option.partyType);
  if (!CardSortOption::IsOnAllList(option.filterCharList) || !CardSortOption::IsOnAllList(option.filterAttributeList)) {
    for (const auto& [id, icon] : characFilters) SetCharacterSilently(*icon, FlagOf(option.filterCharList, id));
    for (int i = 0; i < seq::Size(attributeFilters); ++i) attributeFilters[i]->SetOn(option.IsOnAttribute(i));
  }
  isSound = true;
}

void SortFilterPopupController::SetCharacterSilently(CharacterIconBaseView& icon, bool isOn) {
  icon.SetSound(false);
  icon.GetToggle()->SetOn(isOn);
  icon.SetSound(true);
}

void SortFilterPopupController::ResetTab() { toggleSort->SetOn(true); }

void SortFilterPopupController::OnClickAscDes() {
  isAsc = !isAsc;
  ShowDirection();
}

void SortFilterPopupController::ShowDirection() {
  objSortAscending->SetActive(isAsc);
  objSortDescending->SetActive(!isAsc);
}

void SortFilterPopupController::ShowSortLabel() {
  const std::vector<std::string> labels = CardSortTYpe();
  if (textSortButton && tmpIndex >= 0 && tmpIndex < seq::Size(labels)) textSortButton->SetText(labels[tmpIndex]);
}

void SortFilterPopupController::ResetFilter() {
  isSound = false;
  // One cancel sound stands for the whole reset; the toggles switched below are muted.
  UiSound::PlayCancel();
  for (const auto& [id, icon] : characFilters) SetCharacterSilently(*icon, false);
  for (const Ref<UiToggle>& toggle : attributeFilters) toggle->SetOn(false);
  toggleParty->SetOn(false);
  isSound = true;
}

void SortFilterPopupController::ChangeToggle(bool isOn) {
  if (isSound) isOn ? UiSound::PlayConfirm() : UiSound::PlayCancel();
}

void SortFilterPopupController::saveSortAndFilter() {
  CardSortOption& option = Option();
  for (const auto& [id, icon] : characFilters) option.SetCharIsOn(id, icon->GetToggle()->IsOn());
  for (int i = 0; i < seq::Size(attributeFilters); ++i) option.SetAttributeIsOn(i, attributeFilters[i]->IsOn());
  // A negative tmpIndex leaves the stored sort type as it was.
  if (tmpIndex >= 0) option.sortType = tmpIndex;
  option.orderType = isAsc ? CommonConst::CARD_ORDER_TYPE_ASC : CommonConst::CARD_ORDER_TYPE_DESC;
  option.partyType = toggleParty->IsOn();
  // Saved after the last field is set, so that one write holds both the sort and the filters.
  PlayerMng::Instance()->CardSortOptionLsd.Save();
  ShowSortLabel();
  CloseSortWindow();
}

}  // namespace Lumo
