// One row of the table of `./check bench`: what was measured, its figure, its goal and where the figure came from.
#pragma once

#include <string>

#include "tools/drive/script.h"

namespace Lumo::Drive {

enum class Goal { AtMost, AtLeast };

// The arguments are "GOAL WHAT...". A missed goal is marked, and never fails a journey.
void PrintRow(Arguments& arguments, double figure, const char* unit, Goal kind = Goal::AtMost,
              const std::string& where = "");

}  // namespace Lumo::Drive
