// Builds a party from the owned cards: the strongest characters that the cost allows, then two magic items for each.
// A builder is used once: Initialize, then SelectCardList.
// A magic item that is null, or has no original parameters, is none.
#pragma once

#include <vector>

#include "data/entity/card/card_detail_param_entity.h"
#include "outgame/party/rules/party_challenge_cup_logic.h"
#include "outgame/party/rules/party_challenge_cup_rule_logic.h"
#include "outgame/party/rules/quest_conditions_logic.h"
#include "screen/effect/enemy_attribute_logic.h"

namespace Lumo {

struct AutoPartyOrganizationData {
  Shared<CardDetailParamEntity> gearCard = MakeShared<CardDetailParamEntity>();
  Shared<CardDetailParamEntity> supportCard1 = MakeShared<CardDetailParamEntity>();
  Shared<CardDetailParamEntity> supportCard2 = MakeShared<CardDetailParamEntity>();
};

class AutoPartyOrganization {
 public:
  using Card = Shared<CardDetailParamEntity>;
  using Cards = SharedList<CardDetailParamEntity>;
  using Party = std::vector<AutoPartyOrganizationData>;

  virtual ~AutoPartyOrganization() = default;

  int SelectGearCardMaxCount() const { return slotCount; }
  int SelectSupportCardMaxCount() const { return slotCount * kItemsInSlot; }
  int MaxCost() const { return maxCost; }
  bool IsRemainedCost() const { return currentCost < maxCost; }
  void Initialize();
  Party SelectCardList();
  Party GetPartyCards() { return SelectCardList(); }

  Cards CardEntities;  // the candidates

 protected:
  AutoPartyOrganization(int slots, int costCap) : slotCount(slots), maxCost(costCap) {}

  virtual void InitCardEntities();
  virtual int CalcGearCardStrength(const Card& card) const;
  virtual int CalcSupportCardStrength(const Card& card) const;
  // One card of each serial, in the order in which they are tried.
  virtual Cards RankGearCards() const;

 private:
  static constexpr int kItemsInSlot = 2;

  Cards SelectGearCards();
  Cards SelectSupportCards();
  Cards TakeMagicItemsForOneCharacter(Cards& items);
  static Party CreatePartyData(const Cards& characters, const Cards& magicItems);

  int slotCount;
  int maxCost;
  int currentCost = 0;
};

class AutoPartyOrganizationPvP : public AutoPartyOrganization {
 public:
  explicit AutoPartyOrganizationPvP(int costCap) : AutoPartyOrganization(5, costCap) {}
};

class AutoPartyOrganizationChallengeCup : public AutoPartyOrganizationPvP {
 public:
  AutoPartyOrganizationChallengeCup(int costCap, PartyChallengeCupLogic cup, Shared<PartyChallengeCupRuleLogic> rules);

 private:
  void InitCardEntities() override;

  PartyChallengeCupLogic cupLogic;
  Shared<PartyChallengeCupRuleLogic> RuleLogic;
};

// Against enemies, a character's attribute doubles or halves its strength.
class AutoPartyOrganizationPvE : public AutoPartyOrganization {
 protected:
  AutoPartyOrganizationPvE(int slots, int costCap, const EnemyAttributeLogic& enemies)
      : AutoPartyOrganization(slots, costCap), enemyAttribute(enemies.GetEnemyAttributeData()) {}

 private:
  int CalcGearCardStrength(const Card& card) const override;

  Shared<EnemyAttributeLogic::EnemyAttributeData> enemyAttribute;
};

// It chooses three characters, also for a party with more slots.
class AutoPartyOrganizationQuest : public AutoPartyOrganizationPvE {
 public:
  AutoPartyOrganizationQuest(int costCap, const EnemyAttributeLogic& enemies, Shared<QuestConditionsLogic> conditions)
      : AutoPartyOrganizationPvE(3, costCap, enemies), ConditionLogic(std::move(conditions)) {}

 private:
  Cards RankGearCards() const override;

  Shared<QuestConditionsLogic> ConditionLogic;
};

struct AutoPartyOrganizationRaid : AutoPartyOrganizationPvE {
  AutoPartyOrganizationRaid(int costCap, const EnemyAttributeLogic& enemies)
      : AutoPartyOrganizationPvE(6, costCap, enemies) {}
};

struct AutoPartyOrganizationWorldBoss : AutoPartyOrganizationPvE {
  AutoPartyOrganizationWorldBoss(int costCap, const EnemyAttributeLogic& enemies)
      : AutoPartyOrganizationPvE(4, costCap, enemies) {}
};

}  // namespace Lumo
