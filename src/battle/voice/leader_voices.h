// The lines that a side's leader says for the whole side: as a wave starts, on a win and on a loss. Each gives the
// speaker, or null on a side without one.
#pragma once

#include "battle/data/stage_data.h"
#include "battle/data/unit_list.h"

namespace Lumo {

class UnitManager;
class UnitVoicePlayer;

UnitRef PlayLeaderStartVoice(const UnitManager& side, QuestWaveData::WaveType waveType);
Shared<UnitVoicePlayer> PlayLeaderWinVoice(const UnitManager& side);
Shared<UnitVoicePlayer> PlayLeaderLoseVoice(const UnitManager& side);

}  // namespace Lumo
