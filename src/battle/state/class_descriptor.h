// What a unit state or a skill effect knows about its own class at run time. Master data and the rules name classes
// as values ("cure this class", "immune to that one"), and ask two questions of them: exactly this class (compare the
// addresses), and this class or one below it (IsA).
#pragma once

#include <string_view>

namespace Lumo {

template <class Self>
struct ClassDescriptor {
  std::string_view name;
  std::string_view key;  // the effect-type key that makes the class; empty for an abstract one
  const Self* parent = nullptr;

  // The descriptor of a subclass, which starts out with everything this one says.
  constexpr Self Child(std::string_view childName, std::string_view childKey = {}) const {
    Self child = static_cast<const Self&>(*this);
    child.name = childName;
    child.key = childKey;
    child.parent = static_cast<const Self*>(this);
    return child;
  }

  constexpr bool IsA(const Self& ancestor) const {
    for (const ClassDescriptor* step = this; step != nullptr; step = step->parent) {
      if (step == &ancestor) return true;
    }
    return false;
  }
};

}  // namespace Lumo
