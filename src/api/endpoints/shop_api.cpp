/*
 * Posts the shop requests and stores the items, cards and user data that come back. UsefulItem
 * serves five endpoints through one table.
 */
#include "api/endpoints/shop_api.h"

#include "api/app_msg_pack_data_api.h"
#include "api/endpoints/response_hooks.h"
#include "data/entity/quest/quest_progress_data_entity.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"

namespace Lumo {

void ShopApi::GetShopList(const OnSuccess<ShopDataRes>& onSuccess, const OnError& onError, int type,
                          int paymentItemMstId) {
  const auto hook = [](const ShopDataRes& res) {
    // The payment item may be null, in which case the stored item stays.
    if (res.paymentItemData) ItemDataModelRepository::Instance()->InsertOrReplace(res.paymentItemData);
  };
  const ShopDataReq request{.type = type, .paymentItemMstId = paymentItemMstId};
  AppMsgPackDataApi::Post(Endpoints::GetShopList, request, WithHook(hook, onSuccess), onError);
}

void ShopApi::ExchangeItem(const OnSuccess<ExchangeItemRes>& onSuccess, const OnError& onError, int shopMstId,
                           int num) {
  // Non-const, because the hook writes notOwnedCardMstIdList into the response.
  const auto hook = [](ExchangeItemRes& res) {
    UserDataModelRepository::Instance()->InsertOrReplace(res.userData);
    MusicDataModelRepository::Instance()->InsertOrReplaceByList(res.musicDataList);
    res.notOwnedCardMstIdList = StoreObtainedCards(res.cardDataList, false);
    ItemDataModelRepository::Instance()->InsertOrReplaceByList(res.itemDataList);
    QuestProgressDataEntity::InsertOrReplaceByList(res.questProgressDataList);
    // Comes after the item list, so if both contain the same item, the payment record is the one
    // that stays.
    ItemDataModelRepository::Instance()->InsertOrReplace(res.paymentItemData);
  };
  const ExchangeItemReq request{.shopMstId = shopMstId, .num = num};
  AppMsgPackDataApi::Post(Endpoints::ExchangeItem, request, WithHook(hook, onSuccess), onError);
}

void ShopApi::GetPackList(const OnSuccess<PackDataRes>& onSuccess, const OnError& onError,
                          const std::vector<std::string>& thumbnailList) {
  AppMsgPackDataApi::Post(Endpoints::GetPackList, PackDataReq{.thumbnailList = thumbnailList}, onSuccess, onError);
}

void ShopApi::UsefulItem(const OnSuccess<UsefulItemRes>& onSuccess, const OnError& onError, int usefulType, int num) {
  // The order is tied to usefulType, which is the index plus one: type 3 gives index 2,
  // RecoveryCp.
  static constexpr const ApiEndpoint<UsefulItemReq, UsefulItemRes>* kEndpoints[] = {
      &Endpoints::RecoveryAp, &Endpoints::RecoveryBp, &Endpoints::RecoveryCp, &Endpoints::RecoveryEp,
      &Endpoints::ExtendMaxCard};
  constexpr int kExtendMaxCard = 5;
  // Guards the table index: 0 would read index -1, and 6 would read index 5, past the end. Neither
  // callback is called on this early return.
  if (usefulType < 1 || usefulType > kExtendMaxCard) return;
  const auto hook = [](const UsefulItemRes& res) {
    UserDataModelRepository::Instance()->InsertOrReplace(res.userData);
  };
  // num counts for type 5 alone, so type 2 with num 3 still sends 0.
  AppMsgPackDataApi::Post(*kEndpoints[usefulType - 1], UsefulItemReq{.num = usefulType == kExtendMaxCard ? num : 0},
                          WithHook(hook, onSuccess), onError);
}

}  // namespace Lumo
