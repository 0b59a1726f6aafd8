/*
 * Drives the difficulty toggles and their lock covers. Show records which difficulties are locked
 * and selects one silently; a later change by the player reaches OnChange together with that lock
 * state.
 */
#include "outgame/quest/parts/quest_difficulty_selector.h"

#include "base/seq.h"
#include "engine/ui/controls.h"
#include "outgame/quest/parts/quest_unlock_animator.h"
#include "outgame/quest/quest_screen.h"

namespace Lumo {

bool QuestDifficultySelector::Show(int questType, Difficulty selected, const Callback<bool(Difficulty)>& isOpen,
                                   Callback<void(Difficulty, bool)> onChange) {
  const bool isShown = !QuestCommonConst::IsSpQuest(questType) && !QuestCommonConst::IsTrainingQuest(questType);
  SetActive(isShown);
  if (!isShown) return false;
  OnChange = std::move(onChange);
  LockStatus.clear();
  for (Difficulty difficulty : QuestCommonConst::GetDifficulties()) {
    // Normal is open without asking isOpen. Entries follow the order of GetDifficulties but are
    // read by IndexOf, so the two orders must agree.
    LockStatus.push_back(difficulty != Difficulty::Normal && !isOpen(difficulty));
    lockCovers.at(IndexOf(difficulty))->SetActive(LockStatus.back());
  }
  ChangeDifficultyWithoutNotify(selected);
  return true;
}

void QuestDifficultySelector::ChangeDifficultyWithoutNotify(Difficulty difficulty) {
  if (difficulty == Difficulty::Undefined) return;
  const Ref<UiToggle> selector = selectors.at(IndexOf(difficulty));
  // A toggle that is already on would report no change, and the raised flag would then swallow the
  // player's next tap.
  if (selector->IsOn()) return;
  isOnceIgnoreNotify = true;
  selector->SetOn(true);
}

void QuestDifficultySelector::OnChangeDifficulty(Difficulty difficulty) {
  // Reads and lowers the flag in one step, so it silences a single notification.
  if (std::exchange(isOnceIgnoreNotify, false)) return;
  QuestScreen::PlaySe("se_menu_tap");
  if (OnChange) OnChange(difficulty, LockStatus.at(IndexOf(difficulty)));
}

Routine QuestDifficultySelector::PlayUnlockAnimation(Difficulty difficulty) {
  // The cover goes on first so that the animation starts from the locked look, and comes off only
  // once it has finished.
  SetLockPrevAnimation(difficulty);
  co_await unlockAnimators.at(IndexOf(difficulty))->StartOpenAnimation();
  lockCovers.at(IndexOf(difficulty))->SetActive(false);
}

}  // namespace Lumo
