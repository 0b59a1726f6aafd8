// The regular arena: numbered terms on the server's clock, the player's standing in each, matching against the
// computer players of the PvpOpponent table, the ranking, and the reward of a finished term. The parties are in
// arena_party.cpp.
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
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {
namespace {

constexpr char kLowestRank[] = "J3";
constexpr char kArenaDeck[] = "pvp_2";
constexpr int kWinPoint = 30, kLosePoint = -15, kFriendPoint = 5, kStreakWindowMinutes = 60;
constexpr int kFirstWinSymbolMstId = 4;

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

// The term that the player's standing belongs to.
struct PvpProgress {
  int pvpDataId = 0;
};
LUMO_RECORD(PvpProgress, void, pvpDataId);

LUMO_RECORD_TYPE(PvpTermStanding);
LUMO_RECORD_TYPE(PvpProgress);

struct Term {
  int pvpDataId = 0;
  DateTime startTime, closeTime, endTime;  // battles until the close; the ranking is worked out until the end
};

const PvpScheduleRecord& Schedule(Player& player) {
  const auto& rows = player.Master<PvpScheduleRecord>();
  if (rows.empty()) throw Refusal("闘技場は開催されていません。");
  return *rows.front();
}

Term TermNumbered(Player& player, int pvpDataId) {
  const auto& schedule = Schedule(player);
  Term term{.pvpDataId = pvpDataId};
  term.startTime = schedule.firstStartTime.AddDays(static_cast<double>(schedule.termDays) * (pvpDataId - 1));
  term.endTime = term.startTime.AddDays(schedule.termDays);
  term.closeTime = term.endTime.AddHours(-schedule.countingHours);
  return term;
}

// Before the first term there is none: its number is 0.
Term CurrentTerm(Player& player) {
  const auto& schedule = Schedule(player);
  const double days = (player.Now() - schedule.firstStartTime).TotalDays();
  if (days < 0) return {};
  return TermNumbered(player, static_cast<int>(days / schedule.termDays) + 1);
}

bool IsOpen(Player& player, const Term& term) {
  return term.pvpDataId > 0 && term.startTime <= player.Now() && player.Now() < term.closeTime;
}

Shared<PvpEntity> EntityOf(const Term& term) {
  return MakeShared<PvpEntity>(
      PvpEntity{.pvpDataId = term.pvpDataId, .startTime = term.startTime, .closeTime = term.closeTime});
}

// The place that a number of points earns among the computer players.
int RankingOf(Player& player, int point) {
  return 1 + seq::Count(player.Master<PvpOpponentRecord>(), [&](const auto& rival) { return rival->point > point; });
}

// The player's standing in the current term. A new term keeps the rank and points, clears the record of the term
// before and offers its reward.
Shared<PvpDataRecord> Standing(Player& player) {
  const auto standing = FindOrAdd(player, &PvpDataRecord::userId, static_cast<int>(player.Id()));
  if (standing->rank.empty()) standing->rank = kLowestRank;
  PvpProgress& progress = *player.One<PvpProgress>();
  const int current = CurrentTerm(player).pvpDataId;
  if (progress.pvpDataId == current) return standing;
  if (progress.pvpDataId != 0) {
    auto& finished = *AddRow<PvpTermStanding>(player);
    finished = {.pvpDataId = progress.pvpDataId,
                .rank = standing->rank,
                .point = standing->point,
                .ranking = RankingOf(player, standing->point),
                .win = standing->win,
                .lose = standing->lose};
    standing->rewardPvpDataId = progress.pvpDataId;
    standing->win = standing->lose = standing->consecutiveVictories = 0;
  }
  progress.pvpDataId = current;
  return standing;
}

PvpUserDataRes PvpUserData(Player& player, const PvpDataReq& request) {
  const auto standing = Standing(player);
  PvpUserDataRes res;
  const int current = CurrentTerm(player).pvpDataId;
  if (request.pvpDataId == 0 || request.pvpDataId == current) {
    if (current == 0) throw Refusal("闘技場は開催されていません。");
    res.PvpData = EntityOf(CurrentTerm(player));
    res.PvpUserData = standing;
    res.RankingData = MakeShared<PvpRankingEntity>(PvpRankingEntity{.rank = RankingOf(player, standing->point)});
    return res;
  }
  if (request.pvpDataId < 1 || request.pvpDataId > current) throw Refusal("このタームの記録はありません。");
  res.PvpData = EntityOf(TermNumbered(player, request.pvpDataId));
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
  Standing(player);
  return {.isPvpOpen = IsOpen(player, CurrentTerm(player))};
}
LUMO_ENDPOINT(Endpoints::PvpIsOpen, IsOpenPvp);

Shared<PvpDataRecord> StandingOf(const PvpOpponentRecord& rival) {
  return MakeShared<PvpDataRecord>(PvpDataRecord{.userId = rival.userId,
                                                 .point = rival.point,
                                                 .rank = rival.rank,
                                                 .win = rival.win,
                                                 .lose = rival.lose,
                                                 .totalWin = rival.win,
                                                 .totalLose = rival.lose,
                                                 .consecutiveVictories = rival.consecutiveVictories,
                                                 .mainDeckDataId = rival.userId,
                                                 .limitedArenaSymbolType = rival.limitedArenaSymbolType});
}

Shared<PvpBattleDataRecord> OpenMatch(Player& player, int64_t pvpBattleDataId) {
  const auto match = FindOwn(player, &PvpBattleDataRecord::pvpBattleDataId, pvpBattleDataId);
  if (!match || match->status != kMatched) throw Refusal("対戦相手が見つかりません。");
  return match;
}

// Another rival than the one just fought or replaced, where there is one.
PvpMatchingRes Match(Player& player, int pvpDataId, int avoidUserId) {
  const Term term = CurrentTerm(player);
  if (!IsOpen(player, term) || pvpDataId != term.pvpDataId) throw Refusal("バトル期間外です。");
  auto rivals =
      seq::Where(player.Master<PvpOpponentRecord>(), [&](const auto& rival) { return rival->userId != avoidUserId; });
  if (rivals.empty()) rivals = player.Master<PvpOpponentRecord>();
  if (rivals.empty()) throw Refusal("対戦相手が見つかりません。");
  const auto& rival = *rivals[player.Random().Range(0, static_cast<int>(rivals.size()) - 1)];
  const auto match = AddRow<PvpBattleDataRecord>(player);
  match->pvpBattleDataId = (int64_t{player.Id()} << 32) | static_cast<uint32_t>(player.NextId());
  match->pvpDataId = term.pvpDataId;
  match->playerUserId = static_cast<int>(player.Id());
  match->opponentUserId = rival.userId;
  match->status = kMatched;
  PvpMatchingRes res;
  res.PvpBattleData = match;
  res.OpponentPvpUserData = StandingOf(rival);
  res.OpponentUser = MakeShared<OpponentPvpUserEntity>(RivalEntity(player, rival, RankingOf(player, rival.point)));
  return res;
}

PvpMatchingRes Matching(Player& player, const PvpDataReq& request) {
  Standing(player);
  return Match(player, request.pvpDataId, 0);
}
LUMO_ENDPOINT(Endpoints::PvpMatching, Matching);

// A new rival costs the streak.
PvpMatchingRes ReMatching(Player& player, const PvpDataReq& request) {
  const auto standing = Standing(player);
  const auto old = OpenMatch(player, request.pvpBattleDataId);
  old->status = kReplaced;
  standing->consecutiveVictories = 0;
  return Match(player, request.pvpDataId, old->opponentUserId);
}
LUMO_ENDPOINT(Endpoints::PvpReMatching, ReMatching);

// The character of the first filled slot of the player's arena party.
Shared<CardDataRecord> LeaderOf(Player& player, int deckDataId) {
  for (const auto& slot : FindAll(player.Rows<DeckCardDataRecord>(), &DeckCardDataRecord::deckDataId, deckDataId)) {
    if (slot->cardIndex == 1 && slot->cardDataId != 0)
      return FindOwn(player, &CardDataRecord::cardDataId, slot->cardDataId);
  }
  return nullptr;
}

// The ranking of a term: the computer players with the player among them, by points.
PvpDataRes Ranking(Player& player, const PvpDataReq& request) {
  const auto standing = Standing(player);
  const int current = CurrentTerm(player).pvpDataId;
  const int pvpDataId = request.pvpDataId == 0 ? current : request.pvpDataId;
  if (pvpDataId < 1 || pvpDataId > current) throw Refusal("このタームの記録はありません。");
  PvpDataRes res;
  res.PvpData = EntityOf(TermNumbered(player, pvpDataId));
  const auto row = [&](const PvpOpponentRecord& rival) {
    auto entry = MakeShared<PvpRankEntity>();
    entry->UserIcon = MakeShared<PvpUserEntity>(PvpUserEntity{.userId = rival.userId,
                                                              .name = rival.name,
                                                              .level = rival.level,
                                                              .userIconMstId = rival.userIconMstId,
                                                              .symbolMstId = rival.symbolMstId});
    entry->UserIcon->CardDataMap = MakeShared<PvpCardDataMapEntity>();
    entry->UserIcon->CardDataMap->GearCardData = MakeShared<PvpCardDataEntity>(PvpCardDataEntity{
        .cardMstId = rival.cardMstId_1 != 0 ? rival.cardMstId_1 : rival.cardMstId_3, .level = rival.cardLevel});
    entry->RankingData = MakeShared<PvpRankingDataEntity>(PvpRankingDataEntity{
        .rank = rival.rank, .point = rival.point, .limitedArenaSymbolType = rival.limitedArenaSymbolType});
    return entry;
  };
  for (const auto& rival : player.Master<PvpOpponentRecord>()) res.PvpRankingUserDataList.push_back(row(*rival));
  const auto finished = FindOwn(player, &PvpTermStanding::pvpDataId, pvpDataId);
  if (pvpDataId == current || finished) {
    PvpOpponentRecord self{.userId = static_cast<int>(player.Id()),
                           .rank = finished ? finished->rank : standing->rank,
                           .point = finished ? finished->point : standing->point};
    const auto& user = *player.One<UserDataRecord>();
    if (const auto leader = LeaderOf(player, standing->mainDeckDataId)) {
      self.cardMstId_1 = leader->cardMstId;
      self.cardLevel = leader->level;
    }
    self.name = user.name;
    self.level = user.level;
    self.userIconMstId = user.userIconMstId;
    self.symbolMstId = user.symbolMstId;
    res.PvpRankingUserDataList.push_back(row(self));
  }
  res.PvpRankingUserDataList =
      seq::SortedByDescending(res.PvpRankingUserDataList, [](const auto& entry) { return entry->RankingData->point; });
  for (size_t place = 0; place < res.PvpRankingUserDataList.size(); ++place)
    res.PvpRankingUserDataList[place]->rank = static_cast<int>(place) + 1;
  return res;
}
LUMO_ENDPOINT(Endpoints::PvpData, Ranking);

// The rewards of the rank that the term ended in, and of the ranking band, once.
PvpRewardRes Reward(Player& player, const PvpDataReq& request) {
  const auto standing = Standing(player);
  if (request.pvpDataId == 0 || standing->rewardPvpDataId != request.pvpDataId)
    throw Refusal("受け取れる報酬はありません。");
  // A standing that names a pending term without having kept it ends that term as it stands now.
  auto finished = FindOwn(player, &PvpTermStanding::pvpDataId, request.pvpDataId);
  if (!finished) {
    finished = AddRow<PvpTermStanding>(player);
    *finished = {.pvpDataId = request.pvpDataId,
                 .rank = standing->rank,
                 .point = standing->point,
                 .ranking = RankingOf(player, standing->point)};
  }
  if (finished->isRewardReceived) throw Refusal("受け取れる報酬はありません。");
  finished->isRewardReceived = true;
  standing->rewardPvpDataId = 0;
  ObtainedStuffs obtained;
  const auto give = [&](const std::string& presentType, int objectId, int num) {
    Grant(player, {.presentType = presentType, .objectId = objectId, .num = num, .note = "闘技場報酬"}, obtained);
  };
  PvpRewardRes res;
  if (const auto rank = FindMaster(player, &PvpRankMstRecord::rank, finished->rank)) {
    for (const auto& reward :
         FindAll(player.Master<PvpRankRewardMstRecord>(), &PvpRankRewardMstRecord::pvpRankMstId, rank->pvpRankMstId)) {
      give(reward->presentType, reward->objectId, reward->num);
      res.PvpRankRewardMstList.push_back(
          MakeShared<PvpRankRewardData>(PvpRankRewardData{.pvpRankMstId = reward->pvpRankMstId,
                                                          .presentType = reward->presentType,
                                                          .objectId = reward->objectId,
                                                          .num = reward->num}));
    }
  }
  const auto band = seq::Find(player.Master<PvpRankingMstRecord>(),
                              [&](const auto& row) { return row->ranking >= finished->ranking; });
  if (band) {
    for (const auto& reward : FindAll(player.Master<PvpRankingRewardMstRecord>(),
                                      &PvpRankingRewardMstRecord::pvpRankingMstId, band->pvpRankingMstId)) {
      give(reward->presentType, reward->objectId, reward->num);
      res.PvpRankingRewardMstList.push_back(MakeShared<PvpRankRewardData>(
          PvpRankRewardData{.presentType = reward->presentType, .objectId = reward->objectId, .num = reward->num}));
    }
  }
  res.PresentList = MakeShared<PvpPresentList>();
  res.PresentList->itemDataList = obtained.itemDataList;
  res.PresentList->presentDataList = obtained.presentDataList;
  res.PresentList->userData = player.One<UserDataRecord>();
  res.PvpUserSeasonData = MakeShared<PvpUserSeasonData>();
  res.PvpUserSeasonData->afterRank = finished->rank;
  res.PvpUserSeasonData->afterRanking = finished->ranking;
  return res;
}
LUMO_ENDPOINT(Endpoints::PvpReward, Reward);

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

int StreakBonus(Player& player, int consecutiveVictories) {
  int bonus = 0;
  for (const auto& row : seq::SortedBy(player.Master<PvpConsecutiveVictoryBonusMstRecord>(),
                                       [](const auto& row) { return row->pvpConsecutiveVictoryBonusMstId; })) {
    if (row->consecutiveVictories > consecutiveVictories) break;
    bonus = row->pointBonus;
  }
  return bonus;
}

// Whether the week of the battle, from Monday, has seen no battle of the player's before this one.
bool IsFirstOfWeek(Player& player, const PvpBattleDataRecord& match) {
  const DateTime now = player.Now();
  const int fromMonday = (static_cast<int>(now.DayOfWeek()) + 6) % 7;
  const DateTime monday = now.Date().AddDays(-fromMonday);
  return !seq::Any(player.Rows<PvpBattleDataRecord>(), [&](const auto& other) {
    return other.Get() != &match && other->finishedTime >= monday && (other->status == kWon || other->status == kLost);
  });
}

// The outcome, once: points with their breakdown, the streak, the rank, friend points and the first win's title.
PvpResultRes FinishBattle(Player& player, const PvpResultReq& request) {
  const auto standing = Standing(player);
  const auto match = MatchToFight(player, request.pvpBattleDataId, kFought);
  const bool isWin = request.status == ArenaBattleStatus::ResultWinning;
  if (!isWin && request.status != ArenaBattleStatus::ResultLosing) throw Refusal("バトルの結果が正しくありません。");
  PvpResultRes res;
  res.BeforePvpUserData = MakeShared<PvpDataRecord>(*standing);
  const auto addBonus = [&](const std::string& type, const std::string& text, int point) {
    res.PvpBattlePointBonusList.push_back(
        MakeShared<PvpBattlePointBonusList>(PvpBattlePointBonusList{type, text, point}));
    return point;
  };
  int gained = addBonus("BattlePoint", isWin ? "勝利ボーナス" : "敗北", isWin ? kWinPoint : kLosePoint);
  if (isWin) {
    const bool isInWindow = player.Now() < standing->lastVictoryTime.AddMinutes(kStreakWindowMinutes);
    standing->consecutiveVictories = isInWindow ? standing->consecutiveVictories + 1 : 1;
    if (const int bonus = StreakBonus(player, standing->consecutiveVictories); bonus > 0 && isInWindow)
      gained += addBonus("ConsecutiveVictory", "連勝ボーナス", bonus);
    if (IsFirstOfWeek(player, *match)) gained += addBonus("WeekFirstBoost", "週初回ボーナス", kWinPoint);
    standing->lastVictoryTime = player.Now();
    ++standing->win;
    ++standing->totalWin;
  } else {
    standing->consecutiveVictories = 0;
    ++standing->lose;
    ++standing->totalLose;
  }
  standing->point = std::max(0, standing->point + gained);
  standing->rank = RankAfter(player, standing->rank, standing->point);
  match->status = isWin ? kWon : kLost;
  match->winnerUserId = isWin ? static_cast<int>(player.Id()) : match->opponentUserId;
  match->finishedTime = player.Now();
  player.One<UserDataRecord>()->friendPoint += kFriendPoint;
  res.FriendPoint = kFriendPoint;
  if (isWin && standing->totalWin == 1) {
    ObtainedStuffs obtained;
    Grant(player, {.presentType = "symbol", .objectId = kFirstWinSymbolMstId, .num = 1}, obtained);
    if (const auto symbol = FindMaster(player, &SymbolMstRecord::symbolMstId, kFirstWinSymbolMstId))
      res.achievementMissionTitleList.push_back(symbol->name);
  }
  res.PvpBattleData = match;
  res.AfterPvpUserData = MakeShared<PvpDataRecord>(*standing);
  return res;
}
LUMO_ENDPOINT(Endpoints::PvpResult, FinishBattle);

// A battle that the client could not finish counts as lost, and ends the streak.
PvpQuitBattleRes QuitBattle(Player& player, const PvpQuitBattleReq& request) {
  const auto standing = Standing(player);
  const auto match = FindOwn(player, &PvpBattleDataRecord::pvpBattleDataId, request.pvpBattleDataId);
  if (!match || match->status != kFought) return {};
  match->status = kLost;
  match->winnerUserId = match->opponentUserId;
  match->finishedTime = player.Now();
  standing->consecutiveVictories = 0;
  ++standing->lose;
  ++standing->totalLose;
  return {};
}
LUMO_ENDPOINT(Endpoints::PvpQuitBattle, QuitBattle);

}  // namespace
}  // namespace Lumo::Server
