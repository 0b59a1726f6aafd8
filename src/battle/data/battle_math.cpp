/*
 * Rounds a value to significant decimal digits by writing it as text and reading it back.
 */
#include "battle/data/battle_math.h"

#include <charconv>
#include <iterator>

#include "base/math.h"

namespace Lumo {
namespace {

double RoundToDigits(double value, int digits) {
  char text[32];
  // Scientific precision counts the digits after the point, hence one less than asked for.
  const auto written =
      std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific, digits - 1);
  std::from_chars(text, written.ptr, value);
  return value;
}

}  // namespace

double ToDecimal(float value) { return RoundToDigits(value, 7); }

int CeilDecimal(double value) { return CeilToInt(RoundToDigits(value, 14)); }

}  // namespace Lumo
