// The lists of the player's cards, parties and formations, which the title's data step and the data repair fetch.
#include "api/records/card_records.h"
#include "api/records/deck_records.h"
#include "api/records/formation_records.h"
#include "api/records/world_boss_records.h"
#include "data/player/records/card_records.h"
#include "server/endpoints/player_lists.h"
#include "server/frame/endpoint.h"

namespace Lumo::Server {
namespace {

LUMO_ENDPOINT(Endpoints::GetFormationData, &ListOf<GetFormationReq, &FormationDataRes::formationData>);
LUMO_ENDPOINT(Endpoints::ExUserDeckData, &ListOf<DeckDataReq, &ExUserDeckDataRes::ExDeckData>);
LUMO_ENDPOINT(Endpoints::SupportDeckDataList,
              &ListOf<SupportDeckDataReq, &SupportDeckDataRes::supportDeckCardDataList>);
LUMO_ENDPOINT(Endpoints::CardData,
              &ListOf<CardDataReq, &CardDataRes::CardDataList, &CardDataRes::CardSpecialAbilityDataList,
                      &CardDataRes::CardSpecialAbilityOpenDataList>);
LUMO_ENDPOINT(
    Endpoints::DeckData,
    &ListOf<DeckDataReq, &DeckDataRes::DeckDataList, &DeckDataRes::DeckUnitDataList, &DeckDataRes::DeckCardDataList>);

}  // namespace
}  // namespace Lumo::Server
