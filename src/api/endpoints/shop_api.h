// Server calls for the shops.
#pragma once

#include "api/callbacks.h"
#include "api/records/shop_records.h"

namespace Lumo {

class ShopApi {
 public:
  static constexpr const char* GetShopListUrl = Endpoints::GetShopList.path;
  static constexpr const char* ExchangeItemUrl = Endpoints::ExchangeItem.path;
  static constexpr const char* GetPackListUrl = Endpoints::GetPackList.path;
  static constexpr const char* RecoveryApUrl = Endpoints::RecoveryAp.path;
  static constexpr const char* RecoveryBpUrl = Endpoints::RecoveryBp.path;
  static constexpr const char* RecoveryCpUrl = Endpoints::RecoveryCp.path;
  static constexpr const char* RecoveryEpUrl = Endpoints::RecoveryEp.path;
  static constexpr const char* ExtendMaxCardUrl = Endpoints::ExtendMaxCard.path;

  static void GetShopList(const OnSuccess<ShopDataRes>& onSuccess, const OnError& onError, int type,
                          int paymentItemMstId);
  static void ExchangeItem(const OnSuccess<ExchangeItemRes>& onSuccess, const OnError& onError, int shopMstId, int num);
  static void GetPackList(const OnSuccess<PackDataRes>& onSuccess, const OnError& onError,
                          const std::vector<std::string>& thumbnailList);
  // Types 1 to 4 recover AP, BP, CP and EP, and 5 extends the card box by `num`. Any other type does nothing.
  static void UsefulItem(const OnSuccess<UsefulItemRes>& onSuccess, const OnError& onError, int usefulType, int num);
};

}  // namespace Lumo
