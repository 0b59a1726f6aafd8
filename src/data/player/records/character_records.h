// Unlocked voices and dresses, and which character each screen features.
#pragma once

#include "base/record.h"

namespace Lumo {

struct UserVoiceDataRecord : RecordBase {
  int userId = 0;
  int voiceMstId = 0;
  DateTime createdTime;
};
LUMO_RECORD(UserVoiceDataRecord, RecordBase, userId, voiceMstId, createdTime);

struct CharacterDressDataRecord : RecordBase {
  int characterDressDataId = 0;
  int userId = 0;
  int characterDressMstId = 0;
  DateTime createdTime;
};
LUMO_RECORD(CharacterDressDataRecord, RecordBase, characterDressDataId, userId, characterDressMstId, createdTime);

struct VoiceRoomCharacterDataRecord : RecordBase {
  int voiceRoomCharacterDataId = 0;
  int userId = 0;
  int voiceRoomCharacterMstId = 0;
  int wearCharacterDressMstId = 0;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(VoiceRoomCharacterDataRecord, RecordBase, voiceRoomCharacterDataId, userId, voiceRoomCharacterMstId,
            wearCharacterDressMstId, createdTime, updatedTime);

// The stage that a screen area's featured character has reached.
struct ShowCharaDataRecord : RecordBase {
  int sceneCodeId = 0;
  int progress = 0;
};
LUMO_RECORD(ShowCharaDataRecord, RecordBase, sceneCodeId, progress);

}  // namespace Lumo
