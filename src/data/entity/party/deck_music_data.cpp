/*
 * Fills a slot's song fields from the music tables, either by way of a song the player owns or
 * straight from a master id. Both ways pass through ClearMusic, so the ids and level of an earlier
 * song do not linger.
 */
#include "data/entity/party/deck_music_data.h"

#include "core/debug.h"
#include "data/master/music_repositories.h"
#include "data/player/item_repositories.h"

namespace Lumo {

void DeckMusicData::GenerateMusicData(int musicDataId) {
  const auto owned = MusicDataModelRepository::Instance()->GetById(musicDataId);
  const auto music = owned ? MusicMstModelRepository::Instance()->GetByMstId(owned->musicMstId) : nullptr;
  if (!music) {
    Debug::LogErrorFormat("[DeckMusicData] パーティの記憶が見つかりません musicDataId:{0}", musicDataId);
    ClearMusic();
    return;
  }
  GenerateMusicDataFromMstId(music->musicMstId);
  // The owned id and level go in after the call above, since that call resets both to 0.
  musicId = musicDataId;
  musicLevel = owned->level;
  musicPrefabName = music->lyrics;
}

void DeckMusicData::GenerateMusicDataFromMstId(int mstId) {
  ClearMusic();
  musicMstId = mstId;
  isMusicNull = false;
  if (const auto music = MusicMstModelRepository::Instance()->GetByMstId(mstId)) {
    musicName = music->musicName;
    fileName = music->fileName;
  }
}

void DeckMusicData::GenerateFriendMusicDataFromMstId(int mstId) {
  GenerateMusicDataFromMstId(mstId);
  musicLevel = 1;
}

void DeckMusicData::ClearMusic() {
  musicId = musicMstId = musicLevel = 0;
  musicName.clear();
  fileName.clear();
  isMusicNull = true;
}

}  // namespace Lumo
