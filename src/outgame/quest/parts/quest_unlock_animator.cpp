/*
 * Starts the unlock clip by trigger, then waits until OnStateExit reports its end.
 */
#include "outgame/quest/parts/quest_unlock_animator.h"

#include "core/debug.h"
#include "engine/animation/animator.h"
#include "outgame/quest/quest_screen.h"

namespace Lumo {

Routine QuestUnlockAnimator::StartOpenAnimation() {
  if (isStarted) {
    Debug::LogError("既に再生されています.");
    co_return;
  }
  isStarted = true;
  // An earlier run leaves this true, so it is cleared before the trigger; otherwise the wait would
  // end at once.
  isEnded = false;
  animator->SetEnabled(true);
  animator->ResetTrigger(startTriggerName);
  animator->SetTrigger(startTriggerName);
  QuestScreen::PlaySe("se_menu_scene_release", "menu_common");
  co_await Until([this] { return isEnded; });
  isStarted = false;
  animator->SetEnabled(false);
}

}  // namespace Lumo
