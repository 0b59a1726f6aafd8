#include "api/recovery/error_api_sync_manager.h"

#include <algorithm>
#include <map>

#include "api/endpoints/deck_api.h"
#include "api/endpoints/music_api.h"
#include "api/endpoints/pictorial_api.h"
#include "api/endpoints/quest_api.h"
#include "api/endpoints/user_api.h"
#include "api/records/card_records.h"
#include "api/records/challenge_cup_records.h"
#include "api/records/gacha_records.h"
#include "api/records/location_mission_records.h"
#include "api/records/mission_records.h"
#include "api/records/present_records.h"
#include "api/records/pvp_records.h"
#include "api/records/quest_battle_records.h"
#include "api/records/shop_records.h"
#include "api/records/treasure_box_records.h"
#include "api/recovery/error_api_sync_logic.h"

namespace Lumo {
namespace {

using enum RivalData;

// The endpoints whose unfinished calls leave player data to fetch again, each with the groups it names.
constexpr const EndpointInfo* kRepairing[] = {
    &Endpoints::PresentReceive,
    &Endpoints::StartTalkOnlyQuest,
    &Endpoints::ExchangeItem,
    &Endpoints::UseItem,
    &Endpoints::MissionReceive,
    &Endpoints::GachaDraw,
    &Endpoints::MusicEnhance,
    &Endpoints::EditDeckData,
    &Endpoints::CardSell,
    &Endpoints::CardEvolution,
    &Endpoints::AddLoginBonus,
    &Endpoints::CreateQuestOpenData,
    &Endpoints::UpdateQuestBattleStatus,
    &Endpoints::PvpReward,
    &Endpoints::ChallengeCupReward,
    &Endpoints::LocationMissionReward,
    // The hammers that a blow spends are items too: a client killed before the answer would go on showing them.
    &Endpoints::TreasureBoxPlay,
};
static_assert(std::ranges::none_of(kRepairing, [](const EndpointInfo* endpoint) { return endpoint->repairs.empty(); }),
              "an endpoint listed here names the groups it repairs");

// Keyed by the path as the call recorded it.
const std::map<std::string, RivalDataList>& DicRivalUrl() {
  static const std::map<std::string, RivalDataList> table = [] {
    std::map<std::string, RivalDataList> byPath;
    for (const EndpointInfo* endpoint : kRepairing) byPath.emplace(endpoint->path, endpoint->repairs);
    return byPath;
  }();
  return table;
}

ApiCall Fetch(RivalData group, const Callback<>& onStored) {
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
  const auto entry = DicRivalUrl().find(SendingApi);
  if (entry == DicRivalUrl().end()) {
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
