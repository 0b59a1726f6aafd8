/*
 * Turns lists of picked card ids into money and medals, and holds the rules for clearing them. An
 * id is first resolved to its card in SelecteCardList and then to a sale row, so the list must be
 * filled before any total is asked for. Money and normal medals accept the rarity row as a
 * fallback, while event medals count only for a card with a row of its own.
 */
#include "outgame/card/sell/card_sell_share_variable.h"

#include <cmath>

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/debug.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/item_repositories.h"

namespace Lumo {
namespace {

// A missing entity or row is logged and pays nothing.
Shared<CardSellMstRecord> RowOf(int64_t cardDataId, Shared<CardDetailParamEntity>* entity = nullptr) {
  const auto card = CardSellShareVariable::GetCardDetailParamEntity(cardDataId);
  // Written before the null check, so the caller's pointer is also reset when the card is not
  // found.
  if (entity) *entity = card;
  if (!card) {
    Debug::LogErrorFormat("売却するカード{0}が見つからない", cardDataId);
    return nullptr;
  }
  const auto row = CardSellShareVariable::SaleRow(*card);
  if (!row) Debug::LogErrorFormat("CardSellMstにカード{0}の行がない", card->cardMstId);
  return row;
}

}  // namespace

Shared<CardDetailParamEntity> CardSellShareVariable::GetCardDetailParamEntity(int64_t cardDataId) {
  // A linear search of the stored list, not of the player's inventory; once ClearAllValue has run
  // no id resolves.
  return seq::Find(SelecteCardList, [&](const auto& card) { return card->cardDataId == cardDataId; });
}

Shared<CardSellMstRecord> CardSellShareVariable::SaleRow(const CardDetailParamEntity& card) {
  const auto repository = CardSellMstModelRepository::Instance();
  if (const auto own = repository->GetByCardMstId(card.cardMstId)) return own;
  // Fallback for cards without a row of their own, chosen by rarity, type name and rare break
  // level together.
  return repository->GetByRarity(card.rarity, EnumName(card.type), card.rareBreakLevel);
}

CardSellShareVariable::UpSellPriceData CardSellShareVariable::Cost(const std::vector<int64_t>& cardDataIds,
                                                                   const MusicSkillEffectData* skillEffectData) {
  UpSellPriceData total;
  for (const int64_t id : cardDataIds) {
    Shared<CardDetailParamEntity> card;
    const auto row = RowOf(id, &card);
    // RowOf returns a row only when it also found the card, so card can be used below without
    // another check.
    if (!row) continue;
    int bonus = 0;
    if (skillEffectData) {
      const float rate = card->type == CardType::support ? skillEffectData->GetUpSupportSellPrice()
                                                         : skillEffectData->GetUpGearSellPrice();
      // The bonus is rounded up per card, not on the total. At a rate of 0.25 a card priced 150
      // gives 37.5, so 38; two such cards make allPrice 376 and upPrice 76, where rounding the sum
      // would give 75.
      bonus = static_cast<int>(std::ceil(rate * static_cast<float>(row->sellPrice)));
    }
    total.allPrice += row->sellPrice + bonus;
    total.upPrice += bonus;
  }
  return total;
}

CardSellShareVariable::UpSellPriceData CardSellShareVariable::SelectedCardCost(
    const MusicSkillEffectData* skillEffectData) {
  return Cost(SeletedCardsIndex, skillEffectData);
}

CardSellShareVariable::UpSellPriceData CardSellShareVariable::SelectedGoldCardCost(
    const MusicSkillEffectData* skillEffectData) {
  return Cost(SeletedGoldCardsIndex, skillEffectData);
}

int CardSellShareVariable::SelectedCardNormalMedal() { return NormalMedals(SeletedCardsIndex); }

int CardSellShareVariable::SelectedGoldCardNormalMedal() { return NormalMedals(SeletedGoldCardsIndex); }

int CardSellShareVariable::NormalMedals(const std::vector<int64_t>& cardDataIds) {
  int medals = 0;
  for (const int64_t id : cardDataIds) {
    if (const auto row = RowOf(id)) medals += row->itemBonusNum;
  }
  return medals;
}

int CardSellShareVariable::GetSelectedCardEventMedal() {
  int medals = 0;
  // Read once so that the whole selection is judged against the same moment.
  const DateTime now = ServerTimeUtility::Now();
  for (const int64_t id : SeletedCardsIndex) {
    const auto card = GetCardDetailParamEntity(id);
    const auto row = card ? CardSellMstModelRepository::Instance()->GetByCardMstId(card->cardMstId) : nullptr;
    const auto item = row ? ItemMstModelRepository::Instance()->GetByItemMstId(row->addItemMstId) : nullptr;
    if (!item) continue;
    EventItemID = item->itemMstId;
    // Both ends of the event period count as inside. If no picked card has an event item,
    // EventItemID keeps its earlier value, but the result is 0 and the medal block hides itself.
    if (item->startTime <= now && now <= item->closeTime) medals += row->addItemNum;
  }
  return medals;
}

void CardSellShareVariable::ClearValue() {
  SeletedCardsIndex.clear();
  SeletedGoldCardsIndex.clear();
}

void CardSellShareVariable::ClearAllValue() {
  ClearValue();
  SelecteCardList.clear();
}

}  // namespace Lumo
