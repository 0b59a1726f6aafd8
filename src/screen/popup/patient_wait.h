// A wait on the server that may last as long as its call's bound, such as the master data's manifest at the title or
// on the way back from the background. Past a player's patience the game says that it waits, and offers to begin again
// from the title or to wait on; it asks again later while the wait goes on, and the question goes once the wait ends.
#pragma once

#include "base/callback.h"
#include "engine/routine/routine.h"

namespace Lumo {

// Ends once `isOver` holds. The spinner, which the caller shows, steps aside while the question is up. A network
// error's dialog is a way on of its own: no question is asked while one is shown, and the patience starts again after.
Routine AwaitPatiently(Callback<bool()> isOver);

}  // namespace Lumo
