// The challenge cup's battles: the player's party against the matched opponent within the cup's cost cap, and the
// points, medals and streak that a battle ends with.
#include "api/records/challenge_cup_records.h"
#include "data/master/records/card.h"
#include "data/master/records/item.h"
#include "data/master/records/pvp.h"
#include "data/player/records/card_records.h"
#include "data/player/records/deck_records.h"
#include "server/endpoints/arena_rivals.h"
#include "server/endpoints/arena_streak.h"
#include "server/endpoints/challenge_cup.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"

namespace Lumo::Server::ChallengeCup {

namespace {

constexpr int kStreakWindowMinutes = 120;
constexpr int kBoostBattles = 10;
constexpr int kWinHigher = 25, kWinEqual = 20, kWinLower = 15, kLosePoint = 5;
constexpr int kMedalsForWinner = 3, kMedalsForLoser = 1;
constexpr int kDefaultCostCap = 400;
constexpr char kFirstWinTitle[] = "チャレンジカップで初めて勝利する";

struct Gains {
  SharedList<PvpBattlePointBonusList> season, accumulated;
  void Add(const std::string& type, const std::string& text, int point, int accumulatedPoint) {
    season.push_back(MakeShared<PvpBattlePointBonusList>(PvpBattlePointBonusList{type, text, point}));
    accumulated.push_back(MakeShared<PvpBattlePointBonusList>(PvpBattlePointBonusList{type, text, accumulatedPoint}));
  }
  static int Sum(const SharedList<PvpBattlePointBonusList>& list) {
    return seq::Sum(list, [](const auto& row) { return row->BonusPoint; });
  }
};

}  // namespace

namespace {

int CostCap(Player& player, int challengeCupMstId) {
  const auto rule = seq::Find(player.Master<ChallengeCupRuleMstRecord>(), [&](const auto& row) {
    return row->challengeCupMstId == challengeCupMstId && row->ruleType == "LESS_COST";
  });
  return rule && rule->value >= 1 ? rule->value : kDefaultCostCap;
}

// One FP for a battle against the matched opponent with one of the player's cup parties.
ChallengeCupBattleRes StartBattle(Player& player, const ChallengeCupBattleReq& request) {
  CupToFight(player, request.challengeCupMstId);
  const auto match = MatchIn(player, request.challengeCupBattleDataId, kMatched);
  const auto deck = Require(FindOwn(player, &DeckDataRecord::deckDataId, request.challengeCupUserDeckDataId));
  if (deck->type != kCupDeckType || deck->objectId != request.challengeCupMstId || deck->cost == 0)
    throw Refusal("このパーティでは出撃できません。");
  if (deck->cost > CostCap(player, request.challengeCupMstId))
    throw Refusal("コストオーバーにより出撃することが出来ません。");
  if (!Points::Spend(player, Point::Fp, 1)) throw Refusal("挑戦ポイントが不足しています。");
  match->status = kFought;
  Season(player, request.challengeCupMstId)->mainDeckDataId = deck->deckDataId;  // the party the ranking shows
  const auto& rival = Rival(player, match->opponentUserId);
  ChallengeCupBattleRes res;
  FillArenaBattle(player, *deck, rival, res);
  return res;
}
LUMO_ENDPOINT(Endpoints::ChallengeCupBattle, StartBattle);

int ViewOrder(Player& player, const std::string& rank) {
  const auto row = FindMaster(player, &PvpRankMstRecord::rank, rank);
  return row ? row->viewOrder : 0;
}

// Against a higher rank a win is worth more.
int WinPoint(Player& player, const std::string& rank, const std::string& opponentRank) {
  const int difference = ViewOrder(player, rank) - ViewOrder(player, opponentRank);
  return difference >= 1 ? kWinHigher : difference == 0 ? kWinEqual : kWinLower;
}

int StreakHeld(Player& player, const ChallengeCupUserSeasonDataRecord& season) {
  return Server::StreakHeld(season.consecutiveVictories, season.lastVictoryTime, player.Now(), kStreakWindowMinutes);
}

// The points of a battle, as the season was before it: a win's base points, its streak bonus within the window and
// the boost of the season's first battles; a loss costs a few season points, no more than the season holds, and adds
// none to the accumulated ones.
Gains GainsOf(Player& player, const ChallengeCupUserSeasonDataRecord& before, const std::string& opponentRank,
              bool isWin) {
  Gains gains;
  if (!isWin) {
    gains.Add("BattlePoint", "敗北", -std::min(kLosePoint, before.point), 0);
    return gains;
  }
  const int base = WinPoint(player, before.rank, opponentRank);
  gains.Add("BattlePoint", "勝利ボーナス", base, base);
  const int bonus =
      StreakBonus(player.Master<ChallengeCupConsecutiveVictoryBonusMstRecord>(), StreakHeld(player, before));
  if (bonus > 0) gains.Add("ConsecutiveVictory", "連勝ボーナス", bonus, bonus);
  if (before.win + before.lose < kBoostBattles) gains.Add("BoostBattleBonus", "ブーストボーナス", base, base);
  return gains;
}

// The rewards of every point achievement that the accumulated points passed.
Shared<ObtainedStuffs> GrantAchievements(Player& player, int before, int after) {
  auto obtained = MakeShared<ObtainedStuffs>();
  for (const auto& achievement : player.Master<ChallengeCupPointAchievementMstRecord>()) {
    if (achievement->point <= before || achievement->point > after) continue;
    for (const auto& reward : FindAll(player.Master<ChallengeCupPointAchievementRewardMstRecord>(),
                                      &ChallengeCupPointAchievementRewardMstRecord::challengeCupPointAchievementMstId,
                                      achievement->challengeCupPointAchievementMstId)) {
      Grant(
          player,
          {.presentType = reward->presentType, .objectId = reward->objectId, .num = reward->num, .note = "闘技場報酬"},
          *obtained);
    }
  }
  return obtained;
}

// What a battle's end does, whether its finish reports it or its quit gives it up: points with their breakdown, the
// streak, the record, the rank, the medals of taking part and the first win's title.
ChallengeCupResultRes Settle(Player& player, const Shared<ChallengeCupBattleData>& match, bool isWin) {
  const auto cup = Require(FindMaster(player, &ChallengeCupMstRecord::challengeCupMstId, match->challengeCupMstId));
  const auto season = Season(player, match->challengeCupMstId);
  ChallengeCupResultRes res;
  res.BeforeChallengeCupUserSeasonData = MakeShared<ChallengeCupUserSeasonDataRecord>(*season);
  const auto& rival = Rival(player, match->opponentUserId);
  const Gains gains = GainsOf(player, *season, RivalSeason(rival, cup->challengeCupMstId, season->rank)->rank, isWin);
  res.ChallengeCupBattlePointList = gains.season;
  res.ChallengeCupBattleAccumulationPointList = gains.accumulated;
  const int accumulatedBefore = season->accumulationPoint;
  season->point = std::max(0, season->point + Gains::Sum(gains.season));
  season->accumulationPoint += Gains::Sum(gains.accumulated);
  auto& user = *player.One<ChallengeCupUserDataRecord>();
  if (isWin) {
    season->consecutiveVictories = StreakHeld(player, *season) + 1;
    season->lastVictoryTime = player.Now();
    ++season->win;
    ++user.totalWin;
  } else {
    season->consecutiveVictories = 0;
    ++season->lose;
    ++user.totalLose;
  }
  season->rank = RankAfter(player, season->rank, season->point);
  season->updatedTime = player.Now();
  match->status = isWin ? kWon : kLost;
  match->winnerUserId = isWin ? static_cast<int>(player.Id()) : match->opponentUserId;
  match->finishedTime = match->updatedTime = player.Now();
  res.PointAchievementRewardPresentList = GrantAchievements(player, accumulatedBefore, season->accumulationPoint);
  res.ParticipationRewardMedalNumForWinner = kMedalsForWinner;
  res.ParticipationRewardMedalNumForLoser = kMedalsForLoser;
  res.ParticipationRewardPresentList = MakeShared<ObtainedStuffs>();
  Grant(player,
        {.presentType = "item",
         .objectId = cup->battleRewardItemMstId,
         .num = isWin ? kMedalsForWinner : kMedalsForLoser,
         .note = "闘技場報酬"},
        *res.ParticipationRewardPresentList);
  if (isWin && user.totalWin == 1) res.achievementMissionTitleList.push_back(kFirstWinTitle);
  res.ChallengeCupBattleData = match;
  res.AfterChallengeCupUserSeasonData = MakeShared<ChallengeCupUserSeasonDataRecord>(*season);
  return res;
}

// The outcome, once.
ChallengeCupResultRes FinishBattle(Player& player, const ChallengeCupResultReq& request) {
  const auto match =
      FindOwn(player, &ChallengeCupBattleData::challengeCupBattleDataId, request.challengeCupBattleDataId);
  if (!match || match->status != kFought) throw Refusal(kBattleOutcomeKnownCode, "このバトルは終了しています。");
  const bool isWin = request.status == ArenaBattleStatus::ResultWinning;
  if (!isWin && request.status != ArenaBattleStatus::ResultLosing) throw Refusal("バトルの結果が正しくありません。");
  return Settle(player, match, isWin);
}
LUMO_ENDPOINT(Endpoints::ChallengeCupBattleResult, FinishBattle);

// A battle that the client could not finish is lost, at a loss's full price, the loser's medal with it: giving it up
// never pays better than playing it out. One that is over already stays as it ended.
PvpQuitBattleRes QuitBattle(Player& player, const ChallengeCupBattleReq& request) {
  const auto match =
      FindOwn(player, &ChallengeCupBattleData::challengeCupBattleDataId, request.challengeCupBattleDataId);
  if (!match) throw Refusal("このバトルは見つかりません。");
  if (match->status == kFought) Settle(player, match, false);
  return {};
}
LUMO_ENDPOINT(Endpoints::ChallengeCupBattleQuit, QuitBattle);

}  // namespace
}  // namespace Lumo::Server::ChallengeCup
