/*
 * Moves cards between the player's cards and the stock, and reads or extends the stock. The local
 * repositories change inside success hooks, using the records in the reply, so a failed request
 * leaves them alone.
 */
#include "api/endpoints/stock_api.h"

#include "api/app_msg_pack_data_api.h"
#include "data/player/card_repositories.h"
#include "data/player/user_repositories.h"

namespace Lumo {

void StockApi::GetStockCardDataList(const OnSuccess<StockCardDataRes>& onSuccess, const OnError& onError,
                                    const OnNetworkError& onNetworkError) {
  const auto hook = [](const StockCardDataRes& res) {
    // Clearing first drops cards that are no longer in the stock, as inserting alone would leave
    // them behind. Since this runs in the hook, the old list stays until a new one has arrived.
    CardStockDataModelRepository::Instance()->DeleteAll();
    CardStockDataModelRepository::Instance()->SetDataFromCardData(res.CardDataList);
  };
  AppMsgPackDataApi::Post(Endpoints::StockCardDataList, StockCardDataReq{}, WithHook(hook, onSuccess), onError,
                          onNetworkError);
}

void StockApi::ExtendMaxCardStock(const OnSuccess<CardStockExtendRes>& onSuccess, const OnError& onError,
                                  const OnNetworkError& onNetworkError) {
  const auto hook = [](const CardStockExtendRes& res) {
    UserDataModelRepository::Instance()->InsertOrReplace(res.UserData);
  };
  AppMsgPackDataApi::Post(Endpoints::CardStockExtend, CardStockExtendReq{}, WithHook(hook, onSuccess), onError,
                          onNetworkError);
}

void StockApi::CheckExtendMaxCardStock(const OnSuccess<CardStockCheckExtendRes>& onSuccess, const OnError& onError,
                                       const OnNetworkError& onNetworkError) {
  // Just a check: unlike ExtendMaxCardStock, it stores no user data.
  AppMsgPackDataApi::Post(Endpoints::CardStockCheckExtend, CardStockCheckExtendReq{}, onSuccess, onError,
                          onNetworkError);
}

void StockApi::SaveToStock(const std::vector<int64_t>& cardDataIdList, const OnSuccess<CardToStockRes>& onSuccess,
                           const OnError& onError) {
  const auto hook = [](const CardToStockRes& res) {
    // The reply decides what moves, not the requested ids: if three are sent and two come back,
    // two are moved. Each card is added to the stock before it is deleted from the player's cards.
    CardStockDataModelRepository::Instance()->SetDataFromCardData(res.CardDataList);
    for (const auto& card : res.CardDataList) CardDataModelRepository::Instance()->Delete(card->cardDataId);
  };
  AppMsgPackDataApi::Post(Endpoints::CardToStock, CardToStockReq{.cardDataIdList = cardDataIdList},
                          WithHook(hook, onSuccess), onError);
}

void StockApi::SaveFromStock(const std::vector<int64_t>& cardDataIdList, const OnSuccess<CardFromStockRes>& onSuccess,
                             const OnError& onError) {
  const auto hook = [](const CardFromStockRes& res) {
    // The reverse of SaveToStock, except that the cards leave the stock first and are then added
    // to the player's cards. Both steps are needed, or a card would show up in both places.
    for (const auto& card : res.CardDataList) CardStockDataModelRepository::Instance()->Delete(card->cardDataId);
    CardDataModelRepository::Instance()->InsertOrReplaceByList(res.CardDataList);
  };
  AppMsgPackDataApi::Post(Endpoints::CardFromStock, CardFromStockReq{.cardDataIdList = cardDataIdList},
                          WithHook(hook, onSuccess), onError);
}

}  // namespace Lumo
