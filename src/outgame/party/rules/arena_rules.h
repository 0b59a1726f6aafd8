// The party rules of the challenge cup and of the limited arena, whose master rows have the same columns.
#pragma once

#include <string>
#include <vector>

#include "data/entity/card/card_detail_param_entity.h"
#include "outgame/party/popups/party_popup_data.h"

namespace Lumo {

struct ArenaRule {
  static constexpr char kLessCost[] = "LESS_COST";
  static constexpr char kLessCardLevel[] = "LESS_CARD_LEVEL";

  template <class Records>
  static std::vector<ArenaRule> From(const Records& rows) {
    std::vector<ArenaRule> rules;
    for (const auto& row : rows)
      rules.push_back({row->ruleType, row->value, row->serial, row->characterMstId, row->attribute});
    return rules;
  }

  // Replaces the card's rule bonuses by those of the "UP_" rules that it fits.
  static void Apply(const std::vector<ArenaRule>& rules, CardDetailParamEntity& card);
  // Writes the limits and the bonus lists. The second also lists the "DWN_" rules, which are only shown.
  static void Describe(const std::vector<ArenaRule>& rules, CupRuleData& data);
  static void DescribeWithPenalties(const std::vector<ArenaRule>& rules, LimitedArenaRuleData& data);

  std::string ruleType;
  int value = 0;
  // Below 1: any.
  int serial = 0;
  int characterMstId = 0;
  int attribute = 0;
};

}  // namespace Lumo
