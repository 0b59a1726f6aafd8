// How a battle stands, as the client reports it.
#pragma once

namespace Lumo {

enum class QuestBattleStatus { BeforeStart = 1, DuringBattle, ResultWinning, ResultLosing, RewardComplete, Error };
enum class ArenaBattleStatus { ResultWinning = 3, ResultLosing };

// The code of a finish's refusal that says the battle's outcome is known already: the server has its finish, or holds
// no such battle to finish. A finish that the client keeps is forgotten then; after any other refusal it is sent again.
inline constexpr int kBattleOutcomeKnownCode = 110;

}  // namespace Lumo
