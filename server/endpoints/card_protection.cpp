// The automatic favourite marking of the options screen: what the player chose, and a new choice, each answered with
// the choice as stored.
#include "server/player/card_protection.h"
#include "api/records/misc_records.h"
#include "server/frame/endpoint.h"

namespace Lumo::Server {
namespace {

CardProtectionConfigRes Index(Player& player) { return ProtectionConfig(player); }
LUMO_ENDPOINT(Endpoints::GetCardProtectionConfig, Index);

CardProtectionConfigRes Update(Player& player, const CardProtectionConfigReq& request) {
  CardProtectionSettings& chosen = *player.One<CardProtectionSettings>();
  chosen.gearCard = request.gearCard;
  chosen.supportCard = request.supportCard;
  chosen.materialCard = request.materialCard;
  return ProtectionConfig(player);
}
LUMO_ENDPOINT(Endpoints::SetCardProtectionConfig, Update);

}  // namespace
}  // namespace Lumo::Server
