/*
 * Fills a party greedily under one cost budget. Initialize must come first: it resets currentCost
 * and loads the candidates, and SelectCardList then spends the budget on them. Subclasses change
 * the outcome through virtual steps: which cards are candidates, how strong a card counts and in
 * which order characters are tried. CreatePartyData finally joins characters and magic items by
 * position.
 */
#include "outgame/party/rules/auto_party_organization.h"

#include "base/seq.h"
#include "data/master/card_repositories.h"
#include "data/master/records/card.h"
#include "data/player/card_repositories.h"
#include "outgame/party/rules/party_strength_logic.h"

namespace Lumo {
namespace {

using Cards = AutoPartyOrganization::Cards;

Cards OfType(const Cards& cards, CardType type) {
  return seq::Where(cards, [&](const auto& card) { return card->type == type; });
}

bool HasSerial(const Cards& cards, int serial) {
  return seq::Any(cards, [&](const auto& card) { return card->serial == serial; });
}

}  // namespace

void AutoPartyOrganization::Initialize() {
  currentCost = 0;
  InitCardEntities();
}

void AutoPartyOrganization::InitCardEntities() {
  CardEntities.clear();
  for (const auto& owned : CardDataModelRepository::Instance()->allRecordList()) {
    // A card whose master id has a row in the card attribute table is no candidate.
    if (!CardAttributeMstModelRepository::Instance()->GetByCardMstId(owned->cardMstId))
      CardEntities.push_back(MakeShared<CardDetailParamEntity>(owned));
  }
}

AutoPartyOrganization::Party AutoPartyOrganization::SelectCardList() {
  // Characters go first because both steps add to currentCost, and the items get what is left.
  const Cards characters = SelectGearCards();
  return CreatePartyData(characters, SelectSupportCards());
}

int AutoPartyOrganization::CalcGearCardStrength(const Card& card) const {
  return PartyStrengthLogic::CalcCardStrength(card);
}
int AutoPartyOrganization::CalcSupportCardStrength(const Card& card) const {
  return PartyStrengthLogic::CalcCardStrength(card);
}

Cards AutoPartyOrganization::RankGearCards() const {
  Cards ranked;
  for (const Card& card : seq::SortedByDescending(OfType(CardEntities, CardType::gear),
                                                  [this](const Card& one) { return CalcGearCardStrength(one); })) {
    // The cards come strongest first, so the one kept for a serial is its strongest.
    if (!HasSerial(ranked, card->serial)) ranked.push_back(card);
  }
  return ranked;
}

Cards AutoPartyOrganization::SelectGearCards() {
  Cards taken;
  for (const Card& card : RankGearCards()) {
    // A card that costs too much is skipped and the search goes on: with a maximum of 100 and
    // costs of 60, 50 and 40, the first and third are taken, and the spent budget then ends the
    // loop.
    if (currentCost + card->cost > maxCost) continue;
    taken.push_back(card);
    currentCost += card->cost;
    if (seq::Size(taken) == slotCount || !IsRemainedCost()) break;
  }
  return taken;
}

Cards AutoPartyOrganization::SelectSupportCards() {
  Cards items = seq::SortedByDescending(OfType(CardEntities, CardType::support),
                                        [this](const Card& card) { return CalcSupportCardStrength(card); });
  Cards dealt;
  for (int slot = 0; slot < slotCount && IsRemainedCost(); ++slot)
    seq::Append(dealt, TakeMagicItemsForOneCharacter(items));
  return dealt;
}

Cards AutoPartyOrganization::TakeMagicItemsForOneCharacter(Cards& items) {
  Cards taken;
  for (const Card& item : items) {
    if (!IsRemainedCost() || seq::Size(taken) == kItemsInSlot) break;
    if (HasSerial(taken, item->serial) || currentCost + item->cost > maxCost) continue;
    taken.push_back(item);
    currentCost += item->cost;
  }
  // Removal waits until the loop over items has ended, because it would upset the iteration.
  for (const Card& item : taken) seq::Remove(items, item);
  // Padding with nulls keeps two entries per slot, so that CreatePartyData finds the pair of the
  // character at index 2 at 4 and 5.
  taken.resize(kItemsInSlot);
  return taken;
}

AutoPartyOrganization::Party AutoPartyOrganization::CreatePartyData(const Cards& characters, const Cards& magicItems) {
  Party party;
  for (const Card& character : characters) {
    const size_t first = party.size() * kItemsInSlot;
    AutoPartyOrganizationData& slot = party.emplace_back();
    slot.gearCard = character;
    // Without a dealt pair the slot keeps its default entities.
    if (first >= magicItems.size()) continue;
    slot.supportCard1 = magicItems.at(first);
    slot.supportCard2 = magicItems.at(first + 1);
  }
  return party;
}

AutoPartyOrganizationChallengeCup::AutoPartyOrganizationChallengeCup(int costCap, PartyChallengeCupLogic cup,
                                                                     Shared<PartyChallengeCupRuleLogic> rules)
    : AutoPartyOrganizationPvP(costCap), cupLogic(cup), RuleLogic(std::move(rules)) {
  if (RuleLogic) RuleLogic->SetData(true, costCap);
}

void AutoPartyOrganizationChallengeCup::InitCardEntities() {
  AutoPartyOrganization::InitCardEntities();
  // The cost flag is false because selection enforces the budget, so here the level limit alone
  // can remove a card.
  if (RuleLogic)
    std::erase_if(CardEntities, [this](const Card& card) { return RuleLogic->CheckErrorRule(card, false).isError; });
  for (const Card& card : CardEntities) cupLogic.SetRuleParameter(card, cupLogic.ChallengeCupMstId);
}

int AutoPartyOrganizationPvE::CalcGearCardStrength(const Card& card) const {
  if (!enemyAttribute) return PartyStrengthLogic::CalcCardStrength(card);
  return PartyStrengthLogic::CalcCardStrength(card, enemyAttribute->Advantages, enemyAttribute->Disadvantages);
}

Cards AutoPartyOrganizationQuest::RankGearCards() const {
  // Duplicates are gone before the conditions reorder the list, so these see the strongest card of
  // each serial. A card moved forward gets an earlier claim on the cost.
  const Cards ranked = AutoPartyOrganization::RankGearCards();
  return ConditionLogic ? ConditionLogic->PickupConditionsCardToFront(ranked) : ranked;
}

}  // namespace Lumo
