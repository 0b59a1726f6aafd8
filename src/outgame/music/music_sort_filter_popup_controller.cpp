/*
 * Loads the stored sort and filter options into toggles, and on confirmation writes the toggles
 * back, saves and closes the popup. Init must run first, because it sets the pointer that Option()
 * dereferences. Until CloseProcess the player's changes live only in the toggles. isPlaySE is
 * lowered while code sets toggles, so that their handlers sound only for the player.
 */
#include "outgame/music/music_sort_filter_popup_controller.h"

#include "base/seq.h"
#include "core/save/player_mng.h"
#include "engine/ui/controls.h"
#include "screen/popup/popup_inner.h"
#include "screen/ui_sound.h"

namespace Lumo {

void MusicSortFilterPopupController::Init() {
  popupInner = Object()->GetComponent<PopupInner>();
  isPlaySE = true;
  localSaveData = &PlayerMng::Instance()->MusicSortOptionLsd;
  Option().SetSaveKeyName(MusicSortOption::GetSaveKeyName());

  isPlaySE = false;
  // A stored type without a toggle ticks none.
  if (Option().sortType >= 0 && Option().sortType < seq::Size(sortTypeToggles))
    sortTypeToggles[Option().sortType]->SetOn(true);
  isPlaySE = true;

  isPlaySE = false;
  // All attributes on means no restriction and is shown as none ticked; CloseProcess turns it
  // back.
  const bool allOn = MusicSortOption::IsOnAllList(Option().filterAttributeList);
  for (int i = 0; i < seq::Size(attributeFilterToggles); ++i)
    attributeFilterToggles[i]->SetOn(!allOn && Option().GetAttributeIsOn(i));
  toggleNotShowLvMax->SetOn(Option().musicNotLvMax);
  toggleShowUnKnown->SetOn(Option().isShowUnKnown);
  isPlaySE = true;

  if (selectedCategory >= 0 && selectedCategory < seq::Size(categoryToggles))
    categoryToggles[selectedCategory]->SetOn(true);
}

void MusicSortFilterPopupController::CloseProcess() {
  MusicSortOption& option = Option();
  const int sortType = seq::FindIndex(sortTypeToggles, [](const Ref<UiToggle>& toggle) { return toggle->IsOn(); });
  // With no type ticked the stored one is kept, even one that has no toggle.
  if (sortType >= 0) option.sortType = sortType;
  // None ticked is stored as all on. Ticking only position 2 stores 2 as on and the other ten as
  // off.
  const bool noneOn = seq::All(attributeFilterToggles, [](const Ref<UiToggle>& toggle) { return !toggle->IsOn(); });
  for (int i = 0; i < seq::Size(attributeFilterToggles); ++i)
    option.SetAttributeIsOn(i, noneOn || attributeFilterToggles[i]->IsOn());
  option.isShowUnKnown = toggleShowUnKnown->IsOn();
  option.musicNotLvMax = toggleNotShowLvMax->IsOn();
  localSaveData->Save(true);
  popupInner->ClosePopup();
}

void MusicSortFilterPopupController::ResetAllFilterUI() {
  // Clears the filter toggles only; the sort type and the stored options stay as they are.
  isPlaySE = false;
  for (const Ref<UiToggle>& toggle : attributeFilterToggles) toggle->SetOn(false);
  toggleNotShowLvMax->SetOn(false);
  toggleShowUnKnown->SetOn(false);
  isPlaySE = true;
}

void MusicSortFilterPopupController::OnSortToggleValueChanged(bool isOn) {
  // Going off is silent, so a change from one type to another sounds once, not twice.
  if (isPlaySE && isOn) UiSound::PlayConfirm();
}

void MusicSortFilterPopupController::OnFilterToggleValueChanged(bool isOn) {
  if (isPlaySE) isOn ? UiSound::PlayConfirm() : UiSound::PlayCancel();
}

void MusicSortFilterPopupController::OnCategorySelected(int index) {
  selectedCategory = index;
  objSortPage->SetActive(index == 0);
  objFilterPage->SetActive(index != 0);
}

}  // namespace Lumo
