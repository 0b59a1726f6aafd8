// The limited arena's battles: the player's offence party against the drawn rival's defence party under the arena's
// field rules, and the points of the conditions that a battle met.
#include "api/records/limited_arena_records.h"
#include "data/player/records/card_records.h"
#include "data/player/records/deck_records.h"
#include "server/endpoints/arena_rivals.h"
#include "server/endpoints/limited_arena.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/rows.h"

namespace Lumo::Server::LimitedArena {
namespace {

constexpr char kOutOfTerm[] = "開催期間外です。";
constexpr int kFullParty = 5;

Shared<LimitedArenaBattleDataRecord> BattleOf(Player& player, int64_t limitedArenaBattleDataId) {
  return FindOwn(player, &LimitedArenaBattleDataRecord::limitedArenaBattleDataId, limitedArenaBattleDataId);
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
  CloseAbandonedBattles(player, arena->limitedArenaMstId);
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

// What a battle's end does, whether its finish reports it or the next visit closes it: the points of the conditions
// that it met, the record, the next battle of the day, and both standings.
LimitedArenaResultRes Settle(Player& player, const Shared<LimitedArenaBattleDataRecord>& battle, bool isWin,
                             int playerAliveUnitNum) {
  const auto season = Season(player, battle->limitedArenaMstId);
  LimitedArenaResultRes res;
  res.BeforeLimitedArenaUserSeasonData = MakeShared<LimitedArenaUserSeasonDataRecord>(*season);
  for (const auto& condition : player.Master<LimitedArenaPointMstRecord>()) {
    if (condition->limitedArenaMstId != battle->limitedArenaMstId || condition->viewType != 1) continue;
    const bool isMet = condition->conditionType == "WIN"          ? isWin
                       : condition->conditionType == "FULL_PARTY" ? playerAliveUnitNum >= kFullParty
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

LimitedArenaResultRes FinishBattle(Player& player, const LimitedArenaResultReq& request) {
  const auto battle = BattleOf(player, request.limitedArenaBattleDataId);
  if (!battle || battle->status != kInBattle) throw Refusal(kBattleOutcomeKnownCode, "このバトルは終了しています。");
  const bool isWin = request.status == ArenaBattleStatus::ResultWinning;
  if (!isWin && request.status != ArenaBattleStatus::ResultLosing) throw Refusal("バトルの結果が正しくありません。");
  if (request.playerAliveUnitNum < 0 || request.playerAliveUnitNum > PartySize(player, *battle))
    throw Refusal("生き残ったキャラクターの数がパーティの人数を超えています。");
  return Settle(player, battle, isWin, request.playerAliveUnitNum);
}
LUMO_ENDPOINT(Endpoints::LimitedArenaBattleResult, FinishBattle);

}  // namespace

// The client keeps a decided battle's finish and sends it before anything else of the arena's, so a battle still under
// way at the next call was left before its end: it is lost, as a retreat is, with no member standing.
void CloseAbandonedBattles(Player& player, int arenaId) {
  const auto abandoned = seq::Where(player.Rows<LimitedArenaBattleDataRecord>(), [&](const auto& battle) {
    return battle->limitedArenaMstId == arenaId && battle->status == kInBattle;
  });
  for (const auto& battle : abandoned) Settle(player, battle, false, 0);
}

void CloseEndedArenasBattles(Player& player) {
  for (const auto& arena : player.Master<LimitedArenaMstRecord>()) {
    if (!IsBattlePeriod(player, *arena)) CloseAbandonedBattles(player, arena->limitedArenaMstId);
  }
}

}  // namespace Lumo::Server::LimitedArena
