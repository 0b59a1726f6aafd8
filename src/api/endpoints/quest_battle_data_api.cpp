/*
 * Posts the requests of a quest battle and, when a battle status is reported, writes the player
 * data in the reply to the local repositories. Each method builds a request record and hands it to
 * AppMsgPackDataApi::Post with the caller's callbacks. WithHook ties a local step to onSuccess,
 * such as taking down the small loading indicator. Most calls supply RetryManager::OfferRetry for
 * network failures, and the status report picks its handler by the status it sends. The battle id
 * is passed in on each call that needs one, as nothing is remembered between calls.
 */
#include "api/endpoints/quest_battle_data_api.h"

#include "api/app_msg_pack_data_api.h"
#include "api/endpoints/response_hooks.h"
#include "api/retry_manager.h"
#include "data/entity/quest/quest_progress_data_entity.h"
#include "data/entity/show_chara_data_entity.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/quest_repositories.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "screen/restriction/menu_restriction_logic.h"

namespace Lumo {
namespace {

// Takes the response by non-const reference because it fills in notOwnedCardMstIdList as well as
// storing the rest.
void StoreBattleResult(UpdateQuestBattleStatusRes& res) {
  UserDataModelRepository::Instance()->InsertOrReplace(res.userData);
  PictorialExpertDataModelRepository::Instance()->InsertOrReplaceByList(res.pictorialExpertDataList);
  CardDataModelRepository::Instance()->InsertOrReplaceByList(res.superEvolutionCardDataList);
  // The limit record may be null. The stored row then stays as it was.
  if (res.questUserLimitData) QuestLimitUserDataModelRepository::Instance()->InsertOrReplace(res.questUserLimitData);
  // The list is worked out on the client while the cards are stored: if cards 10 and 20 arrive and
  // just 20 is reported as not owned, it becomes {20}. Reload is true here, while
  // ShopApi::ExchangeItem passes false.
  res.notOwnedCardMstIdList = StoreObtainedCards(res.cardDataList, true);
  ItemDataModelRepository::Instance()->InsertOrReplaceByList(res.itemDataList);
  // The same progress list feeds this call and the two after it, so a change to its contents
  // reaches quest progress, show characters and menu unlocking alike.
  QuestProgressDataEntity::InsertOrReplaceByList(res.questProgressDataList);
  ShowCharaDataEntity::InsertOrReplaceByList(res.questProgressDataList);
  MenuRestrictionLogic::ModifyUnlockMenu(res.questProgressDataList);
  // deckData is a list in spite of its name, so the three deck tables are written by list here and
  // not through StoreDeck, which takes a single deck.
  DeckDataModelRepository::Instance()->InsertOrReplaceByList(res.deckData);
  DeckCardDataModelRepository::Instance()->InsertOrReplaceByList(res.deckCardDataList);
  DeckUnitDataModelRepository::Instance()->InsertOrReplaceByList(res.DeckUnitDataList);
  MusicDataModelRepository::Instance()->InsertOrReplaceByList(res.musicDataList);
  if (res.userTutorialData) UserTutorialDataRepository::Instance()->InsertOrReplace(res.userTutorialData);
  // Assigned without a condition, so a later response with false clears a true that is still
  // waiting to be read.
  TempDataManager::Instance()->shouldBeOpenReviewPopup = res.shouldBeOpenReviewPopup;
  // This hook takes the place of the small lambdas used by the other calls, so it has to take the
  // indicator down itself, which it does once the data is stored.
  HideMiniLoading();
}

}  // namespace

void QuestBattleDataApi::GetQuestBattleData(int64_t questBattleDataId, int questType,
                                            const OnSuccess<GetQuestBattleDataRes>& onSuccess, const OnError& onError) {
  // The hook belongs to the success callback, so it does not run for a reply that goes to onError.
  const auto hook = [](const GetQuestBattleDataRes&) { HideMiniLoading(); };
  const GetQuestBattleDataReq request{.questBattleDataId = questBattleDataId, .questType = questType};
  // The method has no network-error parameter: a lost connection leads to the retry offer and not
  // to the caller.
  AppMsgPackDataApi::Post(Endpoints::GetQuestBattleData, request, WithHook(hook, onSuccess), onError,
                          &RetryManager::OfferRetry);
}

void QuestBattleDataApi::GetQuestDebugBattleData(int questSceneMstId, int partNum, int questType, int mainDeckDataId,
                                                 int friendUserId,
                                                 const OnSuccess<GetQuestDebugBattleDataRes>& onSuccess,
                                                 const OnError& onError) {
  // Designated initializers must follow the order in which the record declares its fields. Naming
  // them also keeps these five ints from being mixed up.
  const GetQuestDebugBattleDataReq request{.questSceneMstId = questSceneMstId,
                                           .partNum = partNum,
                                           .questType = questType,
                                           .mainDeckDataId = mainDeckDataId,
                                           .friendUserId = friendUserId};
  // No hook and no network handler are given, so the response goes straight to the caller and Post
  // falls back on its own default for network errors.
  AppMsgPackDataApi::Post(Endpoints::GetQuestDebugBattleData, request, onSuccess, onError);
}

void QuestBattleDataApi::GetTutorialBattleData(const OnSuccess<GetTutorialBattleDataRes>& onSuccess,
                                               const OnError& onError) {
  AppMsgPackDataApi::Post(Endpoints::GetTutorialBattleData, GetTutorialBattleDataReq{}, onSuccess, onError);
}

void QuestBattleDataApi::UpdateQuestBattleStatus(int64_t questBattleDataId, QuestBattleStatus status, int deadUnitCount,
                                                 const OnSuccess<UpdateQuestBattleStatusRes>& onSuccess,
                                                 const OnError& onError) {
  // isDead is derived from the count, so the two cannot disagree for normal counts: 0 sends false
  // with 0, and 3 sends true with 3.
  const UpdateQuestBattleStatusReq request{.questBattleDataId = questBattleDataId,
                                           .status = status,
                                           .isDead = deadUnitCount > 0,
                                           .deadUnitCount = deadUnitCount};
  // ResultWinning and ResultLosing get the retry offer, and any other status gets the default
  // network error dialog. The choice affects failures alone: StoreBattleResult is attached
  // whatever the status, so the reply to an undecided report is stored too.
  AppMsgPackDataApi::Post(Endpoints::UpdateQuestBattleStatus, request, WithHook(StoreBattleResult, onSuccess), onError,
                          OfferRetryIfDecided(status));
}

void QuestBattleDataApi::CanContinueQuestBattle(int64_t questBattleDataId,
                                                const OnSuccess<CanContinueQuestBattleRes>& onSuccess,
                                                const OnError& onError) {
  const auto hook = [](const CanContinueQuestBattleRes&) { HideMiniLoading(); };
  // This asks the question and stores nothing. The answer reaches the caller through onSuccess,
  // and ContinueQuestBattle has to be called separately.
  AppMsgPackDataApi::Post(Endpoints::CanContinueQuestBattle,
                          CanContinueQuestBattleReq{.questBattleDataId = questBattleDataId}, WithHook(hook, onSuccess),
                          onError, &RetryManager::OfferRetry);
}

void QuestBattleDataApi::ContinueQuestBattle(int64_t questBattleDataId,
                                             const OnSuccess<ContinueQuestBattleRes>& onSuccess,
                                             const OnError& onError) {
  const auto hook = [](const ContinueQuestBattleRes&) { HideMiniLoading(); };
  // Nothing from the reply is written to the repositories here, so any data in it is left to the
  // caller's onSuccess.
  AppMsgPackDataApi::Post(Endpoints::ContinueQuestBattle,
                          ContinueQuestBattleReq{.questBattleDataId = questBattleDataId}, WithHook(hook, onSuccess),
                          onError, &RetryManager::OfferRetry);
}

}  // namespace Lumo
