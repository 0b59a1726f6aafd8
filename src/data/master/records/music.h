// Records of songs, their levels and skills, and the characters who can equip them.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

struct MusicMstRecord : RecordBase {
  int musicMstId = 0;
  std::string musicName;
  std::string fileName;
  std::string lyrics;
  std::string composition;
  std::string arrangement;
  DateTime releaseDateTime;
  DateTime autoDlTime;
  int battleStartMs = 0;
  int changeMusicStartMs = 0;
  int isCvDisplay = 0;
  DateTime updatedTime;
  std::string howToGet;

  // Worked out on each call and not a column, so it is absent from the LUMO_RECORD list below.
  std::string thumbnailImagePath() const;
};
LUMO_RECORD(MusicMstRecord, RecordBase, musicMstId, musicName, fileName, lyrics, composition, arrangement,
            releaseDateTime, autoDlTime, battleStartMs, changeMusicStartMs, isCvDisplay, updatedTime, howToGet);

// The cost, success rate and value of a song level. There is no musicMstId, so all songs share
// these levels.
struct MusicLevelMstRecord : RecordBase {
  int level = 0;
  int mergePrice = 0;
  int successRate = 0;
  double value = 0;
  DateTime updatedTime;
};
LUMO_RECORD(MusicLevelMstRecord, RecordBase, level, mergePrice, successRate, value, updatedTime);

struct MusicSkillMstRecord : RecordBase {
  // The values follow the order here: Passive is 0 and Active is 1. The skillType column holds
  // these numbers, so a new type goes at the end, or the stored rows change meaning.
  enum class SkillType { Passive, Active };

  int musicSkillMstId = 0;
  int musicMstId = 0;
  // Not the SkillType; that is in skillType further down.
  int type = 0;
  std::string note;
  DateTime updatedTime;
  int skillType = 0;  // a SkillType

  // A plain cast without a range check. A row with 2 gives a value that is neither Passive nor
  // Active, so a switch over the result needs to allow for it.
  SkillType skillTypeEnum() const { return static_cast<SkillType>(skillType); }
};
LUMO_RECORD(MusicSkillMstRecord, RecordBase, musicSkillMstId, musicMstId, type, note, updatedTime, skillType);

// One effect of a song skill for one attribute, joined by musicSkillMstId. The effect is text too.
struct MusicSkillEffectiveMstRecord : RecordBase {
  int musicSkillEffectiveMstId = 0;
  int musicSkillMstId = 0;
  std::string attribute;  // an Attribute number as text
  std::string effect;
  DateTime updatedTime;
};
LUMO_RECORD(MusicSkillEffectiveMstRecord, RecordBase, musicSkillEffectiveMstId, musicSkillMstId, attribute, effect,
            updatedTime);

// The value of active skills at a level. Like the song levels it names no song or skill, so it
// applies to them all.
struct MusicActiveSkillValueMstRecord : RecordBase {
  int musicActiveSkillValueMstId = 0;
  int level = 0;
  double value = 0;
  DateTime updatedTime;
};
LUMO_RECORD(MusicActiveSkillValueMstRecord, RecordBase, musicActiveSkillValueMstId, level, value, updatedTime);

// Links a song and a character who can equip it. Either id may repeat over the rows, and just the
// pair identifies one.
struct MusicCharacterMstRecord : RecordBase {
  int musicMstId = 0;
  int characterMstId = 0;
  int sortNum = 0;
  DateTime updatedTime;
};
LUMO_RECORD(MusicCharacterMstRecord, RecordBase, musicMstId, characterMstId, sortNum, updatedTime);

// A song of the initial download.
struct MusicForceDlMstRecord : RecordBase {
  int musicMstId = 0;
  DateTime updatedTime;
};
LUMO_RECORD(MusicForceDlMstRecord, RecordBase, musicMstId, updatedTime);

}  // namespace Lumo
