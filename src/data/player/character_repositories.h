// Unlocked voices and dresses, and the featured character's stage on each screen.
#pragma once

#include "data/player/records/character_records.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class UserVoiceDataModelRepository : public ModelRepositoryBase<UserVoiceDataModelRepository, UserVoiceDataRecord> {
 public:
  // Null means locked.
  Shared<UserVoiceDataRecord> GetUserVoiceDataById(int voiceMstId) {
    // The id is the master voice's, so a voice row from the master data can be checked directly.
    return First(&UserVoiceDataRecord::voiceMstId, voiceMstId);
  }
};

// Keyed by the master dress id, so a dress is looked up without knowing any id of the player's
// own.
class CharacterDressDataModelRepository
    : public ModelRepositoryBase<CharacterDressDataModelRepository, CharacterDressDataRecord> {
 public:
  // Null when the player has no row for the dress.
  Shared<CharacterDressDataRecord> GetMstById(int characterDressMstId) {
    return First(&CharacterDressDataRecord::characterDressMstId, characterDressMstId);
  }
};

class VoiceRoomCharacterDataModelRepository
    : public ModelRepositoryBase<VoiceRoomCharacterDataModelRepository, VoiceRoomCharacterDataRecord> {
 public:
  // Returns the player's row for a room, not the master row that the like-named master query
  // gives.
  Shared<VoiceRoomCharacterDataRecord> GetMstById(int voiceRoomCharacterMstId) {
    return First(&VoiceRoomCharacterDataRecord::voiceRoomCharacterMstId, voiceRoomCharacterMstId);
  }
};

class ShowCharaDataModelRepository : public ModelRepositoryBase<ShowCharaDataModelRepository, ShowCharaDataRecord> {
 public:
  // Null when nothing is stored for the screen, so the caller needs a default.
  Shared<ShowCharaDataRecord> GetBySceneCodeId(int sceneCodeId) {
    return First(&ShowCharaDataRecord::sceneCodeId, sceneCodeId);
  }
};

}  // namespace Lumo
