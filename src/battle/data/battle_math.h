// Some heals are worked out in decimals, so that 30 % of 1350 is 405. The float product is a hair above that and would
// round up to 406.
#pragma once

namespace Lumo {

// The value rounded to the seven significant digits that a float really holds.
double ToDecimal(float value);
// The ceiling of a sum or product of such decimals, ignoring the error of holding them in a double.
int CeilDecimal(double value);

}  // namespace Lumo
