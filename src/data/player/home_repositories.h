// The three one-row tables that the home index fills. Each row is null before the first index.
#pragma once

#include "base/seq.h"
#include "data/player/records/home_records.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class BeginnerBoostRepository : public ModelRepositoryBase<BeginnerBoostRepository, BeginnerBoostRecord> {
 public:
  Shared<BeginnerBoostRecord> GetData() { return seq::FirstOrDefault(allRecordList()); }
};

class ShopPickupRepository : public ModelRepositoryBase<ShopPickupRepository, HomeShopPickupRecord> {
 public:
  Shared<HomeShopPickupRecord> GetData() { return seq::FirstOrDefault(allRecordList()); }
};

class UserContentsRepository : public ModelRepositoryBase<UserContentsRepository, HomeUserContents> {
 public:
  Shared<HomeUserContents> GetData() { return seq::FirstOrDefault(allRecordList()); }
};

}  // namespace Lumo
