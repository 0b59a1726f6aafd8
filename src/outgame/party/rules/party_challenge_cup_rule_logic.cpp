/*
 * Checks cards against limits that SetData copies from the rules of the cup being prepared.
 * SetData has to run before the checks: until then useRule is false, and CheckErrorRule and
 * IsTargetCard object to nothing. CheckErrorRule gives a reason to show, whereas IsTargetCard
 * gives a plain yes or no and also covers rarity, attribute and character.
 */
#include "outgame/party/rules/party_challenge_cup_rule_logic.h"

#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/records/card.h"
#include "data/master/records/challenge_cup.h"
#include "outgame/party/rules/arena_rules.h"
#include "outgame/party/rules/party_challenge_cup_logic.h"

namespace Lumo {
namespace {

// Support cards pass whatever the list holds.
bool Allows(const std::vector<int>& allowed, const CardDetailParamEntity& card, int value) {
  return allowed.empty() || card.type == CardType::support || seq::Contains(allowed, value);
}

}  // namespace

void PartyChallengeCupRuleLogic::SetData(bool isRuled, int cost) {
  useRule = isRuled;
  partyCost = cost;
  ruleData = {};
  ruleData.eventId = 1;
  const Ref<QuestPartySingleton> party = QuestPartySingleton::Instance();
  // With a limited arena chosen, the cup's limits are not loaded. useRule stays true, but the
  // limits reset above let cards pass.
  if (!useRule || (party->pageMode == PageMode::LimtedArena && party->limitedArenaParameter->limitedArenaMstId > 0))
    return;
  // These rows set no rarity, attribute or character, which therefore stay unlimited.
  for (const auto& row : PartyChallengeCupLogic().RuleList()) {
    if (row->ruleType == ArenaRule::kLessCost) ruleData.cost = row->value;
    if (row->ruleType == ArenaRule::kLessCardLevel) ruleData.level = row->value;
  }
}

ChallengeCupRuleError PartyChallengeCupRuleLogic::CheckErrorRule(const Card& card, bool isCostOver) const {
  if (!useRule) return {};
  // The level is tested first, so a card at level 51 under a limit of 50 reports that even when
  // the cost is over as well.
  if (!validateLimitCardLevel(card->currentLevel)) return {true, Localize("特殊ルールのLv.上限オーバーです。")};
  if (isCostOver && ruleData.cost >= 1) return {true, Localize("特殊ルールのコスト上限オーバーです。")};
  return {};
}

bool PartyChallengeCupRuleLogic::IsTargetCard(const Card& card) const {
  return useRule && !(validateLimitCardLevel(card->currentLevel) && validateRarity(card->rarity) &&
                      validateAttribute(card) && validateCharacter(card));
}

bool PartyChallengeCupRuleLogic::validateAttribute(const Card& card) const {
  return Allows(ruleData.attribute, *card, static_cast<int>(card->attribute));
}
bool PartyChallengeCupRuleLogic::validateCharacter(const Card& card) const {
  return Allows(ruleData.character, *card, static_cast<int>(card->characterMstId));
}

}  // namespace Lumo
