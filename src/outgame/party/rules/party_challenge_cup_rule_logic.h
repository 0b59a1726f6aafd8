// Checks cards against the limits of the current challenge cup.
#pragma once

#include <string>
#include <vector>

#include "base/shared.h"

namespace Lumo {

class CardDetailParamEntity;

// -1 and an empty list set no limit.
struct PvpEventRuleData {
  int eventId = 0;
  int level = -1;
  int rarity = -1;
  int cost = -1;
  std::vector<int> attribute;
  std::vector<int> character;
};

struct ChallengeCupRuleError {
  bool isError = false;
  std::string reason;
};

class PartyChallengeCupRuleLogic {
 public:
  using Card = Shared<CardDetailParamEntity>;

  void SetData(bool isRuled, int cost);
  const PvpEventRuleData& getPvpEventRule() const { return ruleData; }
  int GetLessCost() const { return ruleData.cost; }
  ChallengeCupRuleError CheckErrorRule(const Card& card, bool isCostOver) const;
  // True when the card breaks a limit.
  bool IsTargetCard(const Card& card) const;

  // True when allowed.
  bool validateLimitCardLevel(int level) const { return ruleData.level < 0 || level <= ruleData.level; }
  bool validateRarity(int rarity) const { return ruleData.rarity < 0 || rarity == ruleData.rarity; }
  bool validateAttribute(const Card& card) const;
  bool validateCharacter(const Card& card) const;

  int partyCost = 0;

 private:
  bool useRule = false;
  PvpEventRuleData ruleData;
};

}  // namespace Lumo
