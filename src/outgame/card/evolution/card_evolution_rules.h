// What the next awakening step of a card takes, and whether it can be asked for. Prices and materials go by the
// rarity and attribute of the card's form before any rarity-up.
#pragma once

#include <string>
#include <vector>

#include "outgame/card/evolution/evolution_card_material_entity.h"

namespace Lumo {

class CardDetailParamEntity;
struct EvolutionCardPriceMstRecord;

namespace CardEvolutionRules {

int TopLevel(int serial);
// Null when the step has no price.
Shared<EvolutionCardPriceMstRecord> Price(const CardDetailParamEntity& card, int nextLevel);
std::vector<EvolutionCardMaterialEntity> Materials(const CardDetailParamEntity& card, int nextLevel);
// The refusal of the next step, or empty. The money test stands inside the material walk.
std::string Refusal(const CardDetailParamEntity& card, const std::vector<EvolutionCardMaterialEntity>& materials,
                    int money);
// Whether the card can be awakened now, for the marks of the base list.
bool canEvolutionCard(const CardDetailParamEntity& card, int evolutionLevel, int money);

}  // namespace CardEvolutionRules
}  // namespace Lumo
