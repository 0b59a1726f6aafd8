// The challenge cup, on the server's clock: the running cup and the player's season in it, lists of computer
// opponents to choose from, the battle and its points, and the ranking with its reward once the battles are over. The
// cup's parties are in arena_party.cpp.
#include "api/records/challenge_cup_records.h"
#include "data/master/records/card.h"
#include "data/master/records/item.h"
#include "data/master/records/pvp.h"
#include "data/player/records/card_records.h"
#include "data/player/records/deck_records.h"
#include "server/endpoints/arena_rivals.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

constexpr char kDeckType[] = "challengeCup";
constexpr char kLowestRank[] = "J3";
constexpr char kOutOfTerm[] = "開催期間外です。";
constexpr int kStreakWindowMinutes = 120;
constexpr int kBoostBattles = 10;
constexpr int kWinHigher = 25, kWinEqual = 20, kWinLower = 15, kLosePoint = -5;
constexpr int kMedalsForWinner = 3, kMedalsForLoser = 1;
constexpr int kDefaultCostCap = 400;
constexpr char kFirstWinTitle[] = "闘技場で初めて勝利する";

enum MatchStatus { kListed = 0, kMatched = 1, kFought = 2, kWon = 3, kLost = 4, kReplaced = 5 };

// A cup whose ranking reward the player has received.
struct CupRewardReceipt {
  int challengeCupMstId = 0;
};
LUMO_RECORD(CupRewardReceipt, void, challengeCupMstId);
LUMO_RECORD_TYPE(CupRewardReceipt);

Shared<ChallengeCupMstRecord> RunningCup(Player& player) {
  const auto cup = seq::Find(player.Master<ChallengeCupMstRecord>(), [&](const auto& row) {
    return row->startTime <= player.Now() && player.Now() <= row->closeTime;
  });
  if (!cup) throw Refusal("闘技場は開催されていません。");
  return cup;
}

bool IsBattlePeriod(Player& player, const ChallengeCupMstRecord& cup) { return player.Now() < cup.closeBattleTime; }

// The running cup, refused once its battles are over.
Shared<ChallengeCupMstRecord> CupToFight(Player& player, int challengeCupMstId) {
  const auto cup = RunningCup(player);
  if (cup->challengeCupMstId != challengeCupMstId || !IsBattlePeriod(player, *cup)) throw Refusal(kOutOfTerm);
  return cup;
}

// A computer player's standing in a cup: the cup matches within the player's rank.
Shared<ChallengeCupUserSeasonDataRecord> RivalSeason(const PvpOpponentRecord& rival, int challengeCupMstId,
                                                     const std::string& rank) {
  return MakeShared<ChallengeCupUserSeasonDataRecord>(
      ChallengeCupUserSeasonDataRecord{.challengeCupMstId = challengeCupMstId,
                                       .userId = rival.userId,
                                       .mainDeckDataId = rival.userId,
                                       .point = rival.point / 10,
                                       .rank = rank,
                                       .accumulationPoint = rival.point / 5,
                                       .win = rival.win,
                                       .lose = rival.lose,
                                       .consecutiveVictories = rival.consecutiveVictories});
}

// The place that season points earn among the computer players.
int RankingOf(Player& player, int point) {
  return 1 +
         seq::Count(player.Master<PvpOpponentRecord>(), [&](const auto& rival) { return rival->point / 10 > point; });
}

Shared<ChallengeCupUserSeasonDataRecord> Season(Player& player, int challengeCupMstId) {
  const auto season = FindOrAdd(player, &ChallengeCupUserSeasonDataRecord::challengeCupMstId, challengeCupMstId);
  if (season->rank.empty()) {
    season->rank = kLowestRank;
    season->userId = static_cast<int>(player.Id());
    season->createdTime = player.Now();
  }
  return season;
}

bool IsRewardReceived(Player& player, int challengeCupMstId) {
  return FindOwn(player, &CupRewardReceipt::challengeCupMstId, challengeCupMstId) != nullptr;
}

// Once the battles are over the ranking is final, and a place within the bands has a reward waiting.
void SettleRanking(Player& player, const ChallengeCupMstRecord& cup, ChallengeCupUserSeasonDataRecord& season) {
  if (IsBattlePeriod(player, cup)) return;
  if (season.afterRanking == 0) season.afterRanking = RankingOf(player, season.point);
  const auto lastBand =
      seq::MaxBy(player.Master<ChallengeCupRankingMstRecord>(), [](const auto& row) { return row->ranking; });
  const int lastPlace = lastBand ? lastBand->ranking : 0;
  const bool isRewarded = season.win + season.lose > 0 && season.afterRanking <= lastPlace;
  if (isRewarded && !IsRewardReceived(player, cup.challengeCupMstId))
    player.One<ChallengeCupUserDataRecord>()->rewardChallengeCupMstId = cup.challengeCupMstId;
}

// The id −1 asks for the cup that is running.
ChallengeCupUserDataRes CupIndex(Player& player, const ChallengeCupUserDataReq& request) {
  ChallengeCupUserDataRes res;
  res.ChallengeCupMst =
      request.challengeCupMstId == -1
          ? RunningCup(player)
          : Require(FindMaster(player, &ChallengeCupMstRecord::challengeCupMstId, request.challengeCupMstId));
  const int cupId = res.ChallengeCupMst->challengeCupMstId;
  res.ChallengeCupRuleMstList =
      FindAll(player.Master<ChallengeCupRuleMstRecord>(), &ChallengeCupRuleMstRecord::challengeCupMstId, cupId);
  const auto season = Season(player, cupId);
  SettleRanking(player, *res.ChallengeCupMst, *season);
  const auto user = player.One<ChallengeCupUserDataRecord>();
  user->userId = static_cast<int>(player.Id());
  res.ChallengeCupUserData = user;
  res.ChallengeCupUserSeasonData = season;
  res.RankingData = MakeShared<RankingData>(RankingData{.rank = RankingOf(player, season->point)});
  return res;
}
LUMO_ENDPOINT(Endpoints::ChallengeCupData, CupIndex);

Shared<ChallengeCupBattleData> AddMatch(Player& player, int challengeCupMstId) {
  const auto match = AddRow<ChallengeCupBattleData>(player);
  match->challengeCupBattleDataId = (int64_t{player.Id()} << 32) | static_cast<uint32_t>(player.NextId());
  match->challengeCupMstId = challengeCupMstId;
  match->playerUserId = static_cast<int>(player.Id());
  match->status = kListed;
  match->createdTime = match->updatedTime = player.Now();
  return match;
}

Shared<ChallengeCupBattleData> MatchIn(Player& player, int64_t challengeCupBattleDataId, int status) {
  const auto match = FindOwn(player, &ChallengeCupBattleData::challengeCupBattleDataId, challengeCupBattleDataId);
  if (!match || match->status != status) throw Refusal("対戦相手が見つかりません。");
  return match;
}

const PvpOpponentRecord& Rival(Player& player, int userId) {
  return *Require(FindMaster(player, &PvpOpponentRecord::userId, userId));
}

// Every computer player, each with its party and its standing at the player's rank.
ChallengeCupGetOpponentListRes OpponentList(Player& player, int challengeCupMstId) {
  const auto season = Season(player, challengeCupMstId);
  ChallengeCupGetOpponentListRes res;
  res.ChallengeCupBattleData = AddMatch(player, challengeCupMstId);
  for (const auto& rival : player.Master<PvpOpponentRecord>()) {
    auto entry = MakeShared<OpponentChallengeCupUser>();
    entry->OpponentChallengeCupUserSeasonData = RivalSeason(*rival, challengeCupMstId, season->rank);
    entry->OpponentUser = MakeShared<OpponentPvpUserEntity>(
        RivalEntity(player, *rival, RankingOf(player, entry->OpponentChallengeCupUserSeasonData->point)));
    res.OpponentChallengeCupUserList.push_back(entry);
  }
  return res;
}

ChallengeCupGetOpponentListRes GetOpponentUserList(Player& player, const ChallengeCupGetOpponentListReq& request) {
  CupToFight(player, request.challengeCupMstId);
  return OpponentList(player, request.challengeCupMstId);
}
LUMO_ENDPOINT(Endpoints::ChallengeCupGetOpponentUserList, GetOpponentUserList);

// New opponents cost the streak.
ChallengeCupGetOpponentListRes ReMatching(Player& player, const ChallengeCupRemachingOpponentListReq& request) {
  CupToFight(player, request.challengeCupMstId);
  const auto old = MatchIn(player, request.challengeCupBattleDataId, kListed);
  old->status = kReplaced;
  Season(player, request.challengeCupMstId)->consecutiveVictories = 0;
  return OpponentList(player, request.challengeCupMstId);
}
LUMO_ENDPOINT(Endpoints::ChallengeCupRematching, ReMatching);

ChallengeCupMatchRes Matching(Player& player, const ChallengeCupMatchReq& request) {
  CupToFight(player, request.challengeCupMstId);
  const auto match = MatchIn(player, request.challengeCupBattleDataId, kListed);
  const auto& rival = Rival(player, request.opponentUserId);
  match->opponentUserId = rival.userId;
  match->status = kMatched;
  match->updatedTime = player.Now();
  ChallengeCupMatchRes res;
  res.ChallengeCupBattleData = match;
  res.OpponentChallengeCupUserSeasonData =
      RivalSeason(rival, request.challengeCupMstId, Season(player, request.challengeCupMstId)->rank);
  res.OpponentUser = MakeShared<OpponentPvpUserEntity>(
      RivalEntity(player, rival, RankingOf(player, res.OpponentChallengeCupUserSeasonData->point)));
  return res;
}
LUMO_ENDPOINT(Endpoints::ChallengeCupMatching, Matching);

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
  if (deck->type != kDeckType || deck->objectId != request.challengeCupMstId || deck->cost == 0)
    throw Refusal("このパーティでは出撃できません。");
  if (deck->cost > CostCap(player, request.challengeCupMstId))
    throw Refusal("コストオーバーにより出撃することが出来ません。");
  if (!Points::Spend(player, Point::Fp, 1)) throw Refusal("挑戦ポイントが不足しています。");
  match->status = kFought;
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

// The bonus of the longest threshold that the streak has reached.
int StreakBonus(Player& player, int consecutiveVictories) {
  const auto rows = seq::SortedByDescending(player.Master<ChallengeCupConsecutiveVictoryBonusMstRecord>(),
                                            [](const auto& row) { return row->consecutiveVictories; });
  const auto row = seq::Find(rows, [&](const auto& row) { return row->consecutiveVictories <= consecutiveVictories; });
  return row ? row->pointBonus : 0;
}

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

// The points of a battle, as the season was before it: a win's base points, its streak bonus within the window and
// the boost of the season's first battles; a loss costs a few season points and adds none to the accumulated ones.
Gains GainsOf(Player& player, const ChallengeCupUserSeasonDataRecord& before, const std::string& opponentRank,
              bool isWin) {
  Gains gains;
  if (!isWin) {
    gains.Add("BattlePoint", "敗北", kLosePoint, 0);
    return gains;
  }
  const int base = WinPoint(player, before.rank, opponentRank);
  gains.Add("BattlePoint", "勝利ボーナス", base, base);
  const bool isInWindow = player.Now() < before.lastVictoryTime.AddMinutes(kStreakWindowMinutes);
  if (const int bonus = isInWindow ? StreakBonus(player, before.consecutiveVictories) : 0; bonus > 0)
    gains.Add("ConsecutiveVictory", "連勝ボーナス", bonus, bonus);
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

// The outcome, once: points with their breakdown, the streak, the rank, the medals of taking part and the first
// win's title.
ChallengeCupResultRes FinishBattle(Player& player, const ChallengeCupResultReq& request) {
  const auto match = MatchIn(player, request.challengeCupBattleDataId, kFought);
  const bool isWin = request.status == ArenaBattleStatus::ResultWinning;
  if (!isWin && request.status != ArenaBattleStatus::ResultLosing) throw Refusal("バトルの結果が正しくありません。");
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
  const bool isInWindow = player.Now() < season->lastVictoryTime.AddMinutes(kStreakWindowMinutes);
  auto& user = *player.One<ChallengeCupUserDataRecord>();
  if (isWin) {
    season->consecutiveVictories = isInWindow ? season->consecutiveVictories + 1 : 1;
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
LUMO_ENDPOINT(Endpoints::ChallengeCupBattleResult, FinishBattle);

// A battle that the client could not finish counts as lost, and ends the streak.
PvpQuitBattleRes QuitBattle(Player& player, const ChallengeCupBattleReq& request) {
  const auto match =
      FindOwn(player, &ChallengeCupBattleData::challengeCupBattleDataId, request.challengeCupBattleDataId);
  if (!match || match->status != kFought) return {};
  match->status = kLost;
  match->winnerUserId = match->opponentUserId;
  match->finishedTime = player.Now();
  const auto season = Season(player, match->challengeCupMstId);
  season->consecutiveVictories = 0;
  ++season->lose;
  ++player.One<ChallengeCupUserDataRecord>()->totalLose;
  return {};
}
LUMO_ENDPOINT(Endpoints::ChallengeCupBattleQuit, QuitBattle);

// The ranking of a cup: the computer players with the player among them, by season points.
ChallengeCupRankRes Ranking(Player& player, const ChallengeCupUserDataReq& request) {
  ChallengeCupRankRes res;
  const auto cup = FindMaster(player, &ChallengeCupMstRecord::challengeCupMstId, request.challengeCupMstId);
  if (!cup || cup->startTime > player.Now()) return res;
  const auto row = [](PvpUserEntity user, int point) {
    auto entry = MakeShared<ChallengeCupRankEntity>();
    entry->UserIcon = MakeShared<PvpUserEntity>(std::move(user));
    entry->RankingData = MakeShared<ChallengeCupRankingDataEntity>(ChallengeCupRankingDataEntity{.point = point});
    return entry;
  };
  const auto leader = [](int cardMstId, int level) {
    auto map = MakeShared<PvpCardDataMapEntity>();
    map->GearCardData = MakeShared<PvpCardDataEntity>(PvpCardDataEntity{.cardMstId = cardMstId, .level = level});
    return map;
  };
  for (const auto& rival : player.Master<PvpOpponentRecord>()) {
    PvpUserEntity user{.userId = rival->userId,
                       .name = rival->name,
                       .level = rival->level,
                       .userIconMstId = rival->userIconMstId,
                       .symbolMstId = rival->symbolMstId};
    user.CardDataMap = leader(rival->cardMstId_1 != 0 ? rival->cardMstId_1 : rival->cardMstId_3, rival->cardLevel);
    res.ChallengeCupRankingUserDataList.push_back(row(std::move(user), rival->point / 10));
  }
  if (const auto season =
          FindOwn(player, &ChallengeCupUserSeasonDataRecord::challengeCupMstId, request.challengeCupMstId)) {
    const auto& me = *player.One<UserDataRecord>();
    PvpUserEntity user{.userId = static_cast<int>(player.Id()),
                       .name = me.name,
                       .level = me.level,
                       .userIconMstId = me.userIconMstId,
                       .symbolMstId = me.symbolMstId};
    const auto card = seq::Find(player.Rows<CardDataRecord>(), [](const auto&) { return true; });
    if (card) user.CardDataMap = leader(card->cardMstId, card->level);
    res.ChallengeCupRankingUserDataList.push_back(row(std::move(user), season->point));
  }
  res.ChallengeCupRankingUserDataList = seq::SortedByDescending(
      res.ChallengeCupRankingUserDataList, [](const auto& entry) { return entry->RankingData->point; });
  for (size_t place = 0; place < res.ChallengeCupRankingUserDataList.size(); ++place)
    res.ChallengeCupRankingUserDataList[place]->RankingData->rank = static_cast<int>(place) + 1;
  return res;
}
LUMO_ENDPOINT(Endpoints::ChallengeCupRank, Ranking);

// The rewards of the ranking band that the cup ended in, once, after its battles.
ChallengeCupRewardRes Reward(Player& player, const ChallengeCupUserDataReq& request) {
  auto& user = *player.One<ChallengeCupUserDataRecord>();
  const int cupId = request.challengeCupMstId;
  if (cupId == 0 || user.rewardChallengeCupMstId != cupId || IsRewardReceived(player, cupId))
    throw Refusal("受け取れる報酬はありません。");
  const auto season = Require(FindOwn(player, &ChallengeCupUserSeasonDataRecord::challengeCupMstId, cupId));
  AddRow<CupRewardReceipt>(player)->challengeCupMstId = cupId;
  user.rewardChallengeCupMstId = 0;
  ChallengeCupRewardRes res;
  ObtainedStuffs obtained;
  const auto band = seq::Find(player.Master<ChallengeCupRankingMstRecord>(),
                              [&](const auto& row) { return row->ranking >= season->afterRanking; });
  for (const auto& reward : player.Master<ChallengeCupRankingRewardMstRecord>()) {
    if (!band || reward->challengeCupRankingMstId != band->challengeCupRankingMstId ||
        reward->challengeCupMstId != cupId)
      continue;
    Grant(player,
          {.presentType = reward->presentType, .objectId = reward->objectId, .num = reward->num, .note = "闘技場報酬"},
          obtained);
    res.ChallengeCupRankingRewardMstList.push_back(reward);
  }
  res.PresentList = MakeShared<PvpPresentList>();
  res.PresentList->itemDataList = obtained.itemDataList;
  res.PresentList->presentDataList = obtained.presentDataList;
  res.PresentList->userData = player.One<UserDataRecord>();
  res.ChallengeCupUserSeasonData = season;
  return res;
}
LUMO_ENDPOINT(Endpoints::ChallengeCupReward, Reward);

}  // namespace
}  // namespace Lumo::Server
