#include "data/master/box_repositories.h"

namespace Lumo {

Shared<BoxMstRecord> BoxMstModelRepository::GetByBoxMstId(int boxMstId) { return First(&Record::boxMstId, boxMstId); }

SharedList<BoxItemMstRecord> BoxItemMstModelRepository::GetByBoxMstId(int boxMstId) {
  return Where(&Record::boxMstId, boxMstId);
}

}  // namespace Lumo
