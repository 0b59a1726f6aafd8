// Steps the frame loop from a test, waiting for transfers and worker jobs before each frame.
#pragma once

#include "engine/scene/host.h"

namespace Lumo {

inline void RunFrames(int count = 1) {
  for (; count > 0; --count) {
    Host::WaitUntilIdle(30);
    Host::RunFrame();
  }
}

inline void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Host::kFrameSeconds)); }

// Tells whether `holds` came true within that much game time.
template <class F>
bool RunUntil(F holds, float seconds = 60) {
  for (const float deadline = Time::Real() + seconds; !holds(); RunFrames()) {
    if (Time::Real() > deadline) return false;
  }
  return true;
}

}  // namespace Lumo
