// Records of which character a screen shows, and how that changes as quests are cleared.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

// A step of a scene code; the first clear of `questSceneMstId` ends it.
struct ShowCharaChangeMstRecord : RecordBase {
  int sceneCodeId = 0;
  int progress = 0;
  int questSceneMstId = 0;
  int type = 0;
  int showCode = 0;
  DateTime updatedTime;
};
LUMO_RECORD(ShowCharaChangeMstRecord, RecordBase, sceneCodeId, progress, questSceneMstId, type, showCode, updatedTime);

// One of the variants of a display code.
struct ShowCharaDetailMstRecord : RecordBase {
  int showCharaDetailMstId = 0;
  int showCode = 0;
  std::string background;
  std::string character;
  std::string presetName;
  int voiceMstId = 0;
  std::string talk;
  DateTime updatedTime;
};
LUMO_RECORD(ShowCharaDetailMstRecord, RecordBase, showCharaDetailMstId, showCode, background, character, presetName,
            voiceMstId, talk, updatedTime);

}  // namespace Lumo
