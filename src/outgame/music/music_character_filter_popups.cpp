/*
 * Loads sort and filter options into the popup's toggles and writes them back. Init picks the
 * entry, sets its save key, creates the character icons and then sets the toggles, in that order,
 * as each step uses the one before. Filter ticks live only in the toggles until CloseProcess
 * stores them, while a tap on a sort chip saves and closes at once. The temporary variant runs the
 * same code on another entry, chosen by IsTemporary.
 */
#include "outgame/music/music_character_filter_popups.h"

#include "base/seq.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_logic.h"
#include "data/master/character_repositories.h"
#include "engine/ui/controls.h"
#include "screen/card/card_parts.h"
#include "screen/ui_sound.h"

namespace Lumo::Music {

LocalSaveData<MusicSortOption>& SortFilterPopupController::Entry() const {
  PlayerMng& manager = *PlayerMng::Instance();
  return IsTemporary() ? manager.TempMusicSortOptionLsd : manager.MusicSortOptionLsd;
}

void SortFilterPopupController::Init() {
  isSound = true;
  // Option() dereferences lsd, so this must come before any use of the options.
  lsd = &Entry();
  Option().SetSaveKeyName(MusicSortOption::GetSaveKeyName());
  CreateCharacterIcons();
  SetToggles();
}

void TempSortFilterPopupController::Init(int characterMstId) {
  isSound = true;
  lsd = &Entry();
  Option().SetSaveKeyName(MusicSortOption::GetTempSaveKeyName());
  CreateCharacterIcons();
  // Runs after the icons exist, because it walks them to switch on the one character and switch
  // off the others. An id without an icon keeps its stored value.
  for (const auto& [id, icon] : characFilters) Option().SetCharIsOn(id, id == characterMstId);
  SetToggles();
}

// A later row of one character replaces the icon of the earlier.
void SortFilterPopupController::CreateCharacterIcons() {
  // Both the objects and the map are emptied, so a second Init does not add a second set of icons
  // or keep references to destroyed ones.
  gridCharIcon->DestroyChildren();
  characFilters.clear();
  const std::vector<int> hidden = CardLogic::GetHiddenCharacter();
  for (const auto& character : CharacterMstModelRepository::Instance()->allRecordList()) {
    if (seq::Contains(hidden, character->characterMstId)) continue;
    characFilters[character->characterMstId] =
        CharacterIconGenerator::GenerateCharacter(objCharacter, gridCharIcon, {character->characterMstId})
            ->GetComponent<CharacterIconBaseView>();
  }
}

void SortFilterPopupController::SetToggles() {
  // Setting toggles from code would sound like a tap. This flag silences ChangeToggle, while the
  // character icons have a sound switch of their own.
  isSound = false;
  // A list with everything on means no filter, so its ticks are not copied to the icons.
  // CloseProcess stores that same state when nothing is ticked.
  if (!MusicSortOption::IsOnAllList(Option().filterCharList)) {
    for (const auto& [key, on] : Option().filterCharList) {
      // The keys are ids stored as text. An id whose character has no icon, for example a hidden
      // one, is skipped.
      const Ref<CharacterIconBaseView>* icon = characFilters.Find(std::stoi(key));
      if (!icon) continue;
      (*icon)->SetSound(false);
      (*icon)->GetToggle()->SetOn(on);
      (*icon)->SetSound(true);
    }
  }
  if (!MusicSortOption::IsOnAllList(Option().filterAttributeList)) {
    for (int i = 0; i < seq::Size(attributeFilters); ++i) {
      if (IsTemporary()) Option().SetAttributeIsOn(i, false);
      attributeFilters[i]->SetOn(!IsTemporary() && Option().GetAttributeIsOn(i));
    }
  }
  // The temporary variant does not offer the Lv.MAX filter, so the box is cleared and hidden.
  if (IsTemporary()) {
    toggleNotLvMax->SetOn(false);
    toggleNotLvMax->Object()->SetActive(false);
  } else {
    toggleNotLvMax->SetOn(Option().musicNotLvMax);
  }
  isSound = true;
}

void SortFilterPopupController::UpdateUI() {
  const int type = Option().sortType;
  // The stored type is used as an index, so a value outside the chips selects none.
  if (type >= 0 && type < seq::Size(objSort)) objSort[type]->GetComponent<UiToggle>()->SetOn(true);
  toggleSort->SetOn(true);
}

void SortFilterPopupController::OnClickSort(const Ref<SceneObject>& button) {
  UiSound::PlayConfirm();
  // The sound plays for each tap, but a chip that is off after the tap saves nothing.
  if (!button->GetComponent<UiToggle>()->IsOn()) return;
  const int index = seq::IndexOf(objSort, button);
  if (index >= 0) SortButtonSave(index);
}

void SortFilterPopupController::SortButtonSave(int index) {
  // Picks the entry again, so saving the order does not depend on an earlier Init. Ticks changed
  // on the filter page are not stored by this path.
  lsd = &Entry();
  Option().SetSaveKeyName(IsTemporary() ? MusicSortOption::GetTempSaveKeyName() : MusicSortOption::GetSaveKeyName());
  Option().sortType = index;
  lsd->Save(true);
  if (CloseSortWindow) CloseSortWindow();
}

// Clears the toggles only. The stored options stay as they were until CloseProcess runs.
void SortFilterPopupController::ResetFilter() {
  isSound = false;
  for (const auto& [id, icon] : characFilters) {
    icon->SetSound(false);
    icon->GetToggle()->SetOn(false);
    icon->SetSound(true);
  }
  for (const Ref<UiToggle>& toggle : attributeFilters) toggle->SetOn(false);
  if (!IsTemporary()) toggleNotLvMax->SetOn(false);
  isSound = true;
}

// Nothing ticked stores every key on, which filters nothing.
void SortFilterPopupController::CloseProcess() {
  // Characters and attributes are judged together. With nothing ticked, every shown key is stored
  // on; with a single attribute ticked, that one is stored on and the other attributes and all the
  // shown characters off.
  const bool noneOn = seq::All(characFilters, [](const auto& entry) { return !entry.second->GetToggle()->IsOn(); }) &&
                      seq::All(attributeFilters, [](const Ref<UiToggle>& toggle) { return !toggle->IsOn(); });
  for (const auto& [id, icon] : characFilters) Option().SetCharIsOn(id, noneOn || icon->GetToggle()->IsOn());
  for (int i = 0; i < seq::Size(attributeFilters); ++i)
    Option().SetAttributeIsOn(i, noneOn || attributeFilters[i]->IsOn());
  // The temporary variant leaves this option untouched, as its box is hidden. A missing toggle
  // counts as off.
  if (!IsTemporary()) Option().musicNotLvMax = toggleNotLvMax && toggleNotLvMax->IsOn();
  lsd->Save(true);
  if (CloseSortWindow) CloseSortWindow();
}

void SortFilterPopupController::ChangeToggle(const Ref<UiToggle>& toggle) {
  if (isSound && toggle) toggle->IsOn() ? UiSound::PlayConfirm() : UiSound::PlayCancel();
}

}  // namespace Lumo::Music
