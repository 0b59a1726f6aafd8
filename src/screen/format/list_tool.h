// A random element of a list.
#pragma once

#include <vector>

#include "base/random.h"

namespace Lumo::ListTool {

// An empty list gives the default value and draws no number.
template <class T>
T GetRandom(const std::vector<T>& list) {
  return list.empty() ? T{} : list.at(Random::Host().Range(0, static_cast<int>(list.size())));
}

}  // namespace Lumo::ListTool
