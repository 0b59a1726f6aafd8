#include "server/player/card_protection.h"

#include "data/master/records/card.h"
#include "data/player/records/card_records.h"
#include "server/player/rows.h"

namespace Lumo::Server {

LUMO_RECORD_TYPE(CardProtectionSettings);

namespace {

struct Default {
  int rarity;
  bool isProtected;
};
constexpr Default kGear[] = {{3, false}, {4, false}, {5, true}, {6, true}};
constexpr Default kSupport[] = {{3, false}, {4, false}, {5, true}};

template <size_t N>
SharedList<CardProtecteionData> Filled(const SharedList<CardProtecteionData>& chosen, const Default (&defaults)[N]) {
  SharedList<CardProtecteionData> filled;
  for (const Default& entry : defaults) {
    const auto picked = Find(chosen, &CardProtecteionData::rarity, entry.rarity);
    filled.push_back(MakeShared<CardProtecteionData>(
        CardProtecteionData{entry.rarity, picked ? picked->isProtected : entry.isProtected}));
  }
  return filled;
}

}  // namespace

CardProtectionConfigRes ProtectionConfig(Player& player) {
  const CardProtectionSettings& chosen = *player.One<CardProtectionSettings>();
  CardProtectionConfigRes config;
  config.gearCard = Filled(chosen.gearCard, kGear);
  config.supportCard = Filled(chosen.supportCard, kSupport);
  config.materialCard = MakeShared<MaterialProtectionData>(
      MaterialProtectionData{chosen.materialCard && chosen.materialCard->isProtected});
  return config;
}

void ProtectAsConfigured(Player& player, CardDataRecord& card) {
  const auto master = FindMaster(player, &CardMstRecord::cardMstId, card.cardMstId);
  if (!master) return;
  const CardProtectionConfigRes config = ProtectionConfig(player);
  const auto& rows = master->type == "support" ? config.supportCard : config.gearCard;
  const auto row = Find(rows, &CardProtecteionData::rarity, master->rarity);
  const bool isMaterial = FindMaster(player, &CardAttributeMstRecord::cardMstId, card.cardMstId) != nullptr;
  if (row && row->isProtected && (!isMaterial || config.materialCard->isProtected)) card.isProtected = true;
}

}  // namespace Lumo::Server
