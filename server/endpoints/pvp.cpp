// The regular arena: numbered terms on the server's clock, the player's standing in each, matching against the
// computer players of the PvpOpponent table, the ranking, and the reward of a finished term. The parties are in
// arena_party.cpp.
#include "data/master/records/pvp.h"
#include "api/records/pvp_records.h"
#include "data/master/records/card.h"
#include "data/master/records/formation.h"
#include "data/player/records/card_records.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {
namespace {

constexpr char kLowestRank[] = "J3";
constexpr int kArenaSlots = 5;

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

Shared<CardDataRecord> RivalCard(Player& player, int64_t cardDataId, int cardMstId, int level) {
  const auto master = Require(FindMaster(player, &CardMstRecord::cardMstId, cardMstId));
  return MakeShared<CardDataRecord>(CardDataRecord{.cardDataId = cardDataId,
                                                   .cardMstId = cardMstId,
                                                   .level = std::min(level, master->maxLevel),
                                                   .skillLevel_1 = 1,
                                                   .skillLevel_2 = 1});
}

// The rival's party: a character with its support card on each filled slot.
OpponentPvpUserEntity EntityOf(Player& player, const PvpOpponentRecord& rival) {
  OpponentPvpUserEntity entity;
  entity.UserData = MakeShared<UserDataRecord>();
  entity.UserData->userId = rival.userId;
  entity.UserData->name = rival.name;
  entity.UserData->level = rival.level;
  entity.UserData->userIconMstId = rival.userIconMstId;
  entity.UserData->symbolMstId = rival.symbolMstId;
  entity.DeckData = MakeShared<DeckDataRecord>(
      DeckDataRecord{.deckDataId = rival.userId, .deckIndex = 1, .userId = rival.userId, .type = "pvp_2"});
  const int characters[kArenaSlots] = {rival.cardMstId_1, rival.cardMstId_2, rival.cardMstId_3, rival.cardMstId_4,
                                       rival.cardMstId_5};
  for (int slot = 1; slot <= kArenaSlots; ++slot) {
    const int cardMstId = characters[slot - 1];
    for (int cardIndex = 1; cardIndex <= 2; ++cardIndex) {
      const int mstId = cardMstId == 0 ? 0 : cardIndex == 1 ? cardMstId : rival.supportCardMstId;
      const int64_t cardDataId = mstId == 0 ? 0 : int64_t{rival.userId} * 100 + slot * 10 + cardIndex;
      entity.DeckCardDataList.push_back(
          MakeShared<DeckCardDataRecord>(DeckCardDataRecord{.deckCardDataId = cardDataId,
                                                            .deckDataId = rival.userId,
                                                            .deckUnitDataId = rival.userId * 10 + slot,
                                                            .deckIndex = slot,
                                                            .cardIndex = cardIndex,
                                                            .userId = rival.userId,
                                                            .cardDataId = cardDataId,
                                                            .cardMstId = mstId}));
      if (mstId == 0) continue;
      const auto card = RivalCard(player, cardDataId, mstId, cardIndex == 1 ? rival.cardLevel : rival.cardLevel / 2);
      card->userId = rival.userId;
      entity.CardDataList.push_back(card);
      entity.DeckData->cost += Require(FindMaster(player, &CardMstRecord::cardMstId, mstId))->cost;
    }
  }
  entity.RankingData = MakeShared<PvpRankingEntity>(PvpRankingEntity{.rank = RankingOf(player, rival.point)});
  const auto formation = FindMaster(player, &FormationMstRecord::formationMstId, rival.formationMstId);
  entity.FormationData = MakeShared<OpponentPvpFormationDataEntity>(
      OpponentPvpFormationDataEntity{.formationMstId = rival.formationMstId,
                                     .userId = rival.userId,
                                     .level = rival.formationLevel,
                                     .formationName = formation ? formation->formationName : ""});
  return entity;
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
  res.OpponentUser = MakeShared<OpponentPvpUserEntity>(EntityOf(player, rival));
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

}  // namespace
}  // namespace Lumo::Server
