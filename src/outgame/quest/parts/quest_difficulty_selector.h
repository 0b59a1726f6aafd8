// The switch between Normal, Hard and Expert. A locked difficulty reports its tap too, but is never selected.
#pragma once

#include <vector>

#include "core/constants/quest_common_const.h"
#include "engine/ui/node.h"

namespace Lumo {

class QuestUnlockAnimator;
class UiToggle;

class QuestDifficultySelector : public Component {
 public:
  using Difficulty = QuestCommonConst::Difficulty;

  ui::Node Layout();
  // Special and training quests have one difficulty: for those it hides itself and gives false.
  bool Show(int questType, Difficulty selected, const Callback<bool(Difficulty)>& isOpen,
            Callback<void(Difficulty, bool isLock)> onChange);
  void ChangeDifficultyWithoutNotify(Difficulty difficulty);
  void SetLockPrevAnimation(Difficulty difficulty) { lockCovers.at(IndexOf(difficulty))->SetActive(true); }
  Routine PlayUnlockAnimation(Difficulty difficulty);

 private:
  static int IndexOf(Difficulty difficulty) { return static_cast<int>(difficulty) - 1; }
  void OnChangeDifficulty(Difficulty difficulty);

  std::vector<Ref<UiToggle>> selectors;
  std::vector<Ref<SceneObject>> lockCovers;
  std::vector<Ref<QuestUnlockAnimator>> unlockAnimators;
  std::vector<bool> LockStatus;
  Callback<void(Difficulty, bool)> OnChange;
  bool isOnceIgnoreNotify = false;
};

}  // namespace Lumo
