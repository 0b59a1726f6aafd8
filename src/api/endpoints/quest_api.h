// Server calls for quest progress and the start of a battle.
#pragma once

#include "api/callbacks.h"
#include "api/records/quest_records.h"

namespace Lumo {

class QuestApi {
 public:
  static constexpr const char* QuestProgressDataUrl = "/api/quest/get_quest_progress_data_list";
  static constexpr const char* QuestOpenDataUrl = "/api/quest/get_quest_open_data_list";
  static constexpr const char* StartTalkOnlyQuestUrl = "/api/quest/startTalkOnlyQuest";
  static constexpr const char* CreateQuestOpenDataUrl = "/api/quest/createQuestOpenData";
  static constexpr const char* OpenEventQuestProgressDataUrl = "/api/quest/open_event_quest_progress_data";
  static constexpr const char* QuestFriendDataUrl = "/api/quest/get_quest_friend_list";
  static constexpr const char* QuestToBattleUrl = "/api/quest/start_quest_battle";
  static constexpr const char* InitializeHexaQuestDeckUrl = "api/quest/deck/initialize_hexa_quest_deck";
  static constexpr const char* GetQuestUserLimitDataUrl = "api/quest/get_quest_user_limit_data_list";
  static constexpr const char* InitializeConditionsQuestDeckUrl = "api/quest/deck/initialize_quest_scene_deck";
  static constexpr const char* SendPotDataStoryWatchUrl = "/api/story/send_pot_data_story_watch";

  static ApiCall GetQuestProgressDataList(const OnSuccess<QuestProgressDataRes>& onSuccess, const OnError& onError = {},
                                          const OnNetworkError& onNetworkError = {});
  static ApiCall GetQuestOpenDataList(const OnSuccess<QuestOpenDataRes>& onSuccess, const OnError& onError = {},
                                      const OnNetworkError& onNetworkError = {});
  static void StartTalkOnlyQuest(const OnSuccess<StartTalkOnlyQuestRes>& onSuccess, const OnError& onError,
                                 int questSceneMstId, int partNum);
  static void CreateQuestOpenData(const OnSuccess<CreateQuestOpenDataRes>& onSuccess, const OnError& onError,
                                  int itemMstId, int questMstId);
  static void OpenEventQuestProgressData(const OnSuccess<OpenEventQuestProgressDataRes>& onSuccess,
                                         const OnError& onError, int itemMstId, int questMstId);
  static void GetQuestFriendDataList(const OnSuccess<QuestFriendDataRes>& onSuccess, const OnError& onError,
                                     const OnNetworkError& onNetworkError, int questSceneMstId, int partNum,
                                     int questType);
  static void GoBattle(const OnSuccess<QuestToBattleDataRes>& onSuccess, const OnError& onError, int questSceneMstId,
                       int partNum, int mainDeckDataId, int fixedFriendMstId, int friendUserId, int friendDeckDataId,
                       int questType);
  static void InitializeHexaQuestDeck(const OnSuccess<InitializeHexaQuestDeckRes>& onSuccess,
                                      const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
  static ApiCall GetQuestUserLimitDataList(const OnSuccess<GetQuestLimitUserDataRes>& onSuccess,
                                           const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
  static void InitializeConditionsQuestDeck(const OnSuccess<InitializeConditionsQuestDeckRes>& onSuccess,
                                            const OnError& onError, const OnNetworkError& onNetworkError,
                                            int questSceneMstId);
  static void SendPotDataStoryWatch(const OnSuccess<SendPotDataStoryWatchRes>& onSuccess, const OnError& onError,
                                    const OnNetworkError& onNetworkError, const SharedList<StoryData>& storyList);
};

}  // namespace Lumo
