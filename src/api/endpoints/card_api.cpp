/*
 * Sends the card calls and writes the server's answers into the player's local stores. Each
 * function fills in the endpoint's request and gives AppMsgPackDataApi::Post a hook joined to the
 * caller's callback by WithHook, so the stores are up to date before onSuccess runs. The
 * repositories are shared singletons, and the hooks copy in the records of the answer instead of
 * working out costs or growth on the device. An exception from a hook skips onSuccess and is
 * handled inside Post. Apart from GetCardDataList, the functions take no connection-failure
 * callback, which leaves the choice of a retry dialog to Post.
 */
#include "api/endpoints/card_api.h"

#include "api/app_msg_pack_data_api.h"
#include "data/master/evolution_repositories.h"
#include "data/player/arena_card_locks.h"
#include "data/player/card_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"

namespace Lumo {
namespace {

// The protect and unprotect answers are separate types read through the same fields, hence the
// template. The flag in the answer, not the caller, picks the store: rows of a stock card go to
// the stock repository and leave CardDataModelRepository untouched.
template <class Res>
void StoreProtection(const Res& res) {
  if (res.isStockCard) {
    CardStockDataModelRepository::Instance()->SetDataFromCardData(res.CardDataList);
  } else {
    CardDataModelRepository::Instance()->InsertOrReplaceByList(res.CardDataList);
  }
}

// Takes the used cards as an answer lists them; an empty list deletes nothing.
void DeleteCards(const std::vector<int64_t>& cardDataIds) {
  for (const int64_t cardDataId : cardDataIds) CardDataModelRepository::Instance()->Delete(cardDataId);
}

}  // namespace

ApiCall CardApi::GetCardDataList(const OnSuccess<CardDataRes>& onSuccess, const OnError& onError,
                                 const OnNetworkError& onNetworkError) {
  // ReplaceAll makes the answer the whole content of these stores: a card, ability or opened
  // ability that it does not list is gone afterwards. The hooks of the other calls write or delete
  // single records instead, so this is the call that brings the stores fully in line with the
  // server.
  const auto hook = [](const CardDataRes& res) {
    CardDataModelRepository::Instance()->ReplaceAll(res.CardDataList);
    ArenaCardLocks::UpdateChallengeCupCardData(res);
    CardSpecialAbilityDataModelRepository::Instance()->ReplaceAll(res.CardSpecialAbilityDataList);
    CardSpecialAbilityOpenDataModelRepository::Instance()->ReplaceAll(res.CardSpecialAbilityOpenDataList);
  };
  return AppMsgPackDataApi::Post(Endpoints::CardData, CardDataReq{}, WithHook(hook, onSuccess), onError,
                                 onNetworkError);
}

void CardApi::CardSell(const std::vector<int64_t>& cardDataId, const OnSuccess<CardSellRes>& onSuccess,
                       const OnError& onError) {
  const auto hook = [](const CardSellRes& res) {
    UserDataModelRepository::Instance()->InsertOrReplace(res.UserData);
    // The ids come from the answer's price list and not from the request. If three cards were sent
    // and the list named two, two would be deleted. The reload after the loop runs once for all of
    // them, and also when the list is empty.
    for (const auto& sold : res.priceList) CardDataModelRepository::Instance()->Delete(sold->cardDataId);
    CardDataModelRepository::Instance()->InsertOrReplace(nullptr);  // reloads the cache
  };
  AppMsgPackDataApi::Post(Endpoints::CardSell, CardSellReq{.cardDataId = cardDataId}, WithHook(hook, onSuccess),
                          onError);
}

void CardApi::CardEnhance(int64_t baseCardDataId, const std::vector<int64_t>& materialCardDataId,
                          const OnSuccess<CardEnhanceRes>& onSuccess, const OnError& onError) {
  const auto hook = [](const CardEnhanceRes& res) {
    UserDataModelRepository::Instance()->InsertOrReplace(res.UserData);
    // The answer names the materials that were used up. The base card is written after they are
    // gone, with the values the server gives it.
    DeleteCards(res.materialCardDataIdList);
    CardDataModelRepository::Instance()->InsertOrReplace(res.CardData);
  };
  const CardEnhanceReq request{.baseCardDataId = baseCardDataId, .materialCardDataId = materialCardDataId};
  AppMsgPackDataApi::Post(Endpoints::CardEnhance, request, WithHook(hook, onSuccess), onError);
}

void CardApi::CardLimitBreak(int64_t baseCardDataId, int64_t materialCardDataId, int64_t materialItemDataId,
                             const OnSuccess<CardLimitBreakRes>& onSuccess, const OnError& onError) {
  // The hook runs when the answer arrives, after this function may have returned, so it captures
  // the id by value. The card to delete is the one requested, since this hook reads no list of
  // used cards from the answer as CardEnhance does.
  const auto hook = [materialCardDataId](const CardLimitBreakRes& res) {
    UserDataModelRepository::Instance()->InsertOrReplace(res.UserData);
    ItemDataModelRepository::Instance()->InsertOrReplace(res.ItemData);
    CardDataModelRepository::Instance()->Delete(materialCardDataId);
    CardDataModelRepository::Instance()->InsertOrReplace(res.CardData);
    // The tutorial record is optional in the answer; when it is null, the stored one stays as it
    // is.
    if (res.userTutorialData) UserTutorialDataRepository::Instance()->InsertOrReplace(res.userTutorialData);
  };
  const CardLimitBreakReq request{.baseCardDataId = baseCardDataId,
                                  .materialCardDataId = materialCardDataId,
                                  .materialItemDataId = materialItemDataId};
  AppMsgPackDataApi::Post(Endpoints::CardLimitBreak, request, WithHook(hook, onSuccess), onError);
}

void CardApi::CardEvolution(int64_t baseCardDataId, const OnSuccess<CardEvolutionRes>& onSuccess,
                            const OnError& onError) {
  // Nothing is deleted here: the evolved card comes back as one record, stored together with the
  // user record of the same answer.
  const auto hook = [](const CardEvolutionRes& res) {
    UserDataModelRepository::Instance()->InsertOrReplace(res.UserData);
    CardDataModelRepository::Instance()->InsertOrReplace(res.CardData);
  };
  AppMsgPackDataApi::Post(Endpoints::CardEvolution, CardEvolutionReq{.baseCardDataId = baseCardDataId},
                          WithHook(hook, onSuccess), onError);
}

void CardApi::CardRareBreak(int64_t baseCardDataId, const OnSuccess<CardRareBreakRes>& onSuccess,
                            const OnError& onError) {
  const auto hook = [](const CardRareBreakRes& res) {
    UserDataModelRepository::Instance()->InsertOrReplace(res.UserData);
    CardDataModelRepository::Instance()->InsertOrReplace(res.CardData);
    // The items arrive as a list, where CardLimitBreak gets a single record. They are merged and
    // not swapped in whole, so the items the answer leaves out keep their stored rows.
    ItemDataModelRepository::Instance()->InsertOrReplaceByList(res.ItemDataList);
  };
  AppMsgPackDataApi::Post(Endpoints::CardRareBreak, CardRareBreakReq{.baseCardDataId = baseCardDataId},
                          WithHook(hook, onSuccess), onError);
}

void CardApi::CardProtect(int64_t cardDataId, const OnSuccess<CardProtectRes>& onSuccess, const OnError& onError) {
  // The template argument has to be written out, because WithHook deduces the type of its hook and
  // cannot do so from a bare template name. It must match the endpoint's response type.
  AppMsgPackDataApi::Post(Endpoints::CardProtect, CardProtectReq{.cardDataId = cardDataId},
                          WithHook(StoreProtection<CardProtectRes>, onSuccess), onError);
}

void CardApi::CardUnProtect(int64_t cardDataId, const OnSuccess<CardUnProtectRes>& onSuccess, const OnError& onError) {
  AppMsgPackDataApi::Post(Endpoints::CardUnProtect, CardUnProtectReq{.cardDataId = cardDataId},
                          WithHook(StoreProtection<CardUnProtectRes>, onSuccess), onError);
}

void CardApi::CardSuperEvolution(int64_t cardDataId, const OnSuccess<CardSuperEvolutionRes>& onSuccess,
                                 const OnError& onError) {
  // Only the card is stored from this answer; the user and item stores are left alone, unlike in
  // CardRareBreak.
  const auto hook = [](const CardSuperEvolutionRes& res) {
    CardDataModelRepository::Instance()->InsertOrReplace(res.CardData);
  };
  AppMsgPackDataApi::Post(Endpoints::CardSuperEvolution, CardSuperEvolutionReq{.cardDataId = cardDataId},
                          WithHook(hook, onSuccess), onError);
}

void CardApi::CardSpecialAbilityOpen(int64_t cardDataId, int specialAbilityMstId,
                                     const OnSuccess<CardSpecialAbilityOpenRes>& onSuccess, const OnError& onError) {
  // One answer touches five stores. The abilities come as a list and the opened ability as a
  // single record, and both are merged, so rows of other cards stay.
  const auto hook = [](const CardSpecialAbilityOpenRes& res) {
    UserDataModelRepository::Instance()->InsertOrReplace(res.UserData);
    CardDataModelRepository::Instance()->InsertOrReplace(res.CardData);
    ItemDataModelRepository::Instance()->InsertOrReplaceByList(res.ItemDataList);
    CardSpecialAbilityDataModelRepository::Instance()->InsertOrReplaceByList(res.CardSpecialAbilityDataList);
    CardSpecialAbilityOpenDataModelRepository::Instance()->InsertOrReplace(res.CardSpecialAbilityOpenData);
  };
  const CardSpecialAbilityOpenReq request{.cardDataId = cardDataId, .specialAbilityMstId = specialAbilityMstId};
  AppMsgPackDataApi::Post(Endpoints::CardSpecialAbilityOpen, request, WithHook(hook, onSuccess), onError);
}

void CardApi::CardSpecialAbilityLevelUp(int64_t cardDataId, int specialAbilityMstId,
                                        const std::vector<int64_t>& materialCardDataIdList,
                                        const OnSuccess<CardSpecialAbilityLevelUpRes>& onSuccess,
                                        const OnError& onError) {
  const auto hook = [](const CardSpecialAbilityLevelUpRes& res) {
    UserDataModelRepository::Instance()->InsertOrReplace(res.UserData);
    CardDataModelRepository::Instance()->InsertOrReplace(res.CardData);
    ItemDataModelRepository::Instance()->InsertOrReplaceByList(res.ItemDataList);
    CardSpecialAbilityDataModelRepository::Instance()->InsertOrReplaceByList(res.CardSpecialAbilityDataList);
    // These are the ids of the answer's list, not those of the request field with the same name,
    // so the server decides which materials disappear.
    DeleteCards(res.materialCardDataIdList);
  };
  const CardSpecialAbilityLevelUpReq request{.cardDataId = cardDataId,
                                             .specialAbilityMstId = specialAbilityMstId,
                                             .materialCardDataIdList = materialCardDataIdList};
  AppMsgPackDataApi::Post(Endpoints::CardSpecialAbilityLevelUp, request, WithHook(hook, onSuccess), onError);
}

void CardApi::CardSpecialAbilityReset(int64_t cardSpecialAbilityDataId, int64_t cardDataId, int specialAbilityMstId,
                                      const OnSuccess<CardSpecialAbilityResetRes>& onSuccess, const OnError& onError) {
  // The ability row's id is not sent to the server. It is captured only to delete the local row,
  // while the request names the ability by card and ability id. The caller must therefore pass the
  // row that belongs to that same pair, or a different ability would vanish from the local store.
  const auto hook = [cardSpecialAbilityDataId](const CardSpecialAbilityResetRes& res) {
    CardDataModelRepository::Instance()->InsertOrReplace(res.CardData);
    CardSpecialAbilityDataModelRepository::Instance()->Delete(cardSpecialAbilityDataId);
    CardSpecialAbilityDataModelRepository::Instance()->InsertOrReplace(nullptr);  // reloads the cache
  };
  const CardSpecialAbilityResetReq request{.cardDataId = cardDataId, .specialAbilityMstId = specialAbilityMstId};
  AppMsgPackDataApi::Post(Endpoints::CardSpecialAbilityReset, request, WithHook(hook, onSuccess), onError);
}

}  // namespace Lumo
