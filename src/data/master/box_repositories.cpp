/*
 * Looks up one box by its id, and the list of items that carry that id, by matching a single
 * column.
 */
#include "data/master/box_repositories.h"
#include "data/master/master_repository_of.h"

namespace Lumo {

Shared<BoxMstRecord> BoxMstModelRepository::GetByBoxMstId(int boxMstId) { return First(&Record::boxMstId, boxMstId); }

SharedList<BoxItemMstRecord> BoxItemMstModelRepository::GetByBoxMstId(int boxMstId) {
  return Where(&Record::boxMstId, boxMstId);
}

LUMO_MASTER_REPOSITORY(BoxMst);
LUMO_MASTER_REPOSITORY(BoxItemMst);

}  // namespace Lumo
