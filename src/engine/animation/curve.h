// How a value moves between its ends: named eases, and curves through keyed points.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace Lumo {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuint,
  OutCirc,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  Step,  // holds the first value, then jumps
};

// Maps progress from 0 to 1 onto the share of the way covered.
float Eased(Ease ease, float progress);

class AnimationCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // of the stretch that arrives at this key
  };

  // From 0 to 1 within one unit of time.
  AnimationCurve(Ease ease = Ease::Linear) : keys{{0, 0}, {1, 1, ease}} {}
  // Keys in order of time.
  AnimationCurve(std::initializer_list<Key> keys) : keys(keys) {}
  explicit AnimationCurve(std::vector<Key> keys) : keys(std::move(keys)) {}
  static AnimationCurve Constant(float value) { return AnimationCurve(std::vector<Key>{{0, value}}); }

  // Holds the first and last value outside the keys.
  float Evaluate(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

 private:
  std::vector<Key> keys;
};

}  // namespace Lumo
