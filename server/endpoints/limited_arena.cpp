// The limited arena, on the server's clock: the player's season and standing, the opponent drawn each day with three
// defence parties and the day's three battles. The battles are fought in limited_arena_battle.cpp, the ranking and its
// reward are in limited_arena_ranking.cpp, and the parties are saved in arena_party.cpp.
#include "server/endpoints/limited_arena.h"

#include "api/records/limited_arena_records.h"
#include "data/player/records/deck_records.h"
#include "server/endpoints/arena_decks.h"
#include "server/endpoints/arena_rivals.h"
#include "server/frame/endpoint.h"
#include "server/player/rows.h"

namespace Lumo::Server::LimitedArena {

LUMO_RECORD_TYPE(LimitedArenaStanding);

namespace {

constexpr int kBattlesADay = 3;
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
  return 1 + seq::Count(player.Master<LimitedArenaRivalRecord>(), [&](const auto& rival) {
           return rival->leagueType == season.leagueType && rival->accumulationPoint > season.accumulationPoint;
         });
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

namespace {

int DayNo(Player& player, const LimitedArenaMstRecord& arena) {
  return static_cast<int>((player.Now().Date() - arena.startTime.Date()).TotalDays()) + 1;
}

// The opponents take turns by day, and every fourth day has none.
Shared<LimitedArenaRivalRecord> DrawnRival(Player& player, int dayNo) {
  const auto& rivals = player.Master<LimitedArenaRivalRecord>();
  const int turn = (dayNo - 1) % (seq::Size(rivals) + 1);
  return turn < seq::Size(rivals) ? rivals[turn] : nullptr;
}

// The day's three battles, made on the first look of the day.
SharedList<LimitedArenaBattleDataRecord> DayBattles(Player& player, const LimitedArenaMstRecord& arena) {
  const int dayNo = DayNo(player, arena);
  auto battles = seq::Where(player.Rows<LimitedArenaBattleDataRecord>(), [&](const auto& battle) {
    return battle->limitedArenaMstId == arena.limitedArenaMstId && battle->battleDayNo == dayNo;
  });
  if (!battles.empty()) return battles;
  const auto rival = DrawnRival(player, dayNo);
  for (int battleNo = 1; battleNo <= kBattlesADay; ++battleNo) {
    const auto battle = AddRow<LimitedArenaBattleDataRecord>(player);
    battle->limitedArenaBattleDataId = player.NextId();
    battle->limitedArenaMstId = arena.limitedArenaMstId;
    battle->battleDayNo = dayNo;
    battle->battleNo = battleNo;
    battle->playerUserId = static_cast<int>(player.Id());
    battle->opponentUserId = rival ? rival->userId : 0;
    battle->status = rival ? kMatching : kWinByDefault;
    if (!rival) battle->winnerUserId = battle->playerUserId;
    battles.push_back(battle);
  }
  return battles;
}

// The rival's three defence parties: its party of the regular arena, once for each number.
SharedList<OpponentContent> DefenceOf(Player& player, const PvpOpponentRecord& rival) {
  SharedList<OpponentContent> contents;
  const OpponentPvpUserEntity entity = RivalEntity(player, rival, 0);
  for (int deckIndex = 1; deckIndex <= kBattlesADay; ++deckIndex) {
    auto content = MakeShared<OpponentContent>();
    content->UserData = entity.UserData;
    content->DeckData = MakeShared<DeckDataRecord>(*entity.DeckData);
    content->DeckData->type = "defence";
    content->DeckData->deckIndex = deckIndex;
    content->DeckCardDataList = entity.DeckCardDataList;
    content->CardDataList = entity.CardDataList;
    contents.push_back(content);
  }
  return contents;
}

LimitedArenaTopRes LimitedArenaIndex(Player& player, const LimitedArenaTopReq&) {
  const auto arena = RunningArena(player);
  const int arenaId = arena->limitedArenaMstId;
  LimitedArenaTopRes res;
  const auto ofArena = [&](const auto& rows) {
    return seq::Where(rows, [&](const auto& row) { return row->limitedArenaMstId == arenaId; });
  };
  res.LimitedArenaParamRuleEffectiveMstList = ofArena(player.Master<LimitedArenaParamRuleEffectiveMstRecord>());
  res.LimitedArenaFieldRuleMstList = ofArena(player.Master<LimitedArenaFieldRuleMstRecord>());
  res.LimitedArenaFieldRuleInvalidMstList = ofArena(player.Master<LimitedArenaFieldRuleInvalidMstRecord>());
  res.LimitedArenaSkillInvalidMstList = ofArena(player.Master<LimitedArenaSkillInvalidMstRecord>());
  res.LimitedArenaPointViewDataList = ofArena(player.Master<LimitedArenaPointMstRecord>());
  const auto season = Season(player, arenaId);
  SettleRanking(player, *arena, *season);
  res.isReceiveRewardTime = !IsBattlePeriod(player, *arena);
  const auto standing = Standing(player, arenaId);
  auto& me = *(res.PlayerUser = MakeShared<PlayerUser>());
  me.LimitedArenaUserSeasonData = season;
  me.RankingData = MakeShared<RankingData>(RankingData{.rank = season->userId == 0 ? 0 : RankingOf(player, *season)});
  me.PvpUserData = PvpUserOf(standing->grade, standing->limitedArenaSymbolType);
  me.contentList = LimitedArenaContents(player, arenaId);
  me.isDefenceDeckEdited = IsDefenceComplete(player, arenaId);
  me.DefenceAccumulationPointList.push_back(
      MakeShared<DefenceAccumulationPointData>(DefenceAccumulationPointData{"防衛パーティを3つ編成する", 30}));
  res.OpponentUser = MakeShared<OpponentUser>();
  if (season->userId == 0 || !IsBattlePeriod(player, *arena)) return res;
  me.LimitedArenaBattleDataList = DayBattles(player, *arena);
  const auto next =
      seq::Find(me.LimitedArenaBattleDataList, [](const auto& battle) { return battle->status == kMatching; });
  me.NextLimitedArenaBattleDataId = next ? next->limitedArenaBattleDataId : 0;
  const auto rival = DrawnRival(player, DayNo(player, *arena));
  if (!rival) return res;
  const auto& pvpRival = *Require(FindMaster(player, &PvpOpponentRecord::userId, rival->userId));
  auto& opponent = *res.OpponentUser;
  opponent.contentList = DefenceOf(player, pvpRival);
  opponent.UserData = opponent.contentList.front()->UserData;
  opponent.PvpUserData = PvpUserOf(rival->grade, rival->limitedArenaSymbolType);
  opponent.RankingData = MakeShared<RankingData>(RankingData{
      .rank = 1 + seq::Count(player.Master<LimitedArenaRivalRecord>(), [&](const auto& other) {
                return other->leagueType == rival->leagueType && other->accumulationPoint > rival->accumulationPoint;
              })});
  opponent.LimitedArenaUserSeasonData = MakeShared<LimitedArenaUserSeasonDataRecord>(
      LimitedArenaUserSeasonDataRecord{.limitedArenaMstId = arenaId,
                                       .userId = rival->userId,
                                       .leagueType = rival->leagueType,
                                       .accumulationPoint = rival->accumulationPoint});
  return res;
}
LUMO_ENDPOINT(Endpoints::LimitedArenaCupData, LimitedArenaIndex);

}  // namespace
}  // namespace Lumo::Server::LimitedArena
