// The wait that the raid's screens show while a call is out: the small loading sign, and the filter that keeps taps
// off the screen below it, which lifts itself after 5 seconds.
#pragma once

namespace Lumo {

void SetRaidWait(bool isWaiting);

}  // namespace Lumo
