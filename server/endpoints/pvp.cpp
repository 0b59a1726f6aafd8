// The regular arena: numbered terms on the server's clock, the player's standing in each, and matching against the
// computer players of the PvpOpponent table. The battles are in pvp_battle.cpp, the ranking and the reward of a
// finished term in pvp_ranking.cpp, and the parties in arena_party.cpp.
#include "data/master/records/pvp.h"

#include "api/records/pvp_records.h"
#include "data/master/records/card.h"
#include "data/master/records/formation.h"
#include "data/master/records/item.h"
#include "data/player/records/card_records.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/pictorial_records.h"
#include "server/battle/battle_deck.h"
#include "server/endpoints/arena_rivals.h"
#include "server/endpoints/pvp.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server::Pvp {

// Turns the server's clock into a numbered term and keeps one live standing for the player, which
// the endpoints read and change. Standing is the hinge: it compares the term kept in PvpProgress
// with the clock's, files a term that has ended as a PvpTermStanding row and then hands out the
// live row, so handlers call it before they look at past terms or rewards. Matching adds a
// PvpBattleDataRecord with status kMatched, which the battle handlers pick up again by its id.
LUMO_RECORD_TYPE(PvpTermStanding);

namespace {

constexpr char kLowestRank[] = "J3";

// The term that the player's standing belongs to.
struct PvpProgress {
  // Stays 0 until Standing first stamps a term here, and 0 means that there is no earlier term to
  // file.
  int pvpDataId = 0;
};
LUMO_RECORD(PvpProgress, void, pvpDataId);
LUMO_RECORD_TYPE(PvpProgress);

}  // namespace

// Only the first row of the table counts. An empty table is refused here, so whatever works out a
// term can throw as well.
const PvpScheduleRecord& Schedule(Player& player) {
  const auto& rows = player.Master<PvpScheduleRecord>();
  if (rows.empty()) throw Refusal("闘技場は開催されていません。");
  return *rows.front();
}

// Terms follow each other without a gap. With termDays 7 and countingHours 12, term 3 starts 14
// days after the first start, ends at day 21 and closes to battles at day 20.5. The number is not
// checked here: callers keep it at 1 or above.
Term TermNumbered(Player& player, int pvpDataId) {
  const auto& schedule = Schedule(player);
  Term term{.pvpDataId = pvpDataId};
  term.startTime = schedule.firstStartTime.AddDays(static_cast<double>(schedule.termDays) * (pvpDataId - 1));
  term.endTime = term.startTime.AddDays(schedule.termDays);
  term.closeTime = term.endTime.AddHours(-schedule.countingHours);
  return term;
}

Term CurrentTerm(Player& player) {
  const auto& schedule = Schedule(player);
  const double days = (player.Now() - schedule.firstStartTime).TotalDays();
  // Needed because the cast below cuts towards zero: half a day before the first start would give
  // 0 + 1 and pass for term 1.
  if (days < 0) return {};
  // With termDays 7, day 6.9 gives 0 + 1 = term 1, and day 7.0 gives term 2.
  return TermNumbered(player, static_cast<int>(days / schedule.termDays) + 1);
}

bool IsOpen(Player& player, const Term& term) {
  // The number is tested first because the empty term from before the first start has no real
  // times. The closing moment itself is already shut, and from then until endTime the term is
  // still the current one but takes no battles.
  return term.pvpDataId > 0 && term.startTime <= player.Now() && player.Now() < term.closeTime;
}

Shared<PvpEntity> EntityOf(const Term& term) {
  return MakeShared<PvpEntity>(
      PvpEntity{.pvpDataId = term.pvpDataId, .startTime = term.startTime, .closeTime = term.closeTime});
}

int RankingOf(Player& player, int point) {
  return PlaceAmong(player.Master<PvpOpponentRecord>(), [](const auto& rival) { return rival->point; }, point);
}

// Returns the live row, so what a caller writes to it changes the player's standing. Once the term
// is stamped, further calls in the same term change nothing.
Shared<PvpDataRecord> Standing(Player& player) {
  const auto standing = FindOrAdd(player, &PvpDataRecord::userId, static_cast<int>(player.Id()));
  if (standing->rank.empty()) standing->rank = kLowestRank;
  PvpProgress& progress = *player.One<PvpProgress>();
  const int current = CurrentTerm(player).pvpDataId;
  if (progress.pvpDataId == current) return standing;
  if (progress.pvpDataId != 0) {
    // Filed before the counters are cleared below, and with the ranking worked out now, since the
    // points carry on into the next term. Only the term last stamped gets a row: a player last
    // seen in term 3 who returns in term 6 has none for 4 and 5.
    auto& finished = *AddRow<PvpTermStanding>(player);
    finished = {.pvpDataId = progress.pvpDataId,
                .rank = standing->rank,
                .point = standing->point,
                .ranking = RankingOf(player, standing->point),
                .win = standing->win,
                .lose = standing->lose};
    if (standing->rewardPvpDataId == 0) standing->rewardPvpDataId = progress.pvpDataId;
    // totalWin and totalLose are left alone, as Settle recognises the first win ever by totalWin.
    standing->win = standing->lose = standing->consecutiveVictories = 0;
  }
  progress.pvpDataId = current;
  return standing;
}

int NextWaitingReward(Player& player) {
  int next = 0;
  for (const auto& finished : player.Rows<PvpTermStanding>()) {
    // A next of 0 means that none is found yet, so the lowest number wins whatever the order of
    // the rows: with 7 and 5 waiting and 3 received, the answer is 5.
    if (!finished->isRewardReceived && (next == 0 || finished->pvpDataId < next)) next = finished->pvpDataId;
  }
  return next;
}

bool IsRewardWaiting(Player& player) {
  const auto standing = FindOwn(player, &PvpDataRecord::userId, static_cast<int>(player.Id()));
  if (standing && standing->rewardPvpDataId != 0) return true;
  const int played = player.One<PvpProgress>()->pvpDataId;
  // The schedule is tested before CurrentTerm, which would throw on an empty table and refuse the
  // caller's whole answer.
  return played != 0 && !player.Master<PvpScheduleRecord>().empty() && played != CurrentTerm(player).pvpDataId;
}

namespace {

// The campaign of a term: its own rows, or else those of term 0. None when neither has rows.
Shared<CampaignEntity> CampaignOf(Player& player, int pvpDataId) {
  const auto& rows = player.Master<PvpCampaignRecord>();
  const auto ofTerm = [&](int term) {
    return seq::Where(rows, [&](const auto& row) { return row->pvpDataId == term; });
  };
  auto chosen = ofTerm(pvpDataId);
  // One row of its own is enough for a term to take nothing from term 0.
  if (chosen.empty()) chosen = ofTerm(0);
  if (chosen.empty()) return nullptr;
  // Type, effect and value come from the first row alone, while each row adds its target: rows for
  // targets 10 and 12 make one campaign with both.
  auto campaign = MakeShared<CampaignEntity>(CampaignEntity{.targetType = chosen.front()->targetType,
                                                            .effectType = chosen.front()->effectType,
                                                            .effectValue = chosen.front()->effectValue});
  for (const auto& row : chosen) campaign->targetIds.push_back(row->targetId);
  return campaign;
}

PvpUserDataRes PvpUserData(Player& player, const PvpDataReq& request) {
  const auto standing = Standing(player);
  PvpUserDataRes res;
  const int current = CurrentTerm(player).pvpDataId;
  // A request for 0 means the current term.
  if (request.pvpDataId == 0 || request.pvpDataId == current) {
    if (current == 0) throw Refusal("闘技場は開催されていません。");
    res.PvpData = EntityOf(CurrentTerm(player));
    res.PvpUserData = standing;
    res.RankingData = MakeShared<PvpRankingEntity>(PvpRankingEntity{.rank = RankingOf(player, standing->point)});
    res.PvpCampaignData = CampaignOf(player, current);
    return res;
  }
  // The current term was answered above, so what passes here is a term that has ended.
  if (request.pvpDataId < 1 || request.pvpDataId > current) throw Refusal("このタームの記録はありません。");
  res.PvpData = EntityOf(TermNumbered(player, request.pvpDataId));
  // A copy, so that clearing and refilling it leaves the live standing untouched. For a term
  // without a filed row it keeps today's rank, with zero points and ranking 0.
  auto past = MakeShared<PvpDataRecord>(*standing);
  past->point = past->win = past->lose = past->consecutiveVictories = 0;
  int ranking = 0;
  if (const auto finished = FindOwn(player, &PvpTermStanding::pvpDataId, request.pvpDataId)) {
    past->rank = finished->rank;
    past->point = finished->point;
    past->win = finished->win;
    past->lose = finished->lose;
    ranking = finished->ranking;
  }
  res.PvpUserData = past;
  res.RankingData = MakeShared<PvpRankingEntity>(PvpRankingEntity{.rank = ranking});
  return res;
}
LUMO_ENDPOINT(Endpoints::PvpUserData, PvpUserData);

PvpIsOpenRes IsOpenPvp(Player& player, const PvpIsOpenReq&) {
  // Called for its effect alone: a term that has ended is filed even if the player only asks
  // whether the arena is open.
  Standing(player);
  return {.isPvpOpen = IsOpen(player, CurrentTerm(player))};
}
LUMO_ENDPOINT(Endpoints::PvpIsOpen, IsOpenPvp);

Shared<PvpDataRecord> StandingOf(Player& player, const PvpOpponentRecord& rival) {
  return MakeShared<PvpDataRecord>(PvpDataRecord{.userId = rival.userId,
                                                 .point = rival.point,
                                                 .rank = rival.rank,
                                                 .win = rival.win,
                                                 .lose = rival.lose,
                                                 .totalWin = rival.win,
                                                 .totalLose = rival.lose,
                                                 .consecutiveVictories = rival.consecutiveVictories,
                                                 .mainDeckDataId = rival.userId,
                                                 .limitedArenaSymbolType = LimitedArenaSymbolOf(player, rival.userId)});
}

Shared<PvpBattleDataRecord> OpenMatch(Player& player, int64_t pvpBattleDataId) {
  const auto match = FindOwn(player, &PvpBattleDataRecord::pvpBattleDataId, pvpBattleDataId);
  // A match that was fought, settled or already replaced can't be exchanged for another.
  if (!match || match->status != kMatched) throw Refusal("対戦相手が見つかりません。");
  return match;
}

// A first match is one of the rivals nearest to the player's rank, drawn; a change of rival moves on to the next
// nearest after the one replaced, and from the farthest back to the nearest, so that every rival can be met.
const PvpOpponentRecord& RivalToMatch(Player& player, int replacedUserId) {
  const std::string rank = Standing(player)->rank;
  const auto rivals = RivalsByDistance(player, rank);
  if (rivals.empty()) throw Refusal("対戦相手が見つかりません。");
  const int replaced = seq::FindIndex(rivals, [&](const auto& rival) { return rival->userId == replacedUserId; });
  // The remainder wraps the end round to the start: of 5 rivals, index 1 leads to 2 and index 4 to
  // 0. A single rival is met again.
  if (replaced >= 0) return *rivals[static_cast<size_t>(replaced + 1) % rivals.size()];
  const int nearest = RankDistance(player, rank, rivals.front()->rank);
  // The list runs from near to far, so the equally near rivals stand at its head and their count
  // bounds the draw: distances 1, 1, 2 give 2.
  const auto equals =
      seq::Count(rivals, [&](const auto& rival) { return RankDistance(player, rank, rival->rank) == nearest; });
  return *rivals[player.Random().Range(0, equals)];
}

PvpMatchingRes Match(Player& player, int pvpDataId, int replacedUserId) {
  const Term term = CurrentTerm(player);
  // The term must also be the one the client named, so a screen left over from an earlier term
  // can't open a match in this one.
  if (!IsOpen(player, term) || pvpDataId != term.pvpDataId) throw Refusal("バトル期間外です。");
  const auto& rival = RivalToMatch(player, replacedUserId);
  const auto match = AddRow<PvpBattleDataRecord>(player);
  // The player's id fills the upper 32 bits and the running number the lower: 5 and 7 give
  // 21474836487. Without the unsigned cast a negative number would spread its sign over the upper
  // half.
  match->pvpBattleDataId = (int64_t{player.Id()} << 32) | static_cast<uint32_t>(player.NextId());
  match->pvpDataId = term.pvpDataId;
  match->playerUserId = static_cast<int>(player.Id());
  match->opponentUserId = rival.userId;
  match->status = kMatched;
  PvpMatchingRes res;
  res.PvpBattleData = match;
  res.OpponentPvpUserData = StandingOf(player, rival);
  res.OpponentUser = MakeShared<OpponentPvpUserEntity>(RivalEntity(player, rival, RankingOf(player, rival.point)));
  return res;
}

PvpMatchingRes Matching(Player& player, const PvpDataReq& request) {
  Standing(player);
  // The 0 stands for no replaced rival, which leads RivalToMatch to the draw.
  return Match(player, request.pvpDataId, 0);
}
LUMO_ENDPOINT(Endpoints::PvpMatching, Matching);

// A new rival costs the streak.
PvpMatchingRes ReMatching(Player& player, const PvpDataReq& request) {
  const auto standing = Standing(player);
  const auto old = OpenMatch(player, request.pvpBattleDataId);
  // StartBattle accepts only kMatched, so the old match can no longer be fought.
  old->status = kReplaced;
  standing->consecutiveVictories = 0;
  return Match(player, request.pvpDataId, old->opponentUserId);
}
LUMO_ENDPOINT(Endpoints::PvpReMatching, ReMatching);

}  // namespace
}  // namespace Lumo::Server::Pvp
