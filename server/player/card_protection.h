// The player's automatic favourite marking: which rarities of character and magic-item cards, and whether materials
// among them, arrive protected.
#pragma once

#include "api/records/misc_records.h"
#include "data/player/records/card_records.h"
#include "server/frame/player.h"

namespace Lumo::Server {

// What the player chose; the lists are empty and `materialCard` null until the first update.
struct CardProtectionSettings {
  SharedList<CardProtecteionData> gearCard;
  SharedList<CardProtecteionData> supportCard;
  Shared<MaterialProtectionData> materialCard;
};
LUMO_RECORD(CardProtectionSettings, void, gearCard, supportCard, materialCard);

// The choice for every rarity the screen offers, with the defaults where the player made none.
CardProtectionConfigRes ProtectionConfig(Player& player);
// Marks a newly obtained card as the settings say.
void ProtectAsConfigured(Player& player, CardDataRecord& card);

}  // namespace Lumo::Server
