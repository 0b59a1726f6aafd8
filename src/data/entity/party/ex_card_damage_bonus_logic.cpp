/*
 * Turns a party's support members into one bonus rate. The members' master rows are grouped and
 * counted, each count picks a row of the bonus table, and the sum of the three rates is scaled by
 * a correction that depends on the members' total expert level. Nothing is kept between calls.
 */
#include "data/entity/party/ex_card_damage_bonus_logic.h"

#include <algorithm>

#include "base/seq.h"
#include "data/master/card_repositories.h"
#include "data/master/pvp_repositories.h"
#include "data/master/records/card.h"
#include "data/player/card_repositories.h"
#include "data/player/pictorial_repositories.h"

namespace Lumo {
namespace {

// Counts how many cards share a value in `column` and returns the highest count: values 5, 5 and 7
// give 2, and an empty list gives 0. Entries are dereferenced, so none may be null.
int LargestGroup(const SharedList<CardMstRecord>& cards, int CardMstRecord::* column) {
  int largest = 0;
  for (const auto& group : seq::GroupBy(cards, [&](const auto& card) { return (*card).*column; }))
    largest = std::max(largest, seq::Size(group.second));
  return largest;
}

}  // namespace

int ExCardDamageBonusLogic::GetEffectRate(const Cards& cards) {
  const auto masters = MastersOf(cards);
  const auto& bonuses = PvpExDeckDamageBonusMstModelRepository::Instance();
  const auto byCharacter = bonuses->GetByCount(GetSameCharacterMstIdCount(masters));
  const auto bySerial = bonuses->GetByCount(GetSameSerialCount(masters));
  const auto byLevel = bonuses->GetByCount(GetLevel70Count(cards));
  const auto correction =
      PvpExDeckDamageCorrectionMstModelRepository::Instance()->GetByTotalExpertLevel(GetTotalExpertLevel(masters));
  if (!byCharacter || !bySerial || !byLevel || !correction) return 0;
  // The cast drops the fraction: a correction of 1.5 on rates of 3, 2 and 0 makes 7.5 and returns
  // 7.
  return static_cast<int>(correction->rate * (byCharacter->sameCharacterMstIdEffectRate +
                                              bySerial->sameSerialEffectRate + byLevel->level70EffectRate));
}

int ExCardDamageBonusLogic::GetSameCharacterMstIdCount(const SharedList<CardMstRecord>& cardMsts) {
  return LargestGroup(cardMsts, &CardMstRecord::characterMstId);
}
int ExCardDamageBonusLogic::GetSameSerialCount(const SharedList<CardMstRecord>& cardMsts) {
  return LargestGroup(cardMsts, &CardMstRecord::serial);
}

int ExCardDamageBonusLogic::GetLevel70Count(const Cards& cardData) {
  return seq::Count(cardData, [](const auto& card) { return card->level >= 70; });
}

// Expert levels belong to a serial, not to a card, so two members with the same serial add that
// level twice. A serial without a record adds 0.
int ExCardDamageBonusLogic::GetTotalExpertLevel(const SharedList<CardMstRecord>& cardMsts) {
  return seq::Sum(cardMsts, [](const auto& card) {
    const auto bond = PictorialExpertDataModelRepository::Instance()->GetBySerial(card->serial);
    return bond ? bond->expertLevel : 0;
  });
}

ExCardDamageBonusLogic::Cards ExCardDamageBonusLogic::OwnedCards(const std::vector<int64_t>& cardDataIds) {
  return seq::Select(cardDataIds, [](int64_t id) { return CardDataModelRepository::Instance()->GetCardDataById(id); });
}

SharedList<CardMstRecord> ExCardDamageBonusLogic::MastersOf(const Cards& cards) {
  return seq::Select(cards,
                     [](const auto& card) { return CardMstModelRepository::Instance()->GetByCardId(card->cardMstId); });
}

}  // namespace Lumo
