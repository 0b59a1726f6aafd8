// The standard expression behind a TextPattern, seen only by the two files that compile it and run it: each of the
// standard library's halves, compiling and matching, takes seconds to compile on its own.
#pragma once

#include <regex>

#include "base/text_pattern.h"

namespace Lumo {

struct TextPattern::Compiled {
  std::regex regex;
};

}  // namespace Lumo
