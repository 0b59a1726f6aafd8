#include "outgame/quest/parts/quest_difficulty_selector.h"

#include "engine/ui/controls.h"
#include "outgame/quest/parts/quest_unlock_animator.h"
#include "outgame/quest/quest_screen.h"

#include "base/seq.h"

namespace Lumo {

QuestDifficultySelector::ViewData QuestDifficultySelector::ViewData::Of(const Callback<bool(Difficulty)>& isOpen,
                                                                        Callback<void(Difficulty, bool)> onChange) {
  const auto isLocked = [&](Difficulty difficulty) { return difficulty != Difficulty::Normal && !isOpen(difficulty); };
  return {seq::Select(QuestCommonConst::GetDifficulties(), isLocked), std::move(onChange)};
}

void QuestDifficultySelector::Setup(ViewData data) {
  viewData = std::move(data);
  for (size_t index = 0; index < std::min(lockCovers.size(), viewData.LockStatus.size()); ++index)
    lockCovers[index]->SetActive(viewData.LockStatus[index]);
}

void QuestDifficultySelector::ChangeDifficultyWithoutNotify(Difficulty difficulty) {
  if (difficulty == Difficulty::Undefined) return;
  const Ref<UiToggle> selector = selectors.at(IndexOf(difficulty));
  if (selector->IsOn()) return;
  isOnceIgnoreNotify = true;
  selector->SetOn(true);
}

void QuestDifficultySelector::OnChangeDifficulty(Difficulty difficulty) {
  if (std::exchange(isOnceIgnoreNotify, false)) return;
  QuestScreen::PlaySe("se_menu_tap");
  if (viewData.OnChange) viewData.OnChange(difficulty, viewData.LockStatus.at(IndexOf(difficulty)));
}

Routine QuestDifficultySelector::PlayUnlockAnimation(Difficulty difficulty) {
  SetLockPrevAnimation(difficulty);
  co_await unlockAnimators.at(IndexOf(difficulty))->StartOpenAnimation();
  lockCovers.at(IndexOf(difficulty))->SetActive(false);
}

}  // namespace Lumo
