// The start of a limited-arena battle, which the event screen's sortie and the result screen's next battle share: the
// request, the battle's parameters with the day's rules, the change to the battle scene, and the way back to the
// limited arena's screen when the server refuses.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Lumo {

class BaseController;
struct LimitedArenaTransitionData;

namespace LimitedArenaBattleStart {

// The limited arena's screen for the arena open now.
Shared<LimitedArenaTransitionData> TopEntry();
// Sends the start and, once it is granted, plays the screen's close animation and loads the battle.
void Start(const Ref<BaseController>& screen, int64_t limitedArenaBattleDataId);

}  // namespace LimitedArenaBattleStart

}  // namespace Lumo
