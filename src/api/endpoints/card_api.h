// Server calls for the player's cards and their growth.
#pragma once

#include "api/callbacks.h"
#include "api/records/card_records.h"

namespace Lumo {

// Holds no state: results reach the caller through the callbacks and the player repositories. An
// empty onError is replaced by the default message in AppMsgPackDataApi.
class CardApi {
 public:
  // Despite the names, these hold the endpoints' paths. Post builds the full address from the path
  // and records the unfinished call under it, so code that looks up such a record must use the
  // same string.
  static constexpr const char* CardDataUrl = Endpoints::CardData.path;
  static constexpr const char* CardSellUrl = Endpoints::CardSell.path;
  static constexpr const char* CardEnhanceUrl = Endpoints::CardEnhance.path;
  static constexpr const char* CardLimitBreakUrl = Endpoints::CardLimitBreak.path;
  static constexpr const char* CardEvolutionUrl = Endpoints::CardEvolution.path;
  static constexpr const char* CardRareBreakUrl = Endpoints::CardRareBreak.path;
  static constexpr const char* CardProtectUrl = Endpoints::CardProtect.path;
  static constexpr const char* CardUnProtectUrl = Endpoints::CardUnProtect.path;
  static constexpr const char* CardSuperEvolutionUrl = Endpoints::CardSuperEvolution.path;
  static constexpr const char* CardSpecialAbilityOpenUrl = Endpoints::CardSpecialAbilityOpen.path;
  static constexpr const char* cardSpecialAbilityLevelUpUrl = Endpoints::CardSpecialAbilityLevelUp.path;
  static constexpr const char* CardSpecialAbilityResetUrl = Endpoints::CardSpecialAbilityReset.path;

  // Alone here in returning the call's handle and in letting the caller replace the handling of a
  // failed connection. The others give back nothing to await or cancel, so onSuccess and onError
  // are the only word of their end.
  static ApiCall GetCardDataList(const OnSuccess<CardDataRes>& onSuccess, const OnError& onError = {},
                                 const OnNetworkError& onNetworkError = {});
  static void CardSell(const std::vector<int64_t>& cardDataId, const OnSuccess<CardSellRes>& onSuccess,
                       const OnError& onError = {});
  static void CardEnhance(int64_t baseCardDataId, const std::vector<int64_t>& materialCardDataId,
                          const OnSuccess<CardEnhanceRes>& onSuccess, const OnError& onError = {});
  // All three ids have the same type, so the compiler does not notice a swapped pair. The second
  // one is also the card removed from the local store on success.
  static void CardLimitBreak(int64_t baseCardDataId, int64_t materialCardDataId, int64_t materialItemDataId,
                             const OnSuccess<CardLimitBreakRes>& onSuccess, const OnError& onError = {});
  static void CardEvolution(int64_t baseCardDataId, const OnSuccess<CardEvolutionRes>& onSuccess,
                            const OnError& onError = {});
  static void CardRareBreak(int64_t baseCardDataId, const OnSuccess<CardRareBreakRes>& onSuccess,
                            const OnError& onError = {});
  // On success, `isStockCard` in the response tells which of the two card stores was changed.
  static void CardProtect(int64_t cardDataId, const OnSuccess<CardProtectRes>& onSuccess, const OnError& onError = {});
  static void CardUnProtect(int64_t cardDataId, const OnSuccess<CardUnProtectRes>& onSuccess,
                            const OnError& onError = {});
  static void CardSuperEvolution(int64_t cardDataId, const OnSuccess<CardSuperEvolutionRes>& onSuccess,
                                 const OnError& onError = {});
  static void CardSpecialAbilityOpen(int64_t cardDataId, int specialAbilityMstId,
                                     const OnSuccess<CardSpecialAbilityOpenRes>& onSuccess,
                                     const OnError& onError = {});
  static void CardSpecialAbilityLevelUp(int64_t cardDataId, int specialAbilityMstId,
                                        const std::vector<int64_t>& materialCardDataIdList,
                                        const OnSuccess<CardSpecialAbilityLevelUpRes>& onSuccess,
                                        const OnError& onError = {});
  // The ability row's id comes first and the card's id second, both of the same type; only the
  // first decides which ability row is deleted locally.
  static void CardSpecialAbilityReset(int64_t cardSpecialAbilityDataId, int64_t cardDataId, int specialAbilityMstId,
                                      const OnSuccess<CardSpecialAbilityResetRes>& onSuccess,
                                      const OnError& onError = {});
};

}  // namespace Lumo
