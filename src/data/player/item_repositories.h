// The player's item stacks and songs.
#pragma once

#include <string>
#include <vector>

#include "data/player/records/item_records.h"
#include "data/player/records/music_data_record.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class ItemDataModelRepository : public ModelRepositoryBase<ItemDataModelRepository, ItemDataRecord> {
 public:
  // The item's first stack, expired or not.
  Shared<ItemDataRecord> GetByItemMstId(int itemMstId);
  // The sum of the stacks that have not expired.
  int GetNumByItemMstId(int itemMstId);
};

class MusicDataModelRepository : public ModelRepositoryBase<MusicDataModelRepository, MusicDataRecord> {
 public:
  Shared<MusicDataRecord> GetById(int musicDataId);
  Shared<MusicDataRecord> GetDataByMusicMstId(int musicMstId);
  std::vector<int> GetMusicMstIds();
};

// Packs are never stored: the store screen passes the list of its response.
class PackDataModelRepository : public ModelRepositoryBase<PackDataModelRepository, PackDataRecord> {
 public:
  Shared<PackDataRecord> GetDataByProductThumb(const SharedList<PackDataRecord>& packDataRecordList,
                                               const std::string& productThumb);
};

}  // namespace Lumo
