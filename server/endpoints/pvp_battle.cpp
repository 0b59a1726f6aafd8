// The regular arena's battles: one BP for a battle against the matched rival, and the points, streak and rank that it
// ends with.
#include "api/records/pvp_records.h"
#include "data/master/records/card.h"
#include "data/master/records/formation.h"
#include "data/master/records/item.h"
#include "data/master/records/pvp.h"
#include "data/player/records/card_records.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/pictorial_records.h"
#include "server/battle/battle_deck.h"
#include "server/endpoints/arena_rivals.h"
#include "server/endpoints/arena_streak.h"
#include "server/endpoints/pvp.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/missions.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server::Pvp {

namespace {

constexpr char kArenaDeck[] = "pvp_2";
constexpr int kWinPoint = 30, kLosePoint = 15, kFriendPoint = 5, kStreakWindowMinutes = 60;
constexpr int kFirstWinSymbolMstId = 4;

}  // namespace

namespace {

const PvpOpponentRecord& RivalOf(Player& player, const PvpBattleDataRecord& match) {
  return *Require(FindMaster(player, &PvpOpponentRecord::userId, match.opponentUserId));
}

// A match that is open for this player: matched and not yet fought.
Shared<PvpBattleDataRecord> MatchToFight(Player& player, int64_t pvpBattleDataId, int status) {
  const auto match = FindOwn(player, &PvpBattleDataRecord::pvpBattleDataId, pvpBattleDataId);
  if (!match || match->status != status) throw Refusal("このバトルは終了しています。");
  return match;
}

// One BP for a battle against the matched rival with one of the player's arena parties.
PvpBattleRes StartBattle(Player& player, const PvpBattleReq& request) {
  Standing(player);
  const auto match = MatchToFight(player, request.pvpBattleDataId, kMatched);
  if (!IsOpen(player, CurrentTerm(player)) || match->pvpDataId != CurrentTerm(player).pvpDataId)
    throw Refusal("バトル期間外です。");
  const auto deck = Require(FindOwn(player, &DeckDataRecord::deckDataId, request.deckDataId));
  if (deck->type != kArenaDeck || deck->cost == 0) throw Refusal("このパーティでは出撃できません。");
  if (!Points::Spend(player, Point::Bp, 1)) throw Refusal("討伐ポイントが不足しています。");
  match->status = kFought;
  const auto& rival = RivalOf(player, *match);
  PvpBattleRes res;
  FillArenaBattle(player, *deck, rival, res);
  return res;
}
LUMO_ENDPOINT(Endpoints::PvpBattle, StartBattle);

// Whether the week of the battle, from Monday, has seen no battle of the player's before this one.
bool IsFirstOfWeek(Player& player, const PvpBattleDataRecord& match) {
  const DateTime now = player.Now();
  const int fromMonday = (static_cast<int>(now.DayOfWeek()) + 6) % 7;
  const DateTime monday = now.Date().AddDays(-fromMonday);
  return !seq::Any(player.Rows<PvpBattleDataRecord>(), [&](const auto& other) {
    return other.Get() != &match && other->finishedTime >= monday && (other->status == kWon || other->status == kLost);
  });
}

// What a battle's end does, whether its finish reports it or its quit gives it up: the points with their breakdown,
// the streak, the record, the rank, friend points and the first win's title. A loss takes no more points than the
// player holds, and the answer says what it took.
PvpResultRes Settle(Player& player, PvpDataRecord& standing, const Shared<PvpBattleDataRecord>& match, bool isWin) {
  PvpResultRes res;
  res.BeforePvpUserData = MakeShared<PvpDataRecord>(standing);
  const auto addBonus = [&](const std::string& type, const std::string& text, int point) {
    res.PvpBattlePointBonusList.push_back(
        MakeShared<PvpBattlePointBonusList>(PvpBattlePointBonusList{type, text, point}));
    return point;
  };
  int gained = addBonus("BattlePoint", isWin ? "勝利ボーナス" : "敗北",
                        isWin ? kWinPoint : -std::min(kLosePoint, standing.point));
  if (isWin) {
    const int held =
        StreakHeld(standing.consecutiveVictories, standing.lastVictoryTime, player.Now(), kStreakWindowMinutes);
    if (const int bonus = StreakBonus(player.Master<PvpConsecutiveVictoryBonusMstRecord>(), held); bonus > 0)
      gained += addBonus("ConsecutiveVictory", "連勝ボーナス", bonus);
    if (IsFirstOfWeek(player, *match)) gained += addBonus("WeekFirstBoost", "週初回ボーナス", kWinPoint);
    standing.consecutiveVictories = held + 1;
    standing.lastVictoryTime = player.Now();
    ++standing.win;
    ++standing.totalWin;
  } else {
    standing.consecutiveVictories = 0;
    ++standing.lose;
    ++standing.totalLose;
  }
  standing.point = std::max(0, standing.point + gained);
  standing.rank = RankAfter(player, standing.rank, standing.point);
  match->status = isWin ? kWon : kLost;
  match->winnerUserId = isWin ? static_cast<int>(player.Id()) : match->opponentUserId;
  match->finishedTime = player.Now();
  player.One<UserDataRecord>()->friendPoint += kFriendPoint;
  res.FriendPoint = kFriendPoint;
  if (isWin && standing.totalWin == 1) {
    ObtainedStuffs obtained;
    Grant(player, {.presentType = "symbol", .objectId = kFirstWinSymbolMstId, .num = 1}, obtained);
    if (const auto symbol = FindMaster(player, &SymbolMstRecord::symbolMstId, kFirstWinSymbolMstId))
      res.achievementMissionTitleList.push_back(symbol->name);
  }
  CountUpScreenMissions(player, "ARENA_PLAY");
  res.PvpBattleData = match;
  res.AfterPvpUserData = MakeShared<PvpDataRecord>(standing);
  return res;
}

// The outcome, once.
PvpResultRes FinishBattle(Player& player, const PvpResultReq& request) {
  const auto standing = Standing(player);
  const auto match = FindOwn(player, &PvpBattleDataRecord::pvpBattleDataId, request.pvpBattleDataId);
  if (!match || match->status != kFought) throw Refusal(kBattleOutcomeKnownCode, "このバトルは終了しています。");
  const bool isWin = request.status == ArenaBattleStatus::ResultWinning;
  if (!isWin && request.status != ArenaBattleStatus::ResultLosing) throw Refusal("バトルの結果が正しくありません。");
  return Settle(player, *standing, match, isWin);
}
LUMO_ENDPOINT(Endpoints::PvpResult, FinishBattle);

// A battle that the client could not finish is lost, at a loss's full price: giving it up never pays better than
// playing it out. One that is over already stays as it ended.
PvpQuitBattleRes QuitBattle(Player& player, const PvpQuitBattleReq& request) {
  const auto standing = Standing(player);
  const auto match = FindOwn(player, &PvpBattleDataRecord::pvpBattleDataId, request.pvpBattleDataId);
  if (!match) throw Refusal("このバトルは見つかりません。");
  if (match->status == kFought) Settle(player, *standing, match, false);
  return {};
}
LUMO_ENDPOINT(Endpoints::PvpQuitBattle, QuitBattle);

}  // namespace
}  // namespace Lumo::Server::Pvp
