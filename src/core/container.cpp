/*
 * Looks up bound objects by type and owns the one shared container, built when Instance is first
 * called; Find throws rather than returning an empty pointer.
 */
#include "core/container.h"

namespace Lumo {

const std::shared_ptr<void>& SimpleContainer::Find(const std::type_info& type) const {
  const auto found = instances.find(type);
  if (found == instances.end()) throw std::out_of_range("Nothing is bound under " + TypeName(type));
  return found->second;
}

SimpleContainer& DefaultContainer::Instance() {
  static SimpleContainer container;
  return container;
}

}  // namespace Lumo
