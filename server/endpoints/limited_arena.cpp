// The limited arena, on the server's clock: the running arena, the player's season and standing in it, and the ranking
// that the season ends in. The index is answered in limited_arena_index.cpp, the battles in limited_arena_battle.cpp,
// the ranking and its reward in limited_arena_ranking.cpp, and the parties are saved in arena_party.cpp.
#include "server/endpoints/limited_arena.h"

#include "api/records/limited_arena_records.h"
#include "server/endpoints/arena_rivals.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server::LimitedArena {

LUMO_RECORD_TYPE(LimitedArenaStanding);

namespace {

constexpr int kLeagueS1 = 2;
constexpr char kDefaultGrade[] = "A3";

}  // namespace

Shared<LimitedArenaMstRecord> RunningArena(Player& player) {
  const auto arena = seq::Find(player.Master<LimitedArenaMstRecord>(), [&](const auto& row) {
    return row->valid > 0 && row->startTime <= player.Now() && player.Now() <= row->closeTime;
  });
  if (!arena) throw Refusal("リミテッドアリーナは現在開催されていません。");
  return arena;
}

bool IsBattlePeriod(Player& player, const LimitedArenaMstRecord& arena) {
  return player.Now() <= arena.closeBattleTime;
}

// Everyone takes part unless told otherwise; a player who does not has the user id 0.
Shared<LimitedArenaUserSeasonDataRecord> Season(Player& player, int arenaId) {
  const auto season = FindOrAdd(player, &LimitedArenaUserSeasonDataRecord::limitedArenaMstId, arenaId);
  if (season->leagueType == 0) {
    season->leagueType = kLeagueS1;
    season->userId = static_cast<int>(player.Id());
  }
  return season;
}

Shared<LimitedArenaStanding> Standing(Player& player, int arenaId) {
  const auto standing = FindOrAdd(player, &LimitedArenaStanding::limitedArenaMstId, arenaId);
  if (standing->grade.empty()) standing->grade = kDefaultGrade;
  return standing;
}

int RankingOf(Player& player, const LimitedArenaUserSeasonDataRecord& season) {
  const auto league = seq::Where(player.Master<LimitedArenaRivalRecord>(),
                                 [&](const auto& rival) { return rival->leagueType == season.leagueType; });
  return PlaceAmong(league, [](const auto& rival) { return rival->accumulationPoint; }, season.accumulationPoint);
}

Shared<PvpUserData> PvpUserOf(const std::string& grade, int symbol) {
  return MakeShared<PvpUserData>(PvpUserData{.limitedArenaSymbolType = symbol, .grade = grade});
}

// Once the battles are over the ranking is final, and a place within the league's bands has a reward.
void SettleRanking(Player& player, const LimitedArenaMstRecord& arena, LimitedArenaUserSeasonDataRecord& season) {
  if (IsBattlePeriod(player, arena) || season.userId == 0) return;
  if (season.afterRanking == 0) season.afterRanking = RankingOf(player, season);
  const auto band = seq::Find(player.Master<LimitedArenaRankingMstRecord>(), [&](const auto& row) {
    return row->leagueType == season.leagueType && row->ranking >= season.afterRanking;
  });
  const bool isReceived = Standing(player, arena.limitedArenaMstId)->isRewardReceived;
  season.limitedArenaRankingMstId = band && !isReceived ? band->limitedArenaRankingMstId : 0;
}

}  // namespace Lumo::Server::LimitedArena
