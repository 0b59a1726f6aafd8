#include "api/recovery/error_api_sync_manager.h"

#include <map>

#include "api/endpoints/deck_api.h"
#include "api/endpoints/music_api.h"
#include "api/endpoints/pictorial_api.h"
#include "api/endpoints/quest_api.h"
#include "api/endpoints/user_api.h"
#include "api/recovery/error_api_sync_logic.h"

namespace Lumo {
namespace {

using enum ErrorApiSyncManager::RivalData;

const std::map<std::string, std::vector<ErrorApiSyncManager::RivalData>> DicRivalUrl = {
    {"/api/present/receive", {Item}},
    {"/api/quest/startTalkOnlyQuest", {QuestProgress, Music}},
    {"/api/shop/exchange_item", {Item, Music, QuestProgress}},
    {"/api/item/use_item", {Item}},
    {"/api/mission/receive", {Item, Music, QuestProgress}},
    {"/api/gacha/draw", {Item, Music, QuestProgress, Pictorial}},
    {"/api/music/merge", {Music}},
    {"/api/deck/edit_deck", {Deck}},
    {"/api/card/sell", {Item}},
    {"/api/card/card_evolution/evolve", {Item}},
    {"/api/login_bonus/add_login_bonus", {Music, Login}},
    {"/api/quest/createQuestOpenData", {Item, QuestOpen}},
    {"/api/quest/update_quest_battle_status", {Item, Pictorial, Deck, QuestProgress, Music}},
    {"/api/pvp/reward", {Item}},
    {"/api/challengeCup/reward", {Item}},
    {"/api/location_mission/reward", {Item, Music, QuestProgress}},
};

ApiCall Fetch(ErrorApiSyncManager::RivalData group, const Callback<>& onStored) {
  const auto onSuccess = Unowned([onStored] { onStored(); });
  switch (group) {
    case Item:
      return UserApi::GetItemData(onSuccess);
    case QuestProgress:
      return QuestApi::GetQuestProgressDataList(onSuccess);
    case QuestOpen:
      return QuestApi::GetQuestOpenDataList(onSuccess);
    case Music:
      return MusicApi::GetMusicData(onSuccess);
    case Pictorial:
      return PictorialApi::GetPictorialData(onSuccess);
    case Login:
      return UserApi::GetLoginBonusDataList(onSuccess);
    case Deck:
      return DeckApi::GetDeckDataList(onSuccess);
  }
  return nullptr;
}

}  // namespace

Routine ErrorApiSyncManager::RetryApiCheck() {
  for (const auto& record : RecoverApiRepository::Instance()->allRecordList()) co_await RetryApi(record->url);
}

Routine ErrorApiSyncManager::RetryApi(std::string SendingApi) {
  const auto entry = DicRivalUrl.find(SendingApi);
  if (entry == DicRivalUrl.end()) {
    RecoverApiRepository::Instance()->DeleteUrl(SendingApi);
    co_return;
  }
  const Callback<> onStored = Unowned([SendingApi, outstanding = entry->second.size()]() mutable {
    if (--outstanding == 0) RecoverApiRepository::Instance()->DeleteUrl(SendingApi);
  });
  for (const RivalData group : entry->second) {
    Fetch(group, onStored);
    co_await NextFrame();
  }
}

}  // namespace Lumo
