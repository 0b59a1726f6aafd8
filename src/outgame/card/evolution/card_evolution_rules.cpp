/*
 * Works out what an awakening step costs and whether the player can pay it. Price and Materials
 * both start from FormOf and look the step up in the master tables, and Materials joins each row
 * with the player's own stack. Refusal walks a list built beforehand and names the first obstacle,
 * while canEvolutionCard builds its own list and answers only yes or no.
 */
#include "outgame/card/evolution/card_evolution_rules.h"

#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/evolution_repositories.h"
#include "data/player/item_repositories.h"

namespace Lumo::CardEvolutionRules {
namespace {

// The form whose rarity and attribute the prices go by.
struct Form {
  int rarity;
  Attribute attribute;
};

// A card without a base record is priced by its own rarity and attribute.
Form FormOf(const CardDetailParamEntity& card) {
  const auto base = card.GetCardMstDataOfBaseCard();
  if (!base) return {card.rarity, card.attribute};
  return {base->rarity, static_cast<Attribute>(base->attribute)};
}

// No stack at all counts as short. Owning exactly the cost is enough: with a cost of 5, 5 owned
// passes and 4 doesn't.
bool Short(const EvolutionCardMaterialEntity& material) {
  return !material.itemDataModel || (*material.itemDataModel)->num < material.evolutionCardMaterialMstRecord->num;
}

}  // namespace

int TopLevel(int serial) { return EvolutionCardMstModelRepository::Instance()->GetEvolutionLevelMax(serial); }

Shared<EvolutionCardPriceMstRecord> Price(const CardDetailParamEntity& card, int nextLevel) {
  return EvolutionCardPriceMstModelRepository::Instance()->GetByRarityAndLevel(FormOf(card).rarity, nextLevel);
}

std::vector<EvolutionCardMaterialEntity> Materials(const CardDetailParamEntity& card, int nextLevel) {
  const Form form = FormOf(card);
  std::vector<EvolutionCardMaterialEntity> materials;
  for (const auto& row : EvolutionCardMaterialMstModelRepository::Instance()->GetByRarityAndLevelAndAttr(
           form.rarity, nextLevel, form.attribute)) {
    EvolutionCardMaterialEntity& material = materials.emplace_back();
    material.evolutionCardMaterialMstRecord = row;
    if (const auto stack = ItemDataModelRepository::Instance()->GetByItemMstId(row->itemMstId))
      material.itemDataModel = stack;
  }
  return materials;
}

std::string Refusal(const CardDetailParamEntity& card, const std::vector<EvolutionCardMaterialEntity>& materials,
                    int money) {
  // Tested first, because a card at its top level has no next step to price.
  if (card.evolutionLevel == TopLevel(card.serial)) return Localize("覚醒完了しています。");
  const auto price = Price(card, card.evolutionLevel + 1);
  // The order decides which message wins. If the first material suffices, the money doesn't and
  // the second material is short, the money message is returned.
  for (const EvolutionCardMaterialEntity& material : materials) {
    if (Short(material)) return Localize("素材が足りません。");
    if (price && money < price->evolvePrice) return Localize("魔力が足りません。");
  }
  return "";
}

// Takes the current level and tests the one after it, so level 2 looks up the rows of level 3. A
// step without materials counts as no step and gives false, while a step without a price only
// skips the money test.
bool canEvolutionCard(const CardDetailParamEntity& card, int evolutionLevel, int money) {
  if (card.type == CardType::support) return false;
  const auto materials = Materials(card, evolutionLevel + 1);
  if (materials.empty()) return false;
  const auto price = Price(card, evolutionLevel + 1);
  if (price && money < price->evolvePrice) return false;
  for (const EvolutionCardMaterialEntity& material : materials) {
    if (Short(material)) return false;
  }
  return true;
}

}  // namespace Lumo::CardEvolutionRules
