// Every chance that the battle rules take: percent rolls, picks and shuffles, all from the host's generator.
#pragma once

#include <utility>
#include <vector>

#include "base/random.h"

namespace Lumo {

class RandomTool {
 public:
  // A chance of 0 or less, or of 100 or more, draws no number.
  static bool JudgeInPercent(float percent) { return JudgeInPercentVariousRange(percent, 0, 100); }
  static bool JudgeInPercentVariousRange(float percent, float min, float max) {
    return percent > min && (percent >= max || Random::Host().Range(min, max) <= percent);
  }

  // The default value for an empty list.
  template <class T>
  static T PickupAtRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : list[RandomIndex(list)];
  }

  // Each place is swapped with one drawn from the whole list. That is slightly biased, and part of the game's odds.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (T& element : list) std::swap(element, list[RandomIndex(list)]);
  }

 private:
  template <class T>
  static int RandomIndex(const std::vector<T>& list) {
    return Random::Host().Range(0, static_cast<int>(list.size()));
  }
};

}  // namespace Lumo
