// How a voice of the voice room is unlocked. The room tells the player the condition of each locked voice, and the
// server unlocks a voice only when it holds.
#pragma once

#include "data/master/records/voice.h"

namespace Lumo {

enum class VoiceCondition { Play, Mission, Expert, None };

inline VoiceCondition ConditionOf(const CharacterVoiceMstRecord& row) {
  if (row.conditionType == "play") return VoiceCondition::Play;
  if (row.conditionType == "mission") return VoiceCondition::Mission;
  if (row.conditionType == "expert") return VoiceCondition::Expert;
  return VoiceCondition::None;
}

// What the player has done towards a voice's condition.
struct VoiceProgress {
  bool isMissionReceived = false;  // the reward of the row's mission
  int bondLevel = 0;               // with the row's card serial
};

// Heard anywhere, for "play"; the mission's reward collected; the bond's level reached with the serial.
inline bool IsConditionMet(const CharacterVoiceMstRecord& row, const VoiceProgress& progress) {
  switch (ConditionOf(row)) {
    case VoiceCondition::Play:
      return true;
    case VoiceCondition::Mission:
      return progress.isMissionReceived;
    case VoiceCondition::Expert:
      return progress.bondLevel >= row.expertLevel;
    case VoiceCondition::None:
      return false;
  }
  return false;
}

}  // namespace Lumo
