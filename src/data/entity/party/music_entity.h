// One song with its skill, as the battle-detail and music-effect views show it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/master/records/music.h"
#include "data/player/records/music_data_record.h"

namespace Lumo {

class MusicEntity {
 public:
  // An owned song: `act`, or else the one with that id.
  explicit MusicEntity(const Shared<MusicDataRecord>& act = nullptr, int ownedMusicDataId = 0);
  // A song that the player does not own. The maps go by song id and by skill id.
  MusicEntity(const Shared<MusicMstRecord>& act, const std::map<int, Shared<MusicSkillMstRecord>>& musicSkillMstList,
              const std::map<int, Shared<MusicSkillEffectiveMstRecord>>& musicSkillEffectiveMstList,
              const std::vector<int>& characterList);

  int musicDataId = 0;
  int musicMstId = 0;
  std::string musicName;
  int musicLevel = 0;
  std::string musicNote;
  int musicType = 0;
  std::vector<int> musicChar;  // the characters that the song belongs to
  std::string attribute;
  int musicSkill = 0;
  double musicValue = 0;
  std::string musicEffect;

 private:
  void TakeSkill(const Shared<MusicSkillMstRecord>& skill);
  void TakeEffect(const Shared<MusicSkillEffectiveMstRecord>& effect);
};

}  // namespace Lumo
