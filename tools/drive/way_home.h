// Leaving a screen for home, as the steps that open screens from home need: by the back key, as a player would, or by
// the scene loader, after a screen that failed.
#pragma once

#include <string>

#include "tools/drive/client.h"

namespace Lumo::Drive {

// No scene change is under way and no spinner shows.
bool IsSettled();

// Presses the back key once, and waits until the scene changes and settles, or for a while. The back key may ask first
// whether to leave; the answer is yes.
void LeaveByBackKey(Client& client);

// Presses the back key until home shows, at most `mostBacks` times; a question whether to leave is answered yes.
// Fails, naming `from`, when home is not reached so.
void BackKeysHome(Client& client, const std::string& from, int mostBacks);

// Home, entered anew with no history, and the errors of the way there forgotten.
void ReturnHome(Client& client);

}  // namespace Lumo::Drive
