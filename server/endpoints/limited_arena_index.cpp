// The limited arena's index: the player's season and standing, the opponent drawn each day with three defence parties,
// and the day's three battles.
#include "api/records/limited_arena_records.h"
#include "data/player/records/deck_records.h"
#include "server/endpoints/arena_decks.h"
#include "server/endpoints/arena_rivals.h"
#include "server/endpoints/limited_arena.h"
#include "server/frame/endpoint.h"
#include "server/player/rows.h"

namespace Lumo::Server::LimitedArena {
namespace {

// The same number sets how many battles DayBattles makes and how many defence parties DefenceOf
// lists, so that every battleNo from 1 to 3 has a party with the same deckIndex.
constexpr int kBattlesADay = 3;

// Days are counted from 1 by calendar date, not by hours passed: an arena that starts on the 10th
// at 15:00 is on day 2 from midnight of the 11th. The battles of a day and its opponent both hang
// on this number.
int DayNo(Player& player, const LimitedArenaMstRecord& arena) {
  return static_cast<int>((player.Now().Date() - arena.startTime.Date()).TotalDays()) + 1;
}

// The opponents take turns by day, and every fourth day has none.
Shared<LimitedArenaRivalRecord> DrawnRival(Player& player, int dayNo) {
  const auto& rivals = player.Master<LimitedArenaRivalRecord>();
  // One turn more than there are rivals makes the free day. With three rivals, days 1, 2 and 3
  // give turns 0, 1 and 2, day 4 gives turn 3, which has no rival and returns null, and day 5
  // starts over at 0. The added one also keeps the divisor above zero when the table is empty.
  const int turn = (dayNo - 1) % (seq::Size(rivals) + 1);
  return turn < seq::Size(rivals) ? rivals[turn] : nullptr;
}

// The day's three battles, made on the first look of the day.
SharedList<LimitedArenaBattleDataRecord> DayBattles(Player& player, const LimitedArenaMstRecord& arena) {
  const int dayNo = DayNo(player, arena);
  auto battles = seq::Where(player.Rows<LimitedArenaBattleDataRecord>(), [&](const auto& battle) {
    return battle->limitedArenaMstId == arena.limitedArenaMstId && battle->battleDayNo == dayNo;
  });
  // Later looks get the stored rows with the status they have reached; making them again would
  // bring back battles that were already fought.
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
    // Without a rival the battles are born decided, with the player as winner. They are never
    // kMatching, so StartBattle refuses them and the index names none of them as the next battle.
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
    // The deck record is copied for each party because type and deckIndex are written to it; with
    // one shared record all three parties would end up with deckIndex 3.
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
  // Comes before the season is read, so that the season shown already counts a battle left under
  // way as lost. Such a loss adds no points, since it is settled as no win and with no member
  // standing.
  CloseAbandonedBattles(player, arenaId);
  const auto season = Season(player, arenaId);
  // Does nothing while battles can still be fought. Afterwards the first call fixes the final
  // place, and the band's id stays on the season until the reward is taken.
  SettleRanking(player, *arena, *season);
  // True between the end of the battles and the close of the arena, whether or not this player has
  // a reward waiting.
  res.isReceiveRewardTime = !IsBattlePeriod(player, *arena);
  const auto standing = Standing(player, arenaId);
  // A reference into the response, so what is filled in below is part of the answer at whichever
  // return the handler leaves.
  auto& me = *(res.PlayerUser = MakeShared<PlayerUser>());
  me.LimitedArenaUserSeasonData = season;
  me.RankingData = MakeShared<RankingData>(RankingData{.rank = season->userId == 0 ? 0 : RankingOf(player, *season)});
  me.PvpUserData = PvpUserOf(standing->grade, standing->limitedArenaSymbolType);
  me.contentList = LimitedArenaContents(player, arenaId);
  me.isDefenceDeckEdited = IsDefenceComplete(player, arenaId);
  // The defence earns no points of its own here, so the detail lists none: it says that there are none yet.
  res.OpponentUser = MakeShared<OpponentUser>();
  // Leaving here also keeps DayBattles from adding rows for a player who does not take part or
  // once the battles are over.
  if (season->userId == 0 || !IsBattlePeriod(player, *arena)) return res;
  me.LimitedArenaBattleDataList = DayBattles(player, *arena);
  const auto next =
      seq::Find(me.LimitedArenaBattleDataList, [](const auto& battle) { return battle->status == kMatching; });
  me.NextLimitedArenaBattleDataId = next ? next->limitedArenaBattleDataId : 0;
  // Drawn from the same day number as in DayBattles, so the opponent shown is the one written into
  // battles made today. On a free day the opponent stays empty.
  const auto rival = DrawnRival(player, DayNo(player, *arena));
  if (!rival) return res;
  // The arena's own rival row has the grade, symbol, league and points; the party comes from the
  // regular arena's opponent with the same user id, so a rival needs a row in both tables.
  const auto& pvpRival = *Require(FindMaster(player, &PvpOpponentRecord::userId, rival->userId));
  auto& opponent = *res.OpponentUser;
  opponent.contentList = DefenceOf(player, pvpRival);
  opponent.UserData = opponent.contentList.front()->UserData;
  opponent.PvpUserData = PvpUserOf(rival->grade, rival->limitedArenaSymbolType);
  // One more than the rivals of the league with strictly more points, so equals share a place:
  // 300, 200 and 200 points give 1, 2 and 2.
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
