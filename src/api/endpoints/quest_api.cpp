/*
 * Posts the quest requests and keeps the local copies of progress, open quests, limits, items,
 * music and decks up to date. Methods whose answers carry player data join a storing hook to the
 * caller's onSuccess through WithHook. The full progress and open-quest fetches replace what is
 * stored, while the other hooks merge their records in. The friend list, the battle start and the
 * story report pass their answers on without storing anything.
 */
#include "api/endpoints/quest_api.h"

#include "api/app_msg_pack_data_api.h"
#include "api/endpoints/response_hooks.h"
#include "data/entity/quest/quest_progress_data_entity.h"
#include "data/entity/show_chara_data_entity.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/quest_repositories.h"
#include "screen/restriction/menu_restriction_logic.h"

namespace Lumo {

ApiCall QuestApi::GetQuestProgressDataList(const OnSuccess<QuestProgressDataRes>& onSuccess, const OnError& onError,
                                           const OnNetworkError& onNetworkError) {
  const auto hook = [](const QuestProgressDataRes& res) {
    // The answer is taken as the player's full progress, so stored entries missing from it
    // disappear.
    QuestProgressDataModelRepository::Instance()->ReplaceAll(res.questProgressDataList);
    // The shown-character data is fed from the same progress list, so it has to be updated
    // whenever progress is. Here it is merged, not replaced.
    ShowCharaDataEntity::InsertOrReplaceByList(res.questProgressDataList);
  };
  return AppMsgPackDataApi::Post(Endpoints::QuestProgressData, QuestProgressDataReq{}, WithHook(hook, onSuccess),
                                 onError, onNetworkError);
}

ApiCall QuestApi::GetQuestOpenDataList(const OnSuccess<QuestOpenDataRes>& onSuccess, const OnError& onError,
                                       const OnNetworkError& onNetworkError) {
  const auto hook = [](const QuestOpenDataRes& res) {
    // Replacing drops openings the server no longer lists, which a merge would keep as if they
    // still held.
    QuestOpenDataModelRepository::Instance()->ReplaceAll(res.questOpenDataList);
  };
  return AppMsgPackDataApi::Post(Endpoints::QuestOpenData, QuestOpenDataReq{}, WithHook(hook, onSuccess), onError,
                                 onNetworkError);
}

void QuestApi::StartTalkOnlyQuest(const OnSuccess<StartTalkOnlyQuestRes>& onSuccess, const OnError& onError,
                                  int questSceneMstId, int partNum) {
  // A talk-only quest has no battle result to wait for, so the progress it gives is applied from
  // this one answer: progress, music, menus and shown characters.
  const auto hook = [](const StartTalkOnlyQuestRes& res) {
    // Merged, because the answer need not repeat progress the player already has; ReplaceAll would
    // lose the rest.
    QuestProgressDataEntity::InsertOrReplaceByList(res.questProgressDataList);
    MusicDataModelRepository::Instance()->InsertOrReplaceByList(res.musicDataList);
    // Menus can open through quest progress, so the new records are handed to the menu
    // restrictions at once instead of waiting for the next full fetch.
    MenuRestrictionLogic::ModifyUnlockMenu(res.questProgressDataList);
    // Mirrors the hook in GetQuestProgressDataList: a change in how progress feeds this data
    // concerns both places.
    ShowCharaDataEntity::InsertOrReplaceByList(res.questProgressDataList);
  };
  // The scene and the part together name what is played, so both are needed.
  const StartTalkOnlyQuestReq request{.questSceneMstId = questSceneMstId, .partNum = partNum};
  AppMsgPackDataApi::Post(Endpoints::StartTalkOnlyQuest, request, WithHook(hook, onSuccess), onError);
}

void QuestApi::CreateQuestOpenData(const OnSuccess<CreateQuestOpenDataRes>& onSuccess, const OnError& onError,
                                   int itemMstId, int questMstId) {
  // Opening a quest with an item touches three stores: the opening itself, the item and the
  // player's limit for the quest. Storing them together keeps the item count shown in line with
  // the quest it opened.
  const auto hook = [](const CreateQuestOpenDataRes& res) {
    QuestOpenDataModelRepository::Instance()->InsertOrReplace(res.questOpenData);
    ItemDataModelRepository::Instance()->InsertOrReplace(res.itemData);
    QuestLimitUserDataModelRepository::Instance()->InsertOrReplace(res.questUserLimitData);
  };
  const CreateQuestOpenDataReq request{.itemMstId = itemMstId, .questMstId = questMstId};
  AppMsgPackDataApi::Post(Endpoints::CreateQuestOpenData, request, WithHook(hook, onSuccess), onError);
}

void QuestApi::OpenEventQuestProgressData(const OnSuccess<OpenEventQuestProgressDataRes>& onSuccess,
                                          const OnError& onError, int itemMstId, int questMstId) {
  // Takes the same two ids as CreateQuestOpenData, but the opened quest comes back as progress
  // records, so it goes to the progress repository and not to the open-quest one.
  const auto hook = [](const OpenEventQuestProgressDataRes& res) {
    // A list, since one opening can bring several progress records; those already stored for other
    // quests stay.
    QuestProgressDataModelRepository::Instance()->InsertOrReplaceByList(res.questProgressDataList);
    ItemDataModelRepository::Instance()->InsertOrReplace(res.itemData);
  };
  const OpenEventQuestProgressDataReq request{.itemMstId = itemMstId, .questMstId = questMstId};
  AppMsgPackDataApi::Post(Endpoints::OpenEventQuestProgressData, request, WithHook(hook, onSuccess), onError);
}

void QuestApi::GetQuestFriendDataList(const OnSuccess<QuestFriendDataRes>& onSuccess, const OnError& onError,
                                      const OnNetworkError& onNetworkError, int questSceneMstId, int partNum,
                                      int questType) {
  // The friend candidates go only to onSuccess, so a screen that needs them later must keep them.
  const QuestFriendDataReq request{.questSceneMstId = questSceneMstId, .partNum = partNum, .questType = questType};
  AppMsgPackDataApi::Post(Endpoints::QuestFriendData, request, onSuccess, onError, onNetworkError);
}

void QuestApi::GoBattle(const OnSuccess<QuestToBattleDataRes>& onSuccess, const OnError& onError, int questSceneMstId,
                        int partNum, int mainDeckDataId, int fixedFriendMstId, int friendUserId, int friendDeckDataId,
                        int questType) {
  // The method takes seven int arguments in a row, so a swapped pair still compiles. Naming each
  // field here keeps the mapping visible; callers have to follow the order of the signature. The
  // ids are sent as given, with no check that the friend fields agree with each other.
  const QuestToBattleDataReq request{.questSceneMstId = questSceneMstId,
                                     .partNum = partNum,
                                     .mainDeckDataId = mainDeckDataId,
                                     .fixedFriendMstId = fixedFriendMstId,
                                     .friendUserId = friendUserId,
                                     .friendDeckDataId = friendDeckDataId,
                                     .questType = questType};
  AppMsgPackDataApi::Post(Endpoints::QuestToBattle, request, onSuccess, onError);
}

void QuestApi::InitializeHexaQuestDeck(const OnSuccess<InitializeHexaQuestDeckRes>& onSuccess, const OnError& onError,
                                       const OnNetworkError& onNetworkError) {
  // The answer may hold several decks, so decks, cards and units arrive as three lists. They are
  // stored together, because a deck without its cards and units would be incomplete.
  const auto hook = [](const InitializeHexaQuestDeckRes& res) {
    DeckDataModelRepository::Instance()->InsertOrReplaceByList(res.deckDataList);
    DeckCardDataModelRepository::Instance()->InsertOrReplaceByList(res.deckCardDataList);
    DeckUnitDataModelRepository::Instance()->InsertOrReplaceByList(res.deckUnitDataList);
  };
  // The request has no arguments, so the caller cannot choose which decks are set up.
  AppMsgPackDataApi::Post(Endpoints::InitializeHexaQuestDeck, InitializeHexaQuestDeckReq{}, WithHook(hook, onSuccess),
                          onError, onNetworkError);
}

ApiCall QuestApi::GetQuestUserLimitDataList(const OnSuccess<GetQuestLimitUserDataRes>& onSuccess,
                                            const OnError& onError, const OnNetworkError& onNetworkError) {
  const auto hook = [](const GetQuestLimitUserDataRes& res) {
    // Merged, unlike the progress and open-quest fetches: a limit already stored stays when the
    // answer does not mention it.
    QuestLimitUserDataModelRepository::Instance()->InsertOrReplaceByList(res.questUserLimitDataList);
  };
  return AppMsgPackDataApi::Post(Endpoints::GetQuestUserLimitData, GetQuestLimitUserDataReq{},
                                 WithHook(hook, onSuccess), onError, onNetworkError);
}

void QuestApi::InitializeConditionsQuestDeck(const OnSuccess<InitializeConditionsQuestDeckRes>& onSuccess,
                                             const OnError& onError, const OnNetworkError& onNetworkError,
                                             int questSceneMstId) {
  const auto hook = [](const InitializeConditionsQuestDeckRes& res) {
    // One deck comes back here, not lists of decks, so it goes through StoreDeck, the same helper
    // the arena decks use.
    StoreDeck(res.DeckData, res.DeckUnitDataList, res.DeckCardDataList);
  };
  // The scene id is the only input, so the deck is set up for that scene's conditions and not for
  // a part of it.
  AppMsgPackDataApi::Post(Endpoints::InitializeConditionsQuestDeck,
                          InitializeConditionsQuestDeckReq{.questSceneMstId = questSceneMstId},
                          WithHook(hook, onSuccess), onError, onNetworkError);
}

void QuestApi::SendPotDataStoryWatch(const OnSuccess<SendPotDataStoryWatchRes>& onSuccess, const OnError& onError,
                                     const OnNetworkError& onNetworkError, const SharedList<StoryData>& storyList) {
  // The list is shared with the caller, not built here, and goes out as given. Nothing local is
  // marked as watched, so any such record is up to the caller's onSuccess.
  AppMsgPackDataApi::Post(Endpoints::SendPotDataStoryWatch, SendPotDataStoryWatchReq{.storyList = storyList}, onSuccess,
                          onError, onNetworkError);
}

}  // namespace Lumo
