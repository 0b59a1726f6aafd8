// The limited arena, on the server's clock: the player's season and standing, the opponent drawn each day with three
// defence parties and the day's three battles, the battle with the arena's field rules and the points of its
// conditions, the ranking of both leagues and its reward once the battles are over. The parties are saved in
// arena_party.cpp.
#include "api/records/limited_arena_records.h"
#include "data/master/records/card.h"
#include "data/player/records/card_records.h"
#include "data/player/records/deck_records.h"
#include "server/endpoints/arena_decks.h"
#include "server/endpoints/arena_rivals.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

constexpr int kBattlesADay = 3;
constexpr int kLeagueS1 = 2;
constexpr char kDefaultGrade[] = "A3";
constexpr char kOutOfTerm[] = "開催期間外です。";
constexpr int kFullParty = 5;

enum BattleStatus { kMatching = 0, kInBattle = 1, kEndBattle = 2, kWinByDefault = 3 };

// The player's standing beside the season record: the grade and the champion's symbol.
struct LimitedArenaStanding {
  int limitedArenaMstId = 0;
  std::string grade;
  int limitedArenaSymbolType = 0;
  bool isRewardReceived = false;
};
LUMO_RECORD(LimitedArenaStanding, void, limitedArenaMstId, grade, limitedArenaSymbolType, isRewardReceived);
LUMO_RECORD_TYPE(LimitedArenaStanding);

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

int RankingOf(Player& player, const LimitedArenaUserSeasonDataRecord& season) {
  return 1 + seq::Count(player.Master<LimitedArenaRivalRecord>(), [&](const auto& rival) {
           return rival->leagueType == season.leagueType && rival->accumulationPoint > season.accumulationPoint;
         });
}

Shared<PvpUserData> PvpUserOf(const std::string& grade, int symbol) {
  return MakeShared<PvpUserData>(PvpUserData{.limitedArenaSymbolType = symbol, .grade = grade});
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

Shared<LimitedArenaBattleDataRecord> BattleOf(Player& player, int64_t limitedArenaBattleDataId) {
  return FindOwn(player, &LimitedArenaBattleDataRecord::limitedArenaBattleDataId,
                 static_cast<int>(limitedArenaBattleDataId));
}

// The player's offence party of that number in the arena, or null.
Shared<DeckDataRecord> OffenceDeck(Player& player, int limitedArenaMstId, int battleNo) {
  return seq::Find(player.Rows<DeckDataRecord>(), [&](const auto& row) {
    return row->type == "offence" && row->objectId == limitedArenaMstId && row->deckIndex == battleNo;
  });
}

// The player's offence party of the battle's number against the drawn rival's defence party of the same number, under
// the arena's field rules.
LimitedArenaBattleRes StartBattle(Player& player, const LimitedArenaBattleReq& request) {
  const auto arena = RunningArena(player);
  if (!IsBattlePeriod(player, *arena)) throw Refusal(kOutOfTerm);
  const auto battle = BattleOf(player, request.limitedArenaBattleDataId);
  if (!battle || battle->status != kMatching) throw Refusal("このバトルは開始できません。");
  const auto deck = OffenceDeck(player, arena->limitedArenaMstId, battle->battleNo);
  if (!deck || deck->cost == 0) throw Refusal("攻撃パーティが編成されていません、攻撃パーティを編成してください。");
  battle->status = kInBattle;
  const auto& rival = *Require(FindMaster(player, &PvpOpponentRecord::userId, battle->opponentUserId));
  LimitedArenaBattleRes res;
  FillArenaBattle(player, *deck, rival, res);
  const int arenaId = arena->limitedArenaMstId;
  auto detail = MakeShared<LimitedBattleDetailData>(LimitedBattleDetailData{.title = "フィールド効果"});
  for (const auto& field : player.Master<LimitedArenaFieldRuleMstRecord>()) {
    if (field->limitedArenaMstId != arenaId) continue;
    detail->notes.push_back(field->name + "：" + field->note);
    for (const auto& effect : player.Master<LimitedArenaFieldRuleEffectiveMstRecord>()) {
      if (effect->limitedArenaFieldRuleMstId != field->limitedArenaFieldRuleMstId) continue;
      res.LimitedArenaFieldRuleData.push_back(MakeShared<LimitedArenaFieldRuleData>(
          LimitedArenaFieldRuleData{.targetEffectType = effect->targetEffectType, .effectValue = effect->effectValue}));
    }
  }
  auto exemptions = MakeShared<LimitedBattleDetailData>(LimitedBattleDetailData{.title = "フィールド効果の対象外"});
  for (const auto& invalid : player.Master<LimitedArenaFieldRuleInvalidMstRecord>()) {
    if (invalid->limitedArenaMstId != arenaId) continue;
    exemptions->notes.push_back(invalid->note);
    res.LimitedArenaFieldRuleInvalidData.push_back(MakeShared<LimitedArenaFieldRuleInvalidData>(
        LimitedArenaFieldRuleInvalidData{.targetEffectType = invalid->targetEffectType,
                                         .serial = invalid->serial,
                                         .characterMstId = invalid->characterMstId,
                                         .attribute = invalid->attribute,
                                         .tribe = invalid->tribe}));
  }
  auto skills = MakeShared<LimitedBattleDetailData>(LimitedBattleDetailData{.title = "無効になるスキル"});
  for (const auto& invalid : player.Master<LimitedArenaSkillInvalidMstRecord>()) {
    if (invalid->limitedArenaMstId != arenaId) continue;
    skills->notes.push_back(invalid->note);
    res.LimitedArenaSkillInvalidData.push_back(invalid->effectType);
  }
  for (const auto& section : {detail, exemptions, skills}) {
    if (!section->notes.empty()) res.BattleDetailData.push_back(section);
  }
  return res;
}
LUMO_ENDPOINT(Endpoints::LimitedArenaBattle, StartBattle);

// The members of the offence party that the battle was fought with, the support member who may step in too.
int PartySize(Player& player, const LimitedArenaBattleDataRecord& battle) {
  const auto deck = OffenceDeck(player, battle.limitedArenaMstId, battle.battleNo);
  if (!deck) return 0;
  return seq::Size(WithSubUnit(MembersOfDeck(player, deck->deckDataId), SupportCards(player, deck->deckDataId)));
}

// The points of the conditions that the battle met, the next battle of the day, and both standings.
LimitedArenaResultRes FinishBattle(Player& player, const LimitedArenaResultReq& request) {
  const auto battle = BattleOf(player, request.limitedArenaBattleDataId);
  if (!battle || battle->status != kInBattle) throw Refusal("このバトルは終了しています。");
  const bool isWin = request.status == ArenaBattleStatus::ResultWinning;
  if (!isWin && request.status != ArenaBattleStatus::ResultLosing) throw Refusal("バトルの結果が正しくありません。");
  if (request.playerAliveUnitNum < 0 || request.playerAliveUnitNum > PartySize(player, *battle))
    throw Refusal("生き残ったキャラクターの数がパーティの人数を超えています。");
  const auto season = Season(player, battle->limitedArenaMstId);
  LimitedArenaResultRes res;
  res.BeforeLimitedArenaUserSeasonData = MakeShared<LimitedArenaUserSeasonDataRecord>(*season);
  for (const auto& condition : player.Master<LimitedArenaPointMstRecord>()) {
    if (condition->limitedArenaMstId != battle->limitedArenaMstId || condition->viewType != 1) continue;
    const bool isMet = condition->conditionType == "WIN"          ? isWin
                       : condition->conditionType == "FULL_PARTY" ? request.playerAliveUnitNum >= kFullParty
                                                                  : false;
    if (!isMet) continue;
    res.LimitedArenaBattleAccumulationPointList.push_back(MakeShared<PvpBattlePointBonusList>(
        PvpBattlePointBonusList{condition->conditionType, condition->note, condition->point}));
    season->accumulationPoint += condition->point;
  }
  ++(isWin ? season->win : season->lose);
  battle->status = kEndBattle;
  battle->winnerUserId = isWin ? static_cast<int>(player.Id()) : battle->opponentUserId;
  battle->finishedTime = player.Now();
  const auto next = seq::Find(player.Rows<LimitedArenaBattleDataRecord>(), [&](const auto& other) {
    return other->limitedArenaMstId == battle->limitedArenaMstId && other->battleDayNo == battle->battleDayNo &&
           other->status == kMatching;
  });
  res.NextLimitedArenaBattleDataId = next ? next->limitedArenaBattleDataId : 0;
  res.LimitedArenaBattleData = battle;
  res.AfterLimitedArenaUserSeasonData = MakeShared<LimitedArenaUserSeasonDataRecord>(*season);
  const auto standing = Standing(player, battle->limitedArenaMstId);
  res.PlayerUser = MakeShared<LimitedArenaUserData>(
      LimitedArenaUserData{.PvpUserData = PvpUserOf(standing->grade, standing->limitedArenaSymbolType)});
  const auto rival = seq::Find(player.Master<LimitedArenaRivalRecord>(),
                               [&](const auto& row) { return row->userId == battle->opponentUserId; });
  res.OpponentUser = MakeShared<LimitedArenaUserData>(LimitedArenaUserData{
      .PvpUserData = PvpUserOf(rival ? rival->grade : "", rival ? rival->limitedArenaSymbolType : 0)});
  res.OpponentLimitedArenaAccumulationPoint = rival ? rival->accumulationPoint : 0;
  return res;
}
LUMO_ENDPOINT(Endpoints::LimitedArenaBattleResult, FinishBattle);

// The rewards of the league's band that the season ended in, once.
LimitedArenaRewardRes Reward(Player& player, const LimitedArenaRewardReq&) {
  const auto arena = RunningArena(player);
  const auto season = Season(player, arena->limitedArenaMstId);
  SettleRanking(player, *arena, *season);
  const auto standing = Standing(player, arena->limitedArenaMstId);
  if (IsBattlePeriod(player, *arena) || season->limitedArenaRankingMstId < 1 || standing->isRewardReceived)
    throw Refusal("受け取れる報酬はありません。");
  standing->isRewardReceived = true;
  ObtainedStuffs obtained;
  LimitedArenaRewardRes res;
  for (const auto& reward : player.Master<LimitedArenaRankingRewardMstRecord>()) {
    if (reward->valid != 1 || reward->limitedArenaMstId != arena->limitedArenaMstId ||
        reward->limitedArenaRankingMstId != season->limitedArenaRankingMstId)
      continue;
    Grant(player,
          {.presentType = reward->presentType, .objectId = reward->objectId, .num = reward->num, .note = "報酬"},
          obtained);
    res.LimitedArenaRankingRewardMstList.push_back(reward);
  }
  res.LimitedArenaUserSeasonData = MakeShared<LimitedArenaUserSeasonDataRecord>(*season);
  season->limitedArenaRankingMstId = 0;
  res.PresentList = MakeShared<LimitedArenaPresentList>();
  res.PresentList->cardDataList = obtained.cardDataList;
  res.PresentList->itemDataList = obtained.itemDataList;
  res.PresentList->musicDataList = obtained.musicDataList;
  res.PresentList->userIconDataList = obtained.userIconDataList;
  res.PresentList->questProgressDataList = obtained.questProgressDataList;
  res.PresentList->presentDataList = obtained.presentDataList;
  res.PresentList->userData = player.One<UserDataRecord>();
  return res;
}
LUMO_ENDPOINT(Endpoints::LimitedArenaReward, Reward);

// The ranking of both leagues of a season: the computer players with the player among them. A past season has
// the points that the computer players ended it with.
LimitedArenaRankingRes Ranking(Player& player, const LimitedArenaRankingReq& request) {
  LimitedArenaRankingRes res;
  const auto arena = FindMaster(player, &LimitedArenaMstRecord::limitedArenaMstId, request.limitedArenaMstId);
  if (request.limitedArenaMstId <= 0) return res;
  const int current = RunningArena(player)->limitedArenaMstId;
  const auto row = [](PvpUserEntity user, LimitedArenaRankingDataEntity ranking) {
    auto entry = MakeShared<LimitedArenaRankEntity>();
    entry->UserIcon = MakeShared<PvpUserEntity>(std::move(user));
    entry->RankingData = MakeShared<LimitedArenaRankingDataEntity>(ranking);
    return entry;
  };
  for (const auto& rival : player.Master<LimitedArenaRivalRecord>()) {
    const auto pvp = FindMaster(player, &PvpOpponentRecord::userId, rival->userId);
    if (!pvp) continue;
    PvpUserEntity user{.userId = pvp->userId,
                       .name = pvp->name,
                       .level = pvp->level,
                       .userIconMstId = pvp->userIconMstId,
                       .symbolMstId = pvp->symbolMstId};
    user.CardDataMap = MakeShared<PvpCardDataMapEntity>();
    user.CardDataMap->GearCardData =
        MakeShared<PvpCardDataEntity>(PvpCardDataEntity{.cardMstId = pvp->cardMstId_1, .level = pvp->cardLevel});
    const int point = request.limitedArenaMstId == current ? rival->accumulationPoint : rival->accumulationPoint / 2;
    res.LimitedArenaRankingUserDataList.push_back(
        row(std::move(user), {.leagueType = rival->leagueType,
                              .point = point,
                              .limitedArenaSymbolType = rival->limitedArenaSymbolType,
                              .grade = rival->grade}));
  }
  const auto season = FindOwn(player, &LimitedArenaUserSeasonDataRecord::limitedArenaMstId, request.limitedArenaMstId);
  if (arena && season && season->userId != 0) {
    const auto& me = *player.One<UserDataRecord>();
    const auto standing = Standing(player, request.limitedArenaMstId);
    res.LimitedArenaRankingUserDataList.push_back(row({.userId = static_cast<int>(player.Id()),
                                                       .name = me.name,
                                                       .level = me.level,
                                                       .userIconMstId = me.userIconMstId,
                                                       .symbolMstId = me.symbolMstId},
                                                      {.leagueType = season->leagueType,
                                                       .point = season->accumulationPoint,
                                                       .limitedArenaSymbolType = standing->limitedArenaSymbolType,
                                                       .grade = standing->grade}));
  }
  auto& rows = res.LimitedArenaRankingUserDataList;
  rows = seq::SortedByDescending(rows, [](const auto& entry) { return entry->RankingData->point; });
  std::map<int, int> places;
  for (const auto& entry : rows) entry->RankingData->rank = ++places[entry->RankingData->leagueType];
  return res;
}
LUMO_ENDPOINT(Endpoints::LimitedArenaRanking, Ranking);

}  // namespace
}  // namespace Lumo::Server
