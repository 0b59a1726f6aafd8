// The song that is set on a party slot.
#pragma once

#include <string>

namespace Lumo {

struct DeckMusicData {
  // From an owned song. A missing song or master row is logged and leaves the slot without music.
  void GenerateMusicData(int musicDataId);
  // From a master id, at level 0; a friend's song is at level 1.
  void GenerateMusicDataFromMstId(int mstId);
  void GenerateFriendMusicDataFromMstId(int mstId);
  void ClearMusic();

  int GetMusicDataId() const { return musicId; }
  bool IsMusicNull() const { return isMusicNull; }
  int GetMusicMstId() const { return musicMstId; }
  int GetMusicLevel() const { return musicLevel; }
  const std::string& GetMusicName() const { return musicName; }
  const std::string& GetFileName() const { return fileName; }
  const std::string& GetMusicPrefabName() const { return musicPrefabName; }

  int musicId = 0;  // the owned song; 0 when set from a master id
  int musicMstId = 0;
  int musicLevel = 0;
  std::string musicName;
  std::string fileName;
  std::string musicPrefabName;
  bool isMusicNull = true;
};

}  // namespace Lumo
