/*
 * Selects memory entities by level, ownership and attribute, then orders them by the option's sort
 * type. An entity must pass all three filters, and each filter lets everything through when its
 * option is not in force. Results are new lists that share the entities, so the caller's list
 * keeps its order.
 */
#include "outgame/music/music_sort_filter_utility.h"

#include <algorithm>

#include "base/seq.h"
#include "data/master/music_repositories.h"
#include "data/save/sort_options.h"

namespace Lumo {

bool MusicSortFilterUtility::Restricts(const FlagMap& flags) {
  return seq::Any(flags, [](const auto& entry) { return entry.second; }) &&
         seq::Any(flags, [](const auto& entry) { return !entry.second; });
}

SharedList<MusicDataEntity> MusicSortFilterUtility::SortAndFilter(const SharedList<MusicDataEntity>& entities,
                                                                  const MusicSortOption& option) {
  return Sort(Filter(entities, option), option);
}

SharedList<MusicDataEntity> MusicSortFilterUtility::Filter(const SharedList<MusicDataEntity>& entities,
                                                           const MusicSortOption& option) {
  return seq::Where(entities, [&](const Shared<MusicDataEntity>& entity) {
    return FilterLevelMax(*entity, option) && FilterUnKnown(*entity, option) && FilterAttribute(*entity, option);
  });
}

SharedList<MusicDataEntity> MusicSortFilterUtility::Sort(SharedList<MusicDataEntity> entities,
                                                         const MusicSortOption& option) {
  using Entity = Shared<MusicDataEntity>;
  switch (option.sortType) {
    case 0:
      std::ranges::stable_sort(entities, [](const Entity& a, const Entity& b) {
        // The latest time comes first and the lower number breaks ties: times 50, 90, 90 with
        // numbers 1, 8, 3 come out as 3, 8, 1.
        return a->CreatedTime != b->CreatedTime ? a->CreatedTime > b->CreatedTime : a->Number < b->Number;
      });
      break;
    case 1:
      std::ranges::stable_sort(entities, [](const Entity& a, const Entity& b) {
        return a->Level != b->Level ? a->Level > b->Level : a->Number < b->Number;
      });
      break;
    case 2:
      std::ranges::stable_sort(entities, [](const Entity& a, const Entity& b) { return a->Number < b->Number; });
      break;
    // An unknown sort type keeps the incoming order.
    default:
      break;
  }
  return entities;
}

// An empty level table puts no memory at the maximum.
bool MusicSortFilterUtility::FilterLevelMax(const MusicDataEntity& entity, const MusicSortOption& option) {
  if (!option.musicNotLvMax) return true;
  const auto max = MusicLevelMstModelRepository::Instance()->GetByMaxLevel();
  // With a highest level of 10, a memory at 9 stays and one at 10 goes.
  return !max || entity.Level < max->level;
}

bool MusicSortFilterUtility::FilterUnKnown(const MusicDataEntity& entity, const MusicSortOption& option) {
  // An entity without a positive DataId is not owned and stays only while the option shows such
  // memories.
  return option.isShowUnKnown || entity.DataId > 0;
}

bool MusicSortFilterUtility::FilterAttribute(const MusicDataEntity& entity, const MusicSortOption& option) {
  // Without this check a map with all flags off would drop every attribute it has a key for.
  if (!Restricts(option.filterAttributeList)) return true;
  const bool* flag = option.filterAttributeList.Find(entity.PassiveAttribute);
  // An attribute that has no key passes: with A on and B off, A and C stay and B goes.
  return !flag || *flag;
}

}  // namespace Lumo
