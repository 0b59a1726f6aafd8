/*
 * Draws numbers from one 64-bit state that Next advances; the other draws scale its result.
 */
#include "base/random.h"

namespace Lumo {

Random& Random::Host() {
  static Random generator;
  return generator;
}

// SplitMix64.
uint64_t Random::Next() {
  uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
  // An empty range returns without advancing the state.
  if (max <= min) return min;
  // Widened first, since max - min can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

// The top 24 bits fit a float exactly, and dividing by their maximum makes 1 reachable.
float Random::Range(float min, float max) { return min + (max - min) * (static_cast<float>(Next() >> 40) / 0xFFFFFF); }

double Random::NextDouble() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

}  // namespace Lumo
