// What the limited arena's handlers share: the running arena and its battle period, the player's season and the
// standing beside it, and the ranking that the season ends in. The index is answered in limited_arena_index.cpp, the
// battles in limited_arena_battle.cpp, the ranking and its reward in limited_arena_ranking.cpp; the parties are saved
// in arena_party.cpp.
#pragma once

#include <string>

#include "api/records/limited_arena_records.h"
#include "base/record.h"
#include "server/frame/player.h"

namespace Lumo::Server::LimitedArena {

enum BattleStatus { kMatching = 0, kInBattle = 1, kEndBattle = 2, kWinByDefault = 3 };

// The player's standing beside the season record: the grade and the champion's symbol.
struct LimitedArenaStanding {
  int limitedArenaMstId = 0;
  std::string grade;
  int limitedArenaSymbolType = 0;
  bool isRewardReceived = false;
};
LUMO_RECORD(LimitedArenaStanding, void, limitedArenaMstId, grade, limitedArenaSymbolType, isRewardReceived);

// Throws a Refusal when no arena is open.
Shared<LimitedArenaMstRecord> RunningArena(Player& player);
bool IsBattlePeriod(Player& player, const LimitedArenaMstRecord& arena);
// Made on first use.
Shared<LimitedArenaUserSeasonDataRecord> Season(Player& player, int arenaId);
Shared<LimitedArenaStanding> Standing(Player& player, int arenaId);
int RankingOf(Player& player, const LimitedArenaUserSeasonDataRecord& season);
Shared<PvpUserData> PvpUserOf(const std::string& grade, int symbol);
void SettleRanking(Player& player, const LimitedArenaMstRecord& arena, LimitedArenaUserSeasonDataRecord& season);
// Closes as lost every battle of the arena that was started and never finished.
void CloseAbandonedBattles(Player& player, int arenaId);
// The same for every arena whose battles are over, which no call of the arena's may reach again once it has closed.
void CloseEndedArenasBattles(Player& player);

}  // namespace Lumo::Server::LimitedArena
