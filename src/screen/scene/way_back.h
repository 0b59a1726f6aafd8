// The way back of a screen that the history reaches with none of its own: the footer drops the history, and a battle
// enters its result screens with none.
#pragma once

#include <initializer_list>
#include <string>

namespace Lumo {

// When the active screen `sceneName` has no way back, it goes back along `path` instead: the last scene of it first,
// then the one before, and so on.
void KeepWayBack(const std::string& sceneName, std::initializer_list<const char*> path);

}  // namespace Lumo
