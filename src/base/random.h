// A seedable generator that gives the same numbers on every machine. The game draws from Random::Host().
#pragma once

#include <cstdint>

namespace Lumo {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : state(seed) {}

  // The main thread's generator. The host seeds it.
  static Random& Host();

  uint64_t Next();
  // From min up to but not including max; min when the range is empty.
  int Range(int min, int max);
  // From min to max, both included.
  float Range(float min, float max);
  // From 0 up to but not including 1.
  double NextDouble();

 private:
  uint64_t state;
};

}  // namespace Lumo
