// Server calls for the player's cards and their growth.
#pragma once

#include "api/callbacks.h"
#include "api/records/card_records.h"

namespace Lumo {

class CardApi {
 public:
  static constexpr const char* CardDataUrl = "/api/card/card_data_list";
  static constexpr const char* CardSellUrl = "/api/card/sell";
  static constexpr const char* CardEnhanceUrl = "/api/card/card_merge/merge";
  static constexpr const char* CardLimitBreakUrl = "/api/card/card_limit_break/limit_break";
  static constexpr const char* CardEvolutionUrl = "/api/card/card_evolution/evolve";
  static constexpr const char* CardRareBreakUrl = "/api/card/card_rare_break/play";
  static constexpr const char* CardProtectUrl = "/api/card/protect";
  static constexpr const char* CardUnProtectUrl = "/api/card/unprotect";
  static constexpr const char* CardSuperEvolutionUrl = "/api/card/super_evolution";
  static constexpr const char* CardSpecialAbilityOpenUrl = "/api/card/special_ability/open";
  static constexpr const char* cardSpecialAbilityLevelUpUrl = "/api/card/special_ability/level_up";
  static constexpr const char* CardSpecialAbilityResetUrl = "/api/card/special_ability/reset";

  static ApiCall GetCardDataList(const OnSuccess<CardDataRes>& onSuccess, const OnError& onError = {},
                                 const OnNetworkError& onNetworkError = {});
  static void CardSell(const std::vector<int64_t>& cardDataId, const OnSuccess<CardSellRes>& onSuccess,
                       const OnError& onError = {});
  static void CardEnhance(int64_t baseCardDataId, const std::vector<int64_t>& materialCardDataId,
                          const OnSuccess<CardEnhanceRes>& onSuccess, const OnError& onError = {});
  static void CardLimitBreak(int64_t baseCardDataId, int64_t materialCardDataId, int64_t materialItemDataId,
                             const OnSuccess<CardLimitBreakRes>& onSuccess, const OnError& onError = {});
  static void CardEvolution(int64_t baseCardDataId, const OnSuccess<CardEvolutionRes>& onSuccess,
                            const OnError& onError = {});
  static void CardRareBreak(int64_t baseCardDataId, const OnSuccess<CardRareBreakRes>& onSuccess,
                            const OnError& onError = {});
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
  static void CardSpecialAbilityReset(int64_t cardSpecialAbilityDataId, int64_t cardDataId, int specialAbilityMstId,
                                      const OnSuccess<CardSpecialAbilityResetRes>& onSuccess,
                                      const OnError& onError = {});
};

}  // namespace Lumo
