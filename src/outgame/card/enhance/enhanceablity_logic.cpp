/*
 * Answers whether a card could take its next growth step now, with the same sequence for the three
 * operations. The card's own type and level are checked first, then the player's money against the
 * price row of the step, and last the materials or a second copy. The first failed check ends the
 * answer, so the scan over owned cards runs only for a card that has passed the rest.
 */
#include "outgame/card/enhance/enhanceablity_logic.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"

namespace Lumo {

namespace {

// A missing price record answers false, which leaves the badge off.
bool CanPay(const auto& priceRecord, int price) {
  return priceRecord && UserDataModelRepository::Instance()->GetUserData()->virtualMoney >= price;
}

bool OwnsEnough(int itemMstId, int num) {
  return ItemDataModelRepository::Instance()->GetNumByItemMstId(itemMstId) >= num;
}

}  // namespace

bool EnhanceablityLogic::CheckCanBeAwakened(const Shared<CardDetailParamEntity>& entity) {
  if (entity->type != CardType::gear) return false;
  if (entity->evolutionLevel >= EvolutionCardMstModelRepository::Instance()->GetEvolutionLevelMax(entity->serial))
    return false;
  const auto base = entity->GetCardMstDataOfBaseCard();
  if (!base) return false;
  const int next = entity->evolutionLevel + 1;
  const auto price = EvolutionCardPriceMstModelRepository::Instance()->GetByRarityAndLevel(base->rarity, next);
  // The argument is worked out before CanPay can test the record, so the missing row has to be
  // handled here as well.
  if (!CanPay(price, price ? price->evolvePrice : 0)) return false;
  const auto materials = EvolutionCardMaterialMstModelRepository::Instance()->GetByRarityAndLevelAndAttr(
      base->rarity, next, static_cast<Attribute>(base->attribute));
  // The item must have a record of its own and also be held in the needed number.
  return seq::All(materials, [](const auto& material) {
    return ItemDataModelRepository::Instance()->GetByItemMstId(material->itemMstId) &&
           OwnsEnough(material->itemMstId, material->num);
  });
}

// The card must be at its present level cap and have a stage left to gain.
bool EnhanceablityLogic::CheckCanBeLimitBreaked(const Shared<CardDetailParamEntity>& entity) {
  if (entity->IsLimitBreakMaxLevel() || !entity->IsMaxLevel()) return false;
  const auto price = CardLimitBreakPriceMstModelRepository::Instance()->GetByTypeAndRarity(entity->type, entity->rarity,
                                                                                           entity->limitBreakLevel + 1);
  if (!CanPay(price, price ? price->limitBreakPrice : 0)) return false;
  const auto deckCards = DeckCardDataModelRepository::Instance()->allRecordList();
  // Looks for a second copy to use up: the same serial under another cardDataId, and not itself at
  // the last limit-break stage.
  return seq::Any(CardDataModelRepository::Instance()->allRecordList(), [&](const Shared<CardDataRecord>& record) {
    const auto other = MakeShared<CardDetailParamEntity>(record, deckCards);
    return other->serial == entity->serial && other->cardDataId != entity->cardDataId && !other->IsLimitBreakMaxLevel();
  });
}

// For gear only, and after the other growth is done: both the limit break and the level must be at
// their maximum.
bool EnhanceablityLogic::CheckCanBeRarityUpped(const Shared<CardDetailParamEntity>& entity) {
  if (entity->type != CardType::gear || entity->IsRareBreakAndMaxRarity() || !entity->IsLimitBreakMaxLevel() ||
      !entity->IsMaxLevel())
    return false;
  const auto price = CardRareBreakPriceMstModelRepository::Instance()->GetDataByRarity(entity->rarity);
  if (!CanPay(price, price ? price->price : 0)) return false;
  const auto serial = CardSerialMstModelRepository::Instance()->GetBySerial(entity->serial);
  const auto materials = RareBreakCardMaterialMstModelRepository::Instance()->GetDataByCardId(
      entity->rarity, static_cast<int>(entity->attribute), serial ? serial->gearType : 0);
  return seq::All(materials, [](const auto& material) { return OwnsEnough(material->itemMstId, material->num); });
}

}  // namespace Lumo
