/*
 * Turns saved positions into toggles and back for three filter groups, of which one is visible at
 * a time. Init loads all three groups and saving writes all three, so the hidden ones keep their
 * choice. Init has to come before saving, or the toggles would not reflect what was stored.
 */
#include "outgame/quest/stage/quest_scene_popup_filter.h"

#include "core/save/player_mng.h"
#include "data/entity/card/card_logic.h"
#include "data/master/character_repositories.h"
#include "engine/ui/controls.h"
#include "screen/card/card_parts.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

using Toggles = std::vector<Ref<UiToggle>>;

// Saved positions count from 1.
void ShowSaved(const Toggles& toggles, const std::vector<int>& positions) {
  // Positions 1 and 3 on four toggles give on, off, on, off. An empty list turns every toggle off,
  // which the reset button uses.
  for (int index = 0; index < seq::Size(toggles); ++index) toggles[index]->SetOn(seq::Contains(positions, index + 1));
}

std::vector<int> PositionsOn(const Toggles& toggles) {
  std::vector<int> positions;
  for (int index = 0; index < seq::Size(toggles); ++index) {
    if (toggles[index]->IsOn()) positions.push_back(index + 1);
  }
  return positions;
}

}  // namespace

void QuestScenePopupFilter::Init(int type) {
  shownGroup = type;
  for (int group = 0; group < seq::Size(objFilterGroup); ++group) objFilterGroup[group]->SetActive(group == type);
  // Must come before ShowSaved, as it replaces the toggles in kiwamiFilters that the saved choice
  // is applied to.
  createCharIcon();
  const auto& saved = PlayerMng::Instance()->QuestSideOptionLsd.Value;
  ShowSaved(exFilters, saved->filterTypeByEx);
  ShowSaved(supportFilters, saved->filterTypeByRarity);
  ShowSaved(kiwamiFilters, saved->filterTypeByChar);
}

void QuestScenePopupFilter::OpenFor(int questMstId) {
  // The place in the array is the group number: 201 gives 0, 202 gives 1 and 203 gives 2. Any
  // other chapter gives a negative number and opens nothing.
  const int group = seq::IndexOf(std::array{201, 202, 203}, questMstId);
  if (group < 0) return;
  Init(group);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, Object());
}

void QuestScenePopupFilter::createCharIcon() {
  gridCharIcon->DestroyChildren();
  // Emptied together with the grid, so that no toggle of a destroyed icon is left in the list.
  kiwamiFilters.clear();
  const std::vector<int> hidden = CardLogic::GetHiddenCharacter();
  for (const auto& character : CharacterMstModelRepository::Instance()->allRecordList()) {
    // Hidden characters take up no position. If the second record is hidden, the third one gets
    // position 2, so a saved number is a place among the icons and not a character id.
    if (seq::Contains(hidden, character->characterMstId)) continue;
    const auto icon = CharacterIconGenerator::GenerateCharacter(ui::View<CharacterIconBaseView>(), gridCharIcon,
                                                                {character->characterMstId});
    kiwamiFilters.push_back(icon->GetComponent<CharacterIconBaseView>()->GetToggle());
  }
}

// Clears only the group on show, and only its toggles. The saved choice changes when the save
// button is pressed.
void QuestScenePopupFilter::OnClickResetButton() {
  ShowSaved(*std::array{&exFilters, &supportFilters, &kiwamiFilters}.at(shownGroup), {});
}

void QuestScenePopupFilter::OnClickSaveButton() {
  auto& lsd = PlayerMng::Instance()->QuestSideOptionLsd;
  lsd.Value->filterTypeByEx = PositionsOn(exFilters);
  lsd.Value->filterTypeByRarity = PositionsOn(supportFilters);
  lsd.Value->filterTypeByChar = PositionsOn(kiwamiFilters);
  lsd.Save();
  // Called last, so that a listener reading the options finds the new choice already stored.
  onSaved();
}

}  // namespace Lumo
