/*
 * Turns the rule rows of an arena into bonuses on a card, or into the limits and bonus lists that
 * are shown to the player. Both ways read kStatRules, which ties rule types to the six stats.
 * Apply tests a rule's filters against one card. Describe and DescribeWithPenalties pass the rules
 * to List, which finds or adds the row of a rule's target and writes the value there.
 */
#include "outgame/party/rules/arena_rules.h"

#include <cmath>

#include "base/seq.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/records/card.h"

namespace Lumo {
namespace {

using Bonuses = std::vector<CardBonusData>;

struct StatRule {
  const char* raising;
  const char* lowering;
  int CardBonusData::* shown;
};

constexpr StatRule kStatRules[] = {
    {"UP_HP_RATIO", "DWN_HP_RATIO", &CardBonusData::hp},    {"UP_ATK_RATIO", "DWN_ATK_RATIO", &CardBonusData::atk},
    {"UP_DEF_RATIO", "DWN_DEF_RATIO", &CardBonusData::def}, {"UP_SPD_RATIO", "DWN_SPD_RATIO", &CardBonusData::spd},
    {"UP_CTR_RATIO", "DWN_CTR_RATIO", &CardBonusData::ctr}, {"UP_CTD_RATIO", "DWN_CTD_RATIO", &CardBonusData::crd},
};

struct BonusLists {
  Bonuses &attributes, &characters, &characterCards, &magicItems;
};

// All three filters must hold, and one below 1 holds for any card. A rule with serial 148 and
// zeros elsewhere covers that serial whatever its attribute.
bool Covers(const ArenaRule& rule, const CardDetailParamEntity& card) {
  const auto allows = [](int wanted, auto actual) { return wanted < 1 || wanted == static_cast<int>(actual); };
  return allows(rule.characterMstId, card.characterMstId) && allows(rule.serial, card.serial) &&
         allows(rule.attribute, card.attribute);
}

// Finds or appends, so that rules for the same target share one row. The reference lasts until the
// list next grows, so use it before asking for another row.
CardBonusData& RowOf(Bonuses& list, int CardBonusData::* key, int id) {
  for (CardBonusData& row : list) {
    if (row.*key == id) return row;
  }
  list.emplace_back().*key = id;
  return list.back();
}

// Null for a rule that names nothing that exists.
CardBonusData* setCardMstData(const BonusLists& lists, const ArenaRule& rule) {
  // A known character outranks the serial, and the serial outranks the attribute, so a rule lands
  // in one list even when it sets several filters. An unknown character falls through to the next
  // test.
  if (rule.characterMstId >= 1 && CharacterMstModelRepository::Instance()->GetByCharacterMstId(rule.characterMstId))
    return &RowOf(lists.characters, &CardBonusData::characterMstId, rule.characterMstId);
  if (rule.serial < 1)
    return rule.attribute >= 1 ? &RowOf(lists.attributes, &CardBonusData::attribute, rule.attribute) : nullptr;
  const auto master = seq::FirstOrDefault(CardMstModelRepository::Instance()->GetListBySerial(rule.serial));
  if (!master) return nullptr;
  const auto preview = MakeShared<CardDetailParamEntity>(
      EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(rule.serial, 0), master, 1);
  CardBonusData& row = RowOf(preview->type == CardType::support ? lists.magicItems : lists.characterCards,
                             &CardBonusData::serial, rule.serial);
  row.cardDetailParamEntity = preview;
  return &row;
}

void List(const std::vector<ArenaRule>& rules, const char* StatRule::* type, int sign, const BonusLists& lists) {
  for (const ArenaRule& rule : rules) {
    for (const StatRule& stat : kStatRules) {
      // The type is tested before setCardMstData runs, since that call may add a row: a limit such
      // as LESS_COST would otherwise leave an empty one. The value is assigned, not summed, so of
      // two rules for one target and stat the last is shown.
      if (rule.ruleType != stat.*type) continue;
      if (CardBonusData* row = setCardMstData(lists, rule)) row->*stat.shown = sign * rule.value;
    }
  }
}

}  // namespace

void ArenaRule::Apply(const std::vector<ArenaRule>& rules, CardDetailParamEntity& card) {
  card.eventRuleList.clear();
  for (const ArenaRule& rule : rules) {
    if (!Covers(rule, card) ||
        !seq::Any(kStatRules, [&](const StatRule& stat) { return rule.ruleType == stat.raising; }))
      continue;
    const auto share = [&](int stat) {
      // The share is rounded up: a stat of 1001 with value 20 gives 200.2, so 201.
      return static_cast<int>(std::ceil(static_cast<float>(stat * rule.value) / 100));
    };
    const auto bonus = card.eventRuleList.emplace_back(MakeShared<CardDetailParamEntity::EventRule>());
    bonus->ruleType = rule.ruleType;
    bonus->value = rule.value;
    if (rule.ruleType == "UP_HP_RATIO") bonus->upHp = share(card.hp);
    if (rule.ruleType == "UP_ATK_RATIO") bonus->upAtk = share(card.attack);
    if (rule.ruleType == "UP_DEF_RATIO") bonus->upDef = share(card.defence);
    if (rule.ruleType == "UP_SPD_RATIO") bonus->upSpd = share(card.speed);
    // The last two stats take the rule's value as it is, not a share of the card's own stat.
    if (rule.ruleType == "UP_CTR_RATIO") bonus->upCtr = rule.value;
    if (rule.ruleType == "UP_CTD_RATIO") bonus->upCtd = rule.value;
  }
}

void ArenaRule::Describe(const std::vector<ArenaRule>& rules, CupRuleData& data) {
  for (const ArenaRule& rule : rules) {
    // A limit that no rule sets keeps what data already holds.
    if (rule.ruleType == kLessCost) data.maxCost = rule.value;
    if (rule.ruleType == kLessCardLevel) data.cardLevel = rule.value;
  }
  List(rules, &StatRule::raising, 1,
       {data.attributeBonusList, data.characterBonusList, data.gearBonusList, data.materiaBonusList});
}

void ArenaRule::DescribeWithPenalties(const std::vector<ArenaRule>& rules, LimitedArenaRuleData& data) {
  Describe(rules, data);
  List(rules, &StatRule::lowering, -1,
       {data.attributeNegativeBonusList, data.characterNegativeBonusList, data.gearNegativeBonusList,
        data.materiaNegativeBonusList});
}

}  // namespace Lumo
