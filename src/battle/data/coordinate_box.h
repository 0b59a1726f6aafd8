// One outcome of a fuzzy choice of the enemy AI: its weight as a curve over an input from 0 to 100.
#pragma once

#include <vector>

#include "base/callback.h"
#include "base/seq.h"

namespace Lumo {

struct CoordinatePair {
  float x = 0;
  float y = 0;
  bool operator==(const CoordinatePair&) const = default;
};

struct CoordinateBox {
  // Sorts the points, of which there must be at least one, and extends the curve level to both ends.
  void ListInit(const std::vector<CoordinatePair>& list) {
    CoodPairList = seq::SortedBy(list, [](CoordinatePair point) { return point.x; });
    if (CoodPairList.at(0).x != 0) CoodPairList.insert(CoodPairList.begin(), {0, CoodPairList.front().y});
    if (CoodPairList.back().x < 100) CoodPairList.push_back({100, CoodPairList.back().y});
  }
  void CallBackEnd() { IsCallbackEnded = true; }

  Callback<> callback;  // what to do when this outcome is chosen
  bool IsCallbackEnded = false;
  std::vector<CoordinatePair> CoodPairList;
  float Probabilty = 0;  // its weight for the latest input
};

}  // namespace Lumo
