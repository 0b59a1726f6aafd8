/*
 * Answers lookups over the songs, their levels, their skills and their pairings with characters. A
 * query hands First or Where the column to match, a predicate, or both, and First gives null when
 * no row fits. The pairing table links characters to songs: GetByCharacterMstId walks it and then
 * fetches each song from the music table. Only GetListByActiveTime and GetActiveMusicData look at
 * the release time, so the other song lookups also return songs that are not out yet.
 */
#include "data/master/music_repositories.h"

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

std::string MusicMstRecord::thumbnailImagePath() const { return CommonConst::GetThumbnailMusicImagePath(fileName); }

Shared<MusicMstRecord> MusicMstModelRepository::GetByMstId(int musicMstId) {
  return First(&Record::musicMstId, musicMstId);
}

SharedList<MusicMstRecord> MusicMstModelRepository::GetListByActiveTime() {
  // The time is read once, before the filter runs, so that every row is compared with the same
  // moment.
  const DateTime now = ServerTimeUtility::Now();
  // A song counts as released from the exact second of its release time; there is no end time in
  // this test.
  return Where([&](const Record& row) { return row.releaseDateTime <= now; });
}

Shared<MusicMstRecord> MusicMstModelRepository::GetActiveMusicData(int musicMstId) {
  const DateTime now = ServerTimeUtility::Now();
  // An id that exists but is not released gives null, just like an unknown id.
  return First(&Record::musicMstId, musicMstId, [&](const Record& row) { return row.releaseDateTime <= now; });
}

SharedList<MusicMstRecord> MusicMstModelRepository::GetByCharacterMstId(int characterMstId) {
  SharedList<Record> songs;
  for (const auto& pair : MusicCharacterMstModelRepository::Instance()->GetAllByCharacerMstId(characterMstId)) {
    // The result is pushed without a null test, which keeps the list as long as the list of
    // pairings.
    songs.push_back(GetByMstId(pair->musicMstId));
  }
  return songs;
}

Shared<MusicLevelMstRecord> MusicLevelMstModelRepository::GetByMstLevel(int level) {
  return First(&Record::level, level);
}

Shared<MusicLevelMstRecord> MusicLevelMstModelRepository::GetByMaxLevel() {
  // No levels are compared here: the answer depends on the order of the rows, with 1, 2, 3 giving
  // the row of level 3.
  return seq::LastOrDefault(allRecordList());
}

Shared<MusicSkillMstRecord> MusicSkillMstModelRepository::GetBySkillMstId(int musicSkillMstId) {
  return First(&Record::musicSkillMstId, musicSkillMstId);
}

Shared<MusicSkillMstRecord> MusicSkillMstModelRepository::GetByMusicMstId(int musicMstId) {
  return First(&Record::musicMstId, musicMstId);
}

Shared<MusicSkillMstRecord> MusicSkillMstModelRepository::GetByMusicMstIdAndSkillType(
    int musicMstId, MusicSkillMstRecord::SkillType skillType) {
  // A song may have skills of several types, so the type picks among the rows of the song.
  return First(&Record::musicMstId, musicMstId, [&](const Record& row) { return row.skillTypeEnum() == skillType; });
}

Shared<MusicSkillEffectiveMstRecord> MusicSkillEffectiveMstModelRepository::GetAllByMusicMstId(int musicSkillMstId) {
  // Matches on the skill id, not on a song id, and gives one row, the first that fits.
  return First(&Record::musicSkillMstId, musicSkillMstId);
}

Shared<MusicActiveSkillValueMstRecord> MusicActiveSkillValueMstModelRepository::GetRecord(
    int musicActiveSkillValueMstId, int level) {
  // Id and level pick the row together: for id 7 at level 3, rows of id 7 at other levels are
  // passed over.
  return First(&Record::musicActiveSkillValueMstId, musicActiveSkillValueMstId,
               [&](const Record& row) { return row.level == level; });
}

SharedList<MusicCharacterMstRecord> MusicCharacterMstModelRepository::GetAllByMusicMstId(int musicMstId) {
  return Where(&Record::musicMstId, musicMstId);
}

Shared<MusicCharacterMstRecord> MusicCharacterMstModelRepository::GetByMusicMstId(int musicMstId) {
  return First(&Record::musicMstId, musicMstId);
}

SharedList<MusicCharacterMstRecord> MusicCharacterMstModelRepository::GetAllByCharacerMstId(int characterMstId) {
  return Where(&Record::characterMstId, characterMstId);
}

Shared<MusicCharacterMstRecord> MusicCharacterMstModelRepository::GetDataByMusicIdAndCharacterId(int musicMstId,
                                                                                                 int characterMstId) {
  return First(&Record::musicMstId, musicMstId,
               [&](const Record& row) { return row.characterMstId == characterMstId; });
}

std::vector<int> MusicCharacterMstModelRepository::GetCharacterIds(const std::vector<int>& musicMstIds) {
  // Songs that share a character would repeat its id, so the column is reduced to distinct values:
  // pairings (1, 10), (2, 10), (2, 11) for songs 1 and 2 give 10 and 11.
  return DistinctValues(Where([&](const Record& row) { return seq::Contains(musicMstIds, row.musicMstId); }),
                        &Record::characterMstId);
}

bool MusicForceDlMstModelRepository::IsForceDLTarget(int musicMstId) {
  // Being listed in the table is the whole condition; no other column is looked at.
  return First(&Record::musicMstId, musicMstId) != nullptr;
}

LUMO_MASTER_REPOSITORY(MusicMst);
LUMO_MASTER_REPOSITORY(MusicCharacterMst);
LUMO_MASTER_REPOSITORY(MusicSkillMst);
LUMO_MASTER_REPOSITORY(MusicLevelMst);
LUMO_MASTER_REPOSITORY(MusicSkillEffectiveMst);
LUMO_MASTER_REPOSITORY(MusicForceDlMst);
LUMO_MASTER_REPOSITORY(MusicActiveSkillValueMst);

}  // namespace Lumo
