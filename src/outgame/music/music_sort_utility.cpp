/*
 * Filters and sorts the records of owned memories, where MusicSortFilterUtility works on entities.
 * Records are matched by memory id against the master tables to find their characters and
 * attribute, and must pass the character, attribute and level checks before sorting. Whether a
 * flag map applies at all is decided by the shared Restricts rule, but here a missing key counts
 * as off.
 */
#include "outgame/music/music_sort_utility.h"

#include <algorithm>

#include "base/seq.h"
#include "core/util/time_util.h"
#include "data/master/music_repositories.h"
#include "data/save/sort_options.h"
#include "outgame/music/music_sort_filter_utility.h"

namespace Lumo {
namespace {

// Find gives null for a key that is not in the map, so a missing flag and a cleared one read the
// same.
bool IsOn(const FlagMap& flags, const std::string& key) {
  const bool* flag = flags.Find(key);
  return flag && *flag;
}

// Through the memory's passive skill, as the memory entity reads it: no skill row or effect row, no attribute.
std::string AttributeOf(int musicMstId) {
  const auto skill = MusicSkillMstModelRepository::Instance()->GetByMusicMstIdAndSkillType(
      musicMstId, MusicSkillMstRecord::SkillType::Passive);
  if (!skill) return "";
  const auto effect = MusicSkillEffectiveMstModelRepository::Instance()->GetAllByMusicMstId(skill->musicSkillMstId);
  return effect ? effect->attribute : "";
}

}  // namespace

SharedList<MusicDataRecord> MusicSortUtility::SortAndFilter(const SharedList<MusicDataRecord>& records,
                                                            const MusicSortOption& option) {
  // Builds a new list of the same shared records, so sorting it leaves the caller's order alone.
  SharedList<MusicDataRecord> kept = seq::Where(records, [&](const Shared<MusicDataRecord>& record) {
    return isTargetCharacter(option, *record) && isTargetAttribute(option, *record) && isTargetLvMax(option, *record);
  });
  using Record = Shared<MusicDataRecord>;
  switch (option.sortType) {
    case 0:
      std::ranges::stable_sort(kept, [](const Record& a, const Record& b) {
        // Newest first. Equal times keep their incoming order, as there is no second key here,
        // unlike in the entity sort.
        return TimeUtil::GetUnixTime(a->createdTime) > TimeUtil::GetUnixTime(b->createdTime);
      });
      break;
    case 1:
      // Levels 3, 5, 3 become 5, 3, 3, with the two 3s in their incoming order.
      std::ranges::stable_sort(kept, [](const Record& a, const Record& b) { return a->level > b->level; });
      break;
    case 2:
      std::ranges::stable_sort(kept, [](const Record& a, const Record& b) { return a->musicMstId < b->musicMstId; });
      break;
    default:
      break;
  }
  return kept;
}

bool MusicSortUtility::isTargetCharacter(const MusicSortOption& option, const MusicDataRecord& record) {
  if (!MusicSortFilterUtility::Restricts(option.filterCharList)) return true;
  // One matching character is enough: a memory of characters 4 and 9 stays when 9 is on, even with
  // 4 off. Keys are the ids as decimal text. A memory without character rows is dropped once the
  // map restricts.
  return seq::Any(MusicCharacterMstModelRepository::Instance()->GetAllByMusicMstId(record.musicMstId),
                  [&](const auto& pair) { return IsOn(option.filterCharList, std::to_string(pair->characterMstId)); });
}

// Unlike the entity filter, an attribute without a key drops the memory.
bool MusicSortUtility::isTargetAttribute(const MusicSortOption& option, const MusicDataRecord& record) {
  if (!MusicSortFilterUtility::Restricts(option.filterAttributeList)) return true;
  return IsOn(option.filterAttributeList, AttributeOf(record.musicMstId));
}

bool MusicSortUtility::isTargetLvMax(const MusicSortOption& option, const MusicDataRecord& record) {
  if (!option.musicNotLvMax) return true;
  const auto max = MusicLevelMstModelRepository::Instance()->GetByMaxLevel();
  // Only the exact highest level is dropped; if the level table yields no row, every record stays.
  return !max || record.level != max->level;
}

}  // namespace Lumo
