// Records of voice cues and the voice room.
#pragma once

#include <optional>
#include <string>

#include "base/record.h"

namespace Lumo {

struct VoiceMstRecord : RecordBase {
  int voiceMstId = 0;
  std::string characterMaterialId;  // a card's characterGenerationMstId as text
  std::string style;
  std::string detail;  // the situation
  // The period is held as text in four columns. IsInWindow and IsRunning need DateTime fields
  // called startTime and closeTime, so they do not compile for this record.
  std::string startDate;
  std::string closeDate;
  std::string startTimeString;
  std::string closeTimeString;
  std::string cueSheetName;
  std::string cueName;
  std::string voiceTitle;
  DateTime updatedTime;

  // Gives characterMaterialId as a number, for comparison with integer ids. It is const, yet its
  // first call fills the cache below.
  int IntCharacterMaterialId() const;

 private:
  // An empty optional means not parsed yet, which keeps a parsed 0 distinct. Setting
  // characterMaterialId after the first call would leave the old number here.
  mutable std::optional<int> intCharacterMaterialId;  // parsed on first use; not a column
};
// Leaves out intCharacterMaterialId, which is derived from a column and must not be described as
// one.
LUMO_RECORD(VoiceMstRecord, RecordBase, voiceMstId, characterMaterialId, style, detail, startDate, closeDate,
            startTimeString, closeTimeString, cueSheetName, cueName, voiceTitle, updatedTime);

// A voice offered in the voice room.
struct CharacterVoiceMstRecord : RecordBase {
  int voiceMstId = 0;
  int voiceRoomCharacterMstId = 0;
  // ConditionOf matches "play", "mission" and "expert" exactly, case included. Other text, an
  // empty one too, becomes VoiceCondition::None, which is never met.
  std::string conditionType;
  int missionMstId = 0;
  int serial = 0;
  // Read only for "expert", as the lowest bond level that unlocks the voice: with 5 here, level 5
  // passes and level 4 does not.
  int expertLevel = 0;
  std::string expression;
  int valid = 0;
  DateTime updatedTime;
  DateTime startTime;
  DateTime closeTime;
};
LUMO_RECORD(CharacterVoiceMstRecord, RecordBase, voiceMstId, voiceRoomCharacterMstId, conditionType, missionMstId,
            serial, expertLevel, expression, valid, updatedTime, startTime, closeTime);

struct VoiceRoomCharacterMstRecord : RecordBase {
  int voiceRoomCharacterMstId = 0;
  std::string name;
  std::string cv;
  int gender = 0;
  std::string birthday;
  std::string description;
  std::string imageName;
  std::string spineName;
  int chapterMstId = 0;
  int characterDressMstId = 0;
  int sortNum = 0;
  DateTime startTime;
  DateTime closeTime;
  DateTime updatedTime;
};
LUMO_RECORD(VoiceRoomCharacterMstRecord, RecordBase, voiceRoomCharacterMstId, name, cv, gender, birthday, description,
            imageName, spineName, chapterMstId, characterDressMstId, sortNum, startTime, closeTime, updatedTime);

// The id is the only column, so a row says no more than that this image exists.
struct VoiceRoomCharacterImageMstRecord : RecordBase {
  int voiceRoomCharacterImageMstId = 0;
};
LUMO_RECORD(VoiceRoomCharacterImageMstRecord, RecordBase, voiceRoomCharacterImageMstId);

}  // namespace Lumo
