#include "api/recovery/error_api_sync_manager.h"

#include <iterator>
#include <map>

#include "api/endpoints/card_api.h"
#include "api/endpoints/deck_api.h"
#include "api/endpoints/music_api.h"
#include "api/endpoints/pictorial_api.h"
#include "api/endpoints/quest_api.h"
#include "api/endpoints/user_api.h"
#include "api/recovery/error_api_sync_logic.h"

namespace Lumo {
namespace {

using enum RivalData;

// The paths whose unfinished calls leave player data to fetch again, each with the groups that its endpoint names.
// The paths of the endpoints of one path's other request records have a row of the first, if any.
#undef LUMO_API
#undef LUMO_API_SHARED
#undef LUMO_API_ALSO
#undef LUMO_API_READ_AS
#define LUMO_API(name, Req, Res, path, ...) {path, LUMO_REPAIRS(__VA_ARGS__)},
#define LUMO_API_SHARED(name, Req, Res, path, ...) {path, LUMO_REPAIRS(__VA_ARGS__)},
#define LUMO_API_ALSO(...)
#define LUMO_API_READ_AS(...)
constexpr EndpointInfo kEveryPath[] = {
#include "api/records/every_endpoint.def"
};

constexpr bool SamePath(const char* a, const char* b) {
  while (*a != 0 && *a == *b) ++a, ++b;
  return *a == *b;
}

// A path with two rows would be two endpoints that the server cannot tell apart.
constexpr bool HasEachPathOnce() {
  for (size_t i = 0; i < std::size(kEveryPath); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (SamePath(kEveryPath[i].path, kEveryPath[j].path)) return false;
    }
  }
  return true;
}
static_assert(HasEachPathOnce(), "two endpoints declare one path; several request records on a path share it");

// Keyed by the path as the call recorded it.
const std::map<std::string, RivalDataList>& DicRivalUrl() {
  static const std::map<std::string, RivalDataList> table = [] {
    std::map<std::string, RivalDataList> byPath;
    for (const EndpointInfo& endpoint : kEveryPath) {
      if (!endpoint.repairs.empty()) byPath.emplace(endpoint.path, endpoint.repairs);
    }
    return byPath;
  }();
  return table;
}

// The groups that the client keeps are fetched again; the others' screens fetch them whenever they open.
void Fetch(RivalData group, const Callback<>& onStored) {
  const auto onSuccess = Unowned([onStored] { onStored(); });
  switch (group) {
    case Item:
      UserApi::GetItemData(onSuccess);
      return;
    case QuestProgress:
      QuestApi::GetQuestProgressDataList(onSuccess);
      return;
    case QuestOpen:
      QuestApi::GetQuestOpenDataList(onSuccess);
      return;
    case Music:
      MusicApi::GetMusicData(onSuccess);
      return;
    case Pictorial:
      PictorialApi::GetPictorialData(onSuccess);
      return;
    case Login:
      UserApi::GetLoginBonusDataList(onSuccess);
      return;
    case Deck:
      DeckApi::GetDeckDataList(onSuccess);
      return;
    case Card:
      CardApi::GetCardDataList(onSuccess);
      return;
    case User:
      UserApi::GetUserData(onSuccess);
      return;
    case Arena:
    case Cup:
    case LimitedArena:
    case Raid:
    case Labyrinth:
    case Mission:
    case Present:
    case Friend:
    case Gacha:
    case Nothing:
      onStored();
      return;
  }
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
