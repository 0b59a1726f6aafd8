// Server calls for parties.
#pragma once

#include "api/callbacks.h"
#include "api/records/deck_records.h"

namespace Lumo {

// Static calls that keep the local deck tables in step with the server. The two getters return the
// ApiCall from the post, while the edit and the release return nothing, so their callers have just
// the callbacks.
class DeckApi {
 public:
  static constexpr const char* DeckDataUrl = Endpoints::DeckData.path;
  static constexpr const char* ExUserDeckDataUrl = Endpoints::ExUserDeckData.path;
  static constexpr const char* EditDeckDataUrl = Endpoints::EditDeckData.path;
  static constexpr const char* ReleaseDeckUrl = Endpoints::ReleaseDeck.path;

  static ApiCall GetDeckDataList(const OnSuccess<DeckDataRes>& onSuccess, const OnError& onError = {},
                                 const OnNetworkError& onNetworkError = {});
  static ApiCall GetExUserDeckDataList(const OnSuccess<ExUserDeckDataRes>& onSuccess, const OnError& onError = {},
                                       const OnNetworkError& onNetworkError = {});
  // onError has no default because required arguments follow it. The unit and card lists should
  // belong to deckData, since all three go out in one request.
  static void SetDeckDataList(const OnSuccess<DeckDataSetRes>& onSuccess, const OnError& onError,
                              const Shared<DeckDataRecord>& deckData,
                              const SharedList<DeckUnitDataRecord>& deckUnitData,
                              const SharedList<DeckCardDataRecord>& deckCardData);
  // Takes the id of an owned card, which is int64_t, not the int used for master ids.
  static void ReleaseDeck(int64_t cardDataId, const OnSuccess<ReleaseDeckRes>& onSuccess, const OnError& onError = {},
                          const OnNetworkError& onNetworkError = {});
};

}  // namespace Lumo
