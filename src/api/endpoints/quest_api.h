// Server calls for quest progress and the start of a battle.
#pragma once

#include "api/callbacks.h"
#include "api/records/quest_records.h"

namespace Lumo {

// Sends quest requests to the server: reading progress, open quests, friends and limits, setting
// up quest decks, reporting watched stories, and starting a talk-only quest or a battle. The
// methods are static and the class holds no state beyond its path constants, so one call leaves
// nothing here for the next. Results come back through the callbacks. The methods that return an
// ApiCall also give the caller the request itself, while the void ones leave the callbacks as the
// way to learn the outcome.
class QuestApi {
 public:
  // These paths are read from the Endpoints table at compile time, so a path changed there needs
  // no edit here. They are plain pointers, so == compares addresses and not text.
  static constexpr const char* QuestProgressDataUrl = Endpoints::QuestProgressData.path;
  static constexpr const char* QuestOpenDataUrl = Endpoints::QuestOpenData.path;
  static constexpr const char* StartTalkOnlyQuestUrl = Endpoints::StartTalkOnlyQuest.path;
  static constexpr const char* CreateQuestOpenDataUrl = Endpoints::CreateQuestOpenData.path;
  static constexpr const char* OpenEventQuestProgressDataUrl = Endpoints::OpenEventQuestProgressData.path;
  static constexpr const char* QuestFriendDataUrl = Endpoints::QuestFriendData.path;
  static constexpr const char* QuestToBattleUrl = Endpoints::QuestToBattle.path;
  static constexpr const char* InitializeHexaQuestDeckUrl = Endpoints::InitializeHexaQuestDeck.path;
  static constexpr const char* GetQuestUserLimitDataUrl = Endpoints::GetQuestUserLimitData.path;
  static constexpr const char* InitializeConditionsQuestDeckUrl = Endpoints::InitializeConditionsQuestDeck.path;
  static constexpr const char* SendPotDataStoryWatchUrl = Endpoints::SendPotDataStoryWatch.path;

  static ApiCall GetQuestProgressDataList(const OnSuccess<QuestProgressDataRes>& onSuccess, const OnError& onError = {},
                                          const OnNetworkError& onNetworkError = {});
  static ApiCall GetQuestOpenDataList(const OnSuccess<QuestOpenDataRes>& onSuccess, const OnError& onError = {},
                                      const OnNetworkError& onNetworkError = {});
  // The ids come after onError, and C++ allows no default before a parameter that lacks one, so
  // onError must be passed. The other calls use `{}` as their default for it.
  static void StartTalkOnlyQuest(const OnSuccess<StartTalkOnlyQuestRes>& onSuccess, const OnError& onError,
                                 int questSceneMstId, int partNum);
  static void CreateQuestOpenData(const OnSuccess<CreateQuestOpenDataRes>& onSuccess, const OnError& onError,
                                  int itemMstId, int questMstId);
  static void OpenEventQuestProgressData(const OnSuccess<OpenEventQuestProgressDataRes>& onSuccess,
                                         const OnError& onError, int itemMstId, int questMstId);
  static void GetQuestFriendDataList(const OnSuccess<QuestFriendDataRes>& onSuccess, const OnError& onError,
                                     const OnNetworkError& onNetworkError, int questSceneMstId, int partNum,
                                     int questType);
  // Seven ints follow the callbacks, so two swapped arguments still compile. questType is last
  // here, but third in QuestBattleDataApi::GetQuestDebugBattleData.
  static void GoBattle(const OnSuccess<QuestToBattleDataRes>& onSuccess, const OnError& onError, int questSceneMstId,
                       int partNum, int mainDeckDataId, int fixedFriendMstId, int friendUserId, int friendDeckDataId,
                       int questType);
  static void InitializeHexaQuestDeck(const OnSuccess<InitializeHexaQuestDeckRes>& onSuccess,
                                      const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
  static ApiCall GetQuestUserLimitDataList(const OnSuccess<GetQuestLimitUserDataRes>& onSuccess,
                                           const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
  // Needs the scene id, unlike InitializeHexaQuestDeck, which takes nothing but callbacks.
  static void InitializeConditionsQuestDeck(const OnSuccess<InitializeConditionsQuestDeckRes>& onSuccess,
                                            const OnError& onError, const OnNetworkError& onNetworkError,
                                            int questSceneMstId);
  static void SendPotDataStoryWatch(const OnSuccess<SendPotDataStoryWatchRes>& onSuccess, const OnError& onError,
                                    const OnNetworkError& onNetworkError, const SharedList<StoryData>& storyList);
};

}  // namespace Lumo
