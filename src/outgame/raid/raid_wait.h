// The wait that the raid's screens show while a call is out: the small loading sign, and the filter that keeps taps
// off the screen below it. A screen holds one and hands it to the parts and views that make calls.
#pragma once

namespace Lumo {

class RaidWait {
 public:
  void Set(bool isWaiting) const;
};

}  // namespace Lumo
