// The order and the selection of the memory box's list, from the stored sort and filter options.
#pragma once

#include "data/save/flag_map.h"
#include "outgame/music/music_data_entity.h"

namespace Lumo {

struct MusicSortOption;

class MusicSortFilterUtility {
 public:
  // A filter map restricts only when it holds a key on and a key off: empty, all on and all off filter nothing.
  static bool Restricts(const FlagMap& flags);
  // The entities themselves, filtered and then sorted; every sort is stable.
  static SharedList<MusicDataEntity> SortAndFilter(const SharedList<MusicDataEntity>& entities,
                                                   const MusicSortOption& option);
  static SharedList<MusicDataEntity> Filter(const SharedList<MusicDataEntity>& entities, const MusicSortOption& option);
  static SharedList<MusicDataEntity> Sort(SharedList<MusicDataEntity> entities, const MusicSortOption& option);

 private:
  static bool FilterLevelMax(const MusicDataEntity& entity, const MusicSortOption& option);
  static bool FilterUnKnown(const MusicDataEntity& entity, const MusicSortOption& option);
  static bool FilterAttribute(const MusicDataEntity& entity, const MusicSortOption& option);
};

}  // namespace Lumo
