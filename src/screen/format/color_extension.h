// Copies of a colour with another alpha.
#pragma once

#include "base/math.h"

namespace Lumo::ColorExtension {

constexpr Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
constexpr Color GetRGB(Color color) { return color.WithAlpha(1); }

}  // namespace Lumo::ColorExtension
