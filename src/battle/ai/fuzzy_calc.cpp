/*
 * Turns an input such as an HP percentage into a chance by following straight lines between the
 * points of a curve, then rolls on it. HPCheck builds its curve around a border, while
 * FuzzyMultiCalc reads one curve for each box and draws among the boxes by those values.
 */
#include "battle/ai/fuzzy_calc.h"

#include "battle/state/random_tool.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {

float primaryFunction(CoordinatePair point_a, CoordinatePair point_b, float value) {
  const float run = point_b.x - point_a.x;
  // From (30, 0.9) to (40, 0.5) the intercept is 2.1 and the slope -0.04, so 35 gives 0.7.
  const float intercept = run > 0 ? (point_a.y * point_b.x - point_a.x * point_b.y) / run : 0;
  const float slope = point_a.x > 0 ? (point_a.y - intercept) / point_a.x : 0;
  return intercept + slope * value;
}

float FuzzyCalc::Chance(float value) const {
  for (size_t right = 1; right < points.size(); ++right) {
    // The right end is excluded, so a value at the last point's x gives 0.
    if (points[right - 1].x <= value && value < points[right].x)
      return primaryFunction(points[right - 1], points[right], value);
  }
  return 0;
}

bool FuzzyCalc::OutPut(float value) const { return RandomTool::JudgeInPercent(Chance(value) * 100); }

bool HPCheck::IsLowHP(float _border, GeneralUnitController& target, bool can_fuzzy) {
  border = _border;
  const float hp = static_cast<float>(target.Hp()) / static_cast<float>(target.MaxHp()) * 100;
  return can_fuzzy ? fuzzy(hp) : border >= hp;
}

FuzzyCalc HPCheck::Curve() const {
  // Border 40 gives a sure yes up to 20 percent HP, even odds at 40 and none from 50. With
  // zero_border 10, the x values ascend only for borders from 20 to 90.
  const float min_pivot = border - zero_border, mid_pivot = border, max_pivot = border + zero_border;
  return {{{{0, 1}, {min_pivot - zero_border, 1}, {min_pivot, 0.9f}, {mid_pivot, 0.5f}, {max_pivot, 0}, {100, 0}}}};
}

std::vector<CoordinatePair> FuzzyMultiCalc::twoPoint(float value, const CoordinateBox& box) {
  const int right = seq::FindIndex(box.CoodPairList, [&](CoordinatePair point) { return point.x >= value; });
  if (right < 0) return {};
  // At or before the first point, both ends are that point.
  return {box.CoodPairList[std::max(right - 1, 0)], box.CoodPairList[right]};
}

bool FuzzyMultiCalc::CalcLine(float value) {
  float remaining = 0;
  for (const auto& box : CBList) {
    const std::vector<CoordinatePair> segment = twoPoint(value, *box);
    if (segment.empty()) continue;
    box->Probabilty = primaryFunction(segment[0], segment[1], value);
    remaining += box->Probabilty;
  }
  for (const auto& box : CBList) {
    if (RandomTool::JudgeInPercentVariousRange(box->Probabilty, 0, remaining)) {
      box->callback();
      return true;
    }
    // Values 0.6, 0.2 and 0.2 are judged against 1, 0.4 and 0.2 in turn.
    remaining -= box->Probabilty;
  }
  return false;
}

}  // namespace Lumo
