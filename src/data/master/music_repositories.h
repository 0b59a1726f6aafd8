// Queries over the music tables.
#pragma once

#include "data/master/records/music.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// Reads the song table. A song that is not yet released is hidden only by the two queries named
// for active songs.
class MusicMstModelRepository : public ModelRepositoryBase<MusicMstModelRepository, MusicMstRecord> {
 public:
  // Null for an unknown id; the release time plays no part.
  Shared<MusicMstRecord> GetByMstId(int musicMstId);
  SharedList<MusicMstRecord> GetListByActiveTime();
  // Use this in place of GetByMstId when a song must already be released.
  Shared<MusicMstRecord> GetActiveMusicData(int musicMstId);
  // One entry per pairing of the character; a pairing whose song has no row gives a null entry.
  SharedList<MusicMstRecord> GetByCharacterMstId(int characterMstId);
};

class MusicLevelMstModelRepository : public ModelRepositoryBase<MusicLevelMstModelRepository, MusicLevelMstRecord> {
 public:
  // The level must match exactly; a level beyond the table gives null, not the highest row.
  Shared<MusicLevelMstRecord> GetByMstLevel(int level);
  // The last row: the table ascends.
  Shared<MusicLevelMstRecord> GetByMaxLevel();
};

class MusicSkillMstModelRepository : public ModelRepositoryBase<MusicSkillMstModelRepository, MusicSkillMstRecord> {
 public:
  Shared<MusicSkillMstRecord> GetBySkillMstId(int musicSkillMstId);
  // Gives a single skill even if the song has several; name the skill type in
  // GetByMusicMstIdAndSkillType to choose one.
  Shared<MusicSkillMstRecord> GetByMusicMstId(int musicMstId);
  Shared<MusicSkillMstRecord> GetByMusicMstIdAndSkillType(int musicMstId, MusicSkillMstRecord::SkillType skillType);
};

class MusicSkillEffectiveMstModelRepository
    : public ModelRepositoryBase<MusicSkillEffectiveMstModelRepository, MusicSkillEffectiveMstRecord> {
 public:
  // The argument is a music skill id, as found in a MusicSkillMstRecord.
  Shared<MusicSkillEffectiveMstRecord> GetAllByMusicMstId(int musicSkillMstId);
};

class MusicActiveSkillValueMstModelRepository
    : public ModelRepositoryBase<MusicActiveSkillValueMstModelRepository, MusicActiveSkillValueMstRecord> {
 public:
  // The id is that of the active skill's effect row.
  Shared<MusicActiveSkillValueMstRecord> GetRecord(int musicActiveSkillValueMstId, int level);
};

class MusicCharacterMstModelRepository
    : public ModelRepositoryBase<MusicCharacterMstModelRepository, MusicCharacterMstRecord> {
 public:
  SharedList<MusicCharacterMstRecord> GetAllByMusicMstId(int musicMstId);
  // Gives one pairing only; a song with several characters needs GetAllByMusicMstId.
  Shared<MusicCharacterMstRecord> GetByMusicMstId(int musicMstId);
  SharedList<MusicCharacterMstRecord> GetAllByCharacerMstId(int characterMstId);
  // Null means that the song and the character are not paired.
  Shared<MusicCharacterMstRecord> GetDataByMusicIdAndCharacterId(int musicMstId, int characterMstId);
  // An empty list of songs gives an empty list of characters.
  std::vector<int> GetCharacterIds(const std::vector<int>& musicMstIds);
};

class MusicForceDlMstModelRepository
    : public ModelRepositoryBase<MusicForceDlMstModelRepository, MusicForceDlMstRecord> {
 public:
  bool IsForceDLTarget(int musicMstId);
};

}  // namespace Lumo
