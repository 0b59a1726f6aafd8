// The order and the selection of owned memory records, by the memory sort option with its character filter.
#pragma once

#include "base/shared.h"
#include "data/player/records/music_data_record.h"

namespace Lumo {

struct MusicSortOption;

class MusicSortUtility {
 public:
  static SharedList<MusicDataRecord> SortAndFilter(const SharedList<MusicDataRecord>& records,
                                                   const MusicSortOption& option);

 private:
  static bool isTargetCharacter(const MusicSortOption& option, const MusicDataRecord& record);
  static bool isTargetAttribute(const MusicSortOption& option, const MusicDataRecord& record);
  static bool isTargetLvMax(const MusicSortOption& option, const MusicDataRecord& record);
};

}  // namespace Lumo
