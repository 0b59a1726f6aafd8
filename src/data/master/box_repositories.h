// Queries over the box tables.
#pragma once

#include "data/master/records/box.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// A lookup yields the first row with the id, or null.
class BoxMstModelRepository : public ModelRepositoryBase<BoxMstModelRepository, BoxMstRecord> {
 public:
  Shared<BoxMstRecord> GetByBoxMstId(int boxMstId);
};

// Several items can share a box id, hence a list here.
class BoxItemMstModelRepository : public ModelRepositoryBase<BoxItemMstModelRepository, BoxItemMstRecord> {
 public:
  SharedList<BoxItemMstRecord> GetByBoxMstId(int boxMstId);
};

}  // namespace Lumo
