/*
 * Picks the unit that speaks for a side, has its voice player say the line and hands back who
 * spoke, so that the caller can follow the speech.
 */
#include "battle/voice/leader_voices.h"

#include "battle/unit/unit_manager.h"
#include "battle/voice/unit_voice_player.h"

namespace Lumo {

UnitRef PlayLeaderStartVoice(const UnitManager& side, QuestWaveData::WaveType waveType) {
  const UnitList living = side.GetUnitList(true);
  if (living.empty()) return nullptr;
  living.front()->voicePlayer->PlayStartVoice(living, static_cast<int>(waveType));
  return living.front();
}

Shared<UnitVoicePlayer> PlayLeaderWinVoice(const UnitManager& side) {
  const UnitList living = side.GetUnitList(true);
  // With nobody alive, the win line falls to the unit in the first slot, provided it is still
  // active.
  const UnitRef speaker = living.empty() ? side.GetUnit(0, true) : living.front();
  if (!speaker) return nullptr;
  speaker->voicePlayer->PlayWinVoice(living);
  return speaker->voicePlayer;
}

Shared<UnitVoicePlayer> PlayLeaderLoseVoice(const UnitManager& side) {
  const UnitRef speaker = side.GetUnit(0, true);
  if (!speaker) return nullptr;
  speaker->voicePlayer->PlayLoseVoice();
  return speaker->voicePlayer;
}

}  // namespace Lumo
