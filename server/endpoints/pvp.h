// What the regular arena's handlers share: the numbered terms on the server's clock, the player's standing in each and
// the place that points earn among the computer players. The standing and the matching are answered in pvp.cpp, the
// battles in pvp_battle.cpp, the ranking and the reward of a finished term in pvp_ranking.cpp; the parties are in
// arena_party.cpp.
#pragma once

#include <string>

#include "api/records/pvp_records.h"
#include "base/record.h"
#include "data/master/records/pvp.h"
#include "server/frame/player.h"
#include "server/tables.h"

namespace Lumo::Server::Pvp {

enum MatchStatus { kMatched = 1, kFought = 2, kWon = 3, kLost = 4, kReplaced = 5 };

// A finished term as the player ended it.
struct PvpTermStanding {
  int pvpDataId = 0;
  std::string rank;
  int point = 0;
  int ranking = 0;
  int win = 0;
  int lose = 0;
  bool isRewardReceived = false;
};
LUMO_RECORD(PvpTermStanding, void, pvpDataId, rank, point, ranking, win, lose, isRewardReceived);

struct Term {
  int pvpDataId = 0;
  DateTime startTime, closeTime, endTime;  // battles until the close; the ranking is worked out until the end
};

const PvpScheduleRecord& Schedule(Player& player);
Term TermNumbered(Player& player, int pvpDataId);
// Before the first term there is none: its number is 0.
Term CurrentTerm(Player& player);
bool IsOpen(Player& player, const Term& term);
Shared<PvpEntity> EntityOf(const Term& term);
// The place that a number of points earns among the computer players.
int RankingOf(Player& player, int point);
// The player's standing in the current term. A new term keeps the rank and points, clears the record of the term
// before and offers its reward, unless the reward of an earlier term still waits: that one is offered first.
Shared<PvpDataRecord> Standing(Player& player);
// The earliest finished term whose reward has not been received, or 0, once the reward named now is received.
int NextWaitingReward(Player& player);
// Whether a finished term's reward waits, the term that ended since the player's last arena call included. It only
// looks, as the home screen's summary does: the standing moves on to the new term at the arena's next call.
bool IsRewardWaiting(Player& player);

}  // namespace Lumo::Server::Pvp
