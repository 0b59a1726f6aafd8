/*
 * Turns the limited arena's master rows into values on a card and into the texts of the rule
 * window. The card and the rule description both start from the same effective rule rows, read
 * afresh on each call, so the two agree. The two text methods write to separate fields of one
 * LimitedArenaRuleData, limitedRule and pointGetCondition. The remaining two answer yes or no and
 * change nothing.
 */
#include "outgame/party/rules/party_limited_arena_logic.h"

#include "api/records/limited_arena_records.h"
#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/records/limited_arena_records.h"
#include "outgame/party/popups/party_popup_data.h"
#include "outgame/party/rules/arena_rules.h"

namespace Lumo {
namespace {

constexpr int kWonByDefault = 3;
constexpr int kWithOpponent = 1, kWithoutOpponent = 2;

std::vector<ArenaRule> Rules() {
  return ArenaRule::From(LimitedArenaParamRuleEffectiveMstModelRepository::Instance()->GetAll());
}

template <class Record>
std::string Notes(const SharedList<Record>& rows) {
  return seq::Sum(rows, [](const auto& row) { return row->note + "\n"; });
}

// A null list and an empty one both give an empty string, so a heading does not stand without
// entries.
template <class Repository>
std::string Section(const char* heading) {
  const auto rows = Repository::Instance()->GetInSession();
  return rows && !rows->empty() ? heading + Notes(*rows) : "";
}

// The line breaks between sections stay when a section is empty: with banned characters alone, the
// text begins with three breaks.
std::string setLimitedArenaRule() {
  return Section<LimitedArenaFieldRuleMstModelRepository>("フィールド効果\n") + "\n" +
         Section<LimitedArenaFieldRuleInvalidMstModelRepository>("フィールド効果対象外キャラクター\n") + "\n" +
         Section<LimitedArenaSkillInvalidMstModelRepository>("発動スキル制限\n") + "\n" +
         Section<LimitedArenaCardBanMstModelRepository>("禁止キャラクター\n");
}

}  // namespace

void PartyLimitedArenaLogic::SetRuleParameter(const Shared<CardDetailParamEntity>& card, int /*limitedArenaMstId*/) {
  // Passes the card itself and not a copy, so what the rules change shows to every holder of the
  // pointer.
  ArenaRule::Apply(Rules(), *card);
}

void PartyLimitedArenaLogic::SetRuleViewClassData(LimitedArenaRuleData& data) {
  ArenaRule::DescribeWithPenalties(Rules(), data);
  data.limitedRule = Localize(setLimitedArenaRule());
}

void PartyLimitedArenaLogic::SetPointCondition(const Shared<LimitedArenaTopRes>& res, LimitedArenaRuleData& data) {
  // Rows with a viewType other than these two appear under neither heading.
  const auto notes = [&](int viewType) {
    return Notes(
        seq::Where(res->LimitedArenaPointViewDataList, [&](const auto& row) { return row->viewType == viewType; }));
  };
  data.pointGetCondition = Localize(
      "【対戦相手がいた場合】\n" + notes(kWithOpponent) + "\n【対戦相手がいない場合】\n" + notes(kWithoutOpponent) +
      "\n\n\n【注意事項】\n"
      "「編成して出撃」が条件に含まれているものは勝敗に関わらずポイントを獲得することができます。\n"
      "「バトル終了後」が条件に含まれているものは撤退した場合ポイントを獲得することができません。\n"
      "「キャラクターが5体編成されている」が条件に含まれているものは対戦可能時間終了後にポイントが集計されます。\n"
      "不戦勝の場合、対戦可能時間終了後にポイントが集計されます。\n");
}

bool PartyLimitedArenaLogic::IsAfterNoon() {
  const DateTime now = ServerTimeUtility::Now();
  return now > DateTime(now.Year(), now.Month(), now.Day(), 11, now.Minute(), now.Second());
}

bool PartyLimitedArenaLogic::IsWinByDefault(const SharedList<LimitedArenaBattleDataRecord>& battles, int deckIndex) {
  // The deck index is matched against battleNo, and a deck without a battle row counts as not won
  // by default.
  const auto battle = seq::Find(battles, [&](const auto& row) { return row->battleNo == deckIndex; });
  return battle && battle->status == kWonByDefault;
}

}  // namespace Lumo
