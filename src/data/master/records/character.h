// Records of characters, their dresses and the chapters of the character room.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

struct CharacterMstRecord : RecordBase {
  int characterMstId = 0;
  std::string name;
  std::string fullName;
  std::string cv;
  std::string hitEffect;
  int defaultMusicMstId = 0;
  int useMusicBox = 0;
  int tribe = 0;
  std::string relic;
  // There is a start but no end: nothing in this record can take a character away again once its
  // time has come.
  DateTime startTime;
};
LUMO_RECORD(CharacterMstRecord, RecordBase, characterMstId, name, fullName, cv, hitEffect, defaultMusicMstId,
            useMusicBox, tribe, relic, startTime);

struct CharacterDressMstRecord : RecordBase {
  int characterDressMstId = 0;
  // Named differently from characterMstId in CharacterMstRecord, so do not assume that the two ids
  // agree when joining a dress to its character.
  int voiceRoomCharacterMstId = 0;
  std::string dressName;
  std::string characterImg;
  std::string conditionType;
  // Has a meaning just together with conditionType, which says what kind of thing the id refers
  // to.
  int conditionId = 0;
  DateTime startTime;
  DateTime closeTime;
  DateTime updatedTime;
};
LUMO_RECORD(CharacterDressMstRecord, RecordBase, characterDressMstId, voiceRoomCharacterMstId, dressName, characterImg,
            conditionType, conditionId, startTime, closeTime, updatedTime);

struct CharacterDressExpressionMstRecord : RecordBase {
  int characterDressExpressionMstId = 0;
  int characterDressMstId = 0;
  // Shares its name with the image of the dress itself; this one belongs to a single expression of
  // that dress.
  std::string characterImg;
  DateTime updatedTime;
};
LUMO_RECORD(CharacterDressExpressionMstRecord, RecordBase, characterDressExpressionMstId, characterDressMstId,
            characterImg, updatedTime);

struct CharacterRoomChapterMstRecord : RecordBase {
  // Departs from the usual pattern of naming the key after its record, so code that derives key
  // names from type names would miss it.
  int chapterMstId = 0;
  std::string chapterName;
  std::string bgImageName;
  DateTime updatedTime;
};
LUMO_RECORD(CharacterRoomChapterMstRecord, RecordBase, chapterMstId, chapterName, bgImageName, updatedTime);

}  // namespace Lumo
