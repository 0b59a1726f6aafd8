// Soft thresholds for the AI: a curve gives the chance of a yes for each input, and a roll decides.
#pragma once

#include <array>
#include <vector>

#include "base/shared.h"
#include "battle/data/coordinate_box.h"

namespace Lumo {

class GeneralUnitController;

// The line through two points, except that it is level when the first has no positive x.
float primaryFunction(CoordinatePair point_a, CoordinatePair point_b, float value);

struct FuzzyCalc {
  // From 0 to 1; 0 outside the curve.
  float Chance(float value) const;
  bool OutPut(float value) const;

  std::array<CoordinatePair, 6> points;  // by ascending x
};

struct HPCheck {
  bool IsLowHP(float _border, GeneralUnitController& target, bool can_fuzzy);
  bool fuzzy(float hp) const { return Curve().OutPut(hp); }
  FuzzyCalc Curve() const;

  float border = 0;  // percent
  float zero_border = 10;
};

struct FuzzyMultiCalc {
  // Runs the callback of one box, drawn by the curves' values. False when none was drawn.
  bool CalcLine(float value);
  // The ends of the segment that holds the value, or nothing beyond the curve.
  static std::vector<CoordinatePair> twoPoint(float value, const CoordinateBox& box);

  SharedList<CoordinateBox> CBList;
};

}  // namespace Lumo
