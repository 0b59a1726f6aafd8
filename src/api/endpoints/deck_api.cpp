/*
 * Posts deck requests and writes the answers into the local deck repositories through hooks tied
 * to the caller's onSuccess. The two list calls and the edit merge or store what came back, while
 * releasing a card replaces whole tables, including those of other game modes. The repositories
 * are the shared state: other code reads decks from there, so a new response field that holds deck
 * data needs a line in the matching hook.
 */
#include "api/endpoints/deck_api.h"

#include "api/app_msg_pack_data_api.h"
#include "api/endpoints/response_hooks.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/player/arena_card_locks.h"
#include "data/player/arena_repositories.h"
#include "data/player/deck_repositories.h"

namespace Lumo {

ApiCall DeckApi::GetDeckDataList(const OnSuccess<DeckDataRes>& onSuccess, const OnError& onError,
                                 const OnNetworkError& onNetworkError) {
  // Decks, units and cards are separate tables that describe the same parties, so the three are
  // updated together. Rows are inserted or replaced from the list, in contrast to ReleaseDeck,
  // which swaps the full contents.
  const auto hook = [](const DeckDataRes& res) {
    DeckDataModelRepository::Instance()->InsertOrReplaceByList(res.DeckDataList);
    DeckUnitDataModelRepository::Instance()->InsertOrReplaceByList(res.DeckUnitDataList);
    DeckCardDataModelRepository::Instance()->InsertOrReplaceByList(res.DeckCardDataList);
  };
  return AppMsgPackDataApi::Post(Endpoints::DeckData, DeckDataReq{}, WithHook(hook, onSuccess), onError,
                                 onNetworkError);
}

ApiCall DeckApi::GetExUserDeckDataList(const OnSuccess<ExUserDeckDataRes>& onSuccess, const OnError& onError,
                                       const OnNetworkError& onNetworkError) {
  const auto hook = [](const ExUserDeckDataRes& res) {
    ExUserDeckDataModelRepository::Instance()->InsertOrReplaceByList(res.ExDeckData);
  };
  // Sends the same empty request type as GetDeckDataList; the endpoint alone makes the difference.
  return AppMsgPackDataApi::Post(Endpoints::ExUserDeckData, DeckDataReq{}, WithHook(hook, onSuccess), onError,
                                 onNetworkError);
}

void DeckApi::SetDeckDataList(const OnSuccess<DeckDataSetRes>& onSuccess, const OnError& onError,
                              const Shared<DeckDataRecord>& deckData,
                              const SharedList<DeckUnitDataRecord>& deckUnitData,
                              const SharedList<DeckCardDataRecord>& deckCardData) {
  const auto hook = [](const DeckDataSetRes& res) {
    // What is stored is the deck as the server returned it, not the records the caller sent, so
    // local data changes only once the edit was accepted.
    StoreDeck(res.DeckData, res.DeckUnitDataList, res.DeckCardDataList);
  };
  const DeckDataSetReq request{.DeckData = deckData, .DeckUnitData = deckUnitData, .DeckCardData = deckCardData};
  AppMsgPackDataApi::Post(Endpoints::EditDeckData, request, WithHook(hook, onSuccess), onError);
}

void DeckApi::ReleaseDeck(int64_t cardDataId, const OnSuccess<ReleaseDeckRes>& onSuccess, const OnError& onError,
                          const OnNetworkError& onNetworkError) {
  // A released card may have been used in several modes, so the answer carries the deck rows of
  // them all and seven tables are replaced. Replacing matters: merging would leave behind rows
  // that the release removed.
  const auto hook = [](const ReleaseDeckRes& res) {
    DeckDataModelRepository::Instance()->ReplaceAll(res.DeckList->DeckDataList);
    DeckCardDataModelRepository::Instance()->ReplaceAll(res.DeckList->DeckCardDataList);
    DeckUnitDataModelRepository::Instance()->ReplaceAll(res.DeckList->DeckUnitDataList);
    ExUserDeckDataModelRepository::Instance()->ReplaceAll(res.ExDeckDataList);
    WorldBossSupportDeckCardDataModelRepository::Instance()->ReplaceAll(res.supportDeckCardDataList);
    ChallengeCupDeckCardDataRepository::Instance()->ReplaceAll(res.ChallengeCupDeckList);
    LimitedArenaDeckCardDataModelRepository::Instance()->ReplaceAll(res.LimitedArenaDeckList);
    // The lock update needs the cup's close time, so it is skipped when there is no cup record.
    // The cup's deck table above is replaced in either case.
    if (const auto cup = ChallengeCupMstModelRepository::Instance()->GetChallengeCupRecord()) {
      ArenaCardLocks::UpdateChallengeCupCardDeckDataList(res.ChallengeCupDeckList, cup->closeTime);
    }
  };
  AppMsgPackDataApi::Post(Endpoints::ReleaseDeck, ReleaseDeckReq{.cardDataId = cardDataId}, WithHook(hook, onSuccess),
                          onError, onNetworkError);
}

}  // namespace Lumo
