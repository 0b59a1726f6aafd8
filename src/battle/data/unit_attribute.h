// The element of a unit, which decides how well its hits land on another's.
#pragma once

namespace Lumo {

enum class UnitAttribute { None, Fire, Water, Wind, Soil, Light, Dark, Warrior, DodUvEdadu, DuvUvIvada, ZuvUvOvoro };

}  // namespace Lumo
