/*
 * Creates the shared card views unless an instance of ViewEntity already exists.
 */
#include "battle/core/scene_utilities.h"

#include "screen/view_entity.h"

namespace Lumo {

void SingletonLoader::OnCreate() {
  if (!ViewEntity::HasInstance()) Instantiate(ui::View<ViewEntity>(), Object());
}

}  // namespace Lumo
