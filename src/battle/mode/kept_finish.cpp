/*
 * Only the first error counts; an empty list settles nothing.
 */
#include "battle/mode/kept_finish.h"

namespace Lumo {

bool SettlesFinish(const Errors& refusal) {
  return !refusal.empty() && refusal.front() && refusal.front()->code == kBattleOutcomeKnownCode;
}

}  // namespace Lumo
