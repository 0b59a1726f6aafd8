// How a battle stands, as the client reports it.
#pragma once

namespace Lumo {

enum class QuestBattleStatus { BeforeStart = 1, DuringBattle, ResultWinning, ResultLosing, RewardComplete, Error };
enum class ArenaBattleStatus { ResultWinning = 3, ResultLosing };

}  // namespace Lumo
