#include "api/recovery/error_api_sync_manager.h"

#include <map>
#include <set>

#include "api/answer.h"
#include "api/endpoints/card_api.h"
#include "api/endpoints/deck_api.h"
#include "api/endpoints/music_api.h"
#include "api/endpoints/pictorial_api.h"
#include "api/endpoints/quest_api.h"
#include "api/endpoints/user_api.h"
#include "api/records/declared_changes.h"
#include "api/recovery/error_api_sync_logic.h"
#include "api/retry_manager.h"
#include "base/seq.h"
#include "core/lumo_shell.h"
#include "data/player/card_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "engine/scene/scenes.h"
#include "screen/scene/screen_on_show.h"

namespace Lumo {
namespace {

using enum RivalData;

// The paths whose unfinished calls leave player data to fetch again, each with the groups that its endpoint names,
// keyed by the path as the call recorded it.
const std::map<std::string, RivalDataList>& DicRivalUrl() {
  static const std::map<std::string, RivalDataList> table = [] {
    std::map<std::string, RivalDataList> byPath;
    for (const auto& [path, groups] : DeclaredChangesByPath()) {
      if (!groups.empty()) byPath.emplace(path, groups);
    }
    return byPath;
  }();
  return table;
}

// One group fetched again, awaited. A failed connection offers リトライ, which sends the same fetch; a refusal is
// shown as a toast. `stored` turns false unless the answer was stored.
template <class Res>
Routine FetchGroup(ApiCall (*fetch)(const OnSuccess<Res>&, const OnError&, const OnNetworkError&),
                   Shared<bool> stored) {
  const OnNetworkError offerRetry = &RetryManager::OfferRetry;
  const auto answer = co_await Answer(fetch, OnError(), offerRetry).ResumeOnCancel();
  if (!answer) *stored = false;
}

// The cards that came in with the call are marked as new, as storing its answer marks them: the player finds in the
// card box what a draw, an exchange or a reward whose answer was lost brought.
Routine FetchCards(Shared<bool> stored) {
  std::set<int64_t> held;
  for (const auto& card : CardDataModelRepository::Instance()->allRecordList()) held.insert(card->cardDataId);
  const OnNetworkError offerRetry = &RetryManager::OfferRetry;
  const auto answer = co_await Answer(&CardApi::GetCardDataList, OnError(), offerRetry).ResumeOnCancel();
  if (!answer) {
    *stored = false;
    co_return;
  }
  // A box that held no card cannot tell the cards that came in from those the player had.
  if (held.empty()) co_return;
  const auto cameIn = seq::Where(answer->CardDataList, [&](const Shared<CardDataRecord>& card) {
    return card && !held.contains(card->cardDataId);
  });
  if (!cameIn.empty()) UserInventoryManager::Instance()->MarkAsNewCard(cameIn);
}

// The groups that the client keeps are fetched again; the others' screens fetch them whenever they open.
Routine Fetch(RivalData group, Shared<bool> stored) {
  switch (group) {
    case Item:
      co_await FetchGroup(&UserApi::GetItemData, stored);
      co_return;
    case QuestProgress:
      co_await FetchGroup(&QuestApi::GetQuestProgressDataList, stored);
      co_return;
    case QuestOpen:
      co_await FetchGroup(&QuestApi::GetQuestOpenDataList, stored);
      co_return;
    case Music:
      co_await FetchGroup(&MusicApi::GetMusicData, stored);
      co_return;
    case Pictorial:
      co_await FetchGroup(&PictorialApi::GetPictorialData, stored);
      co_return;
    case Login:
      co_await FetchGroup(&UserApi::GetLoginBonusDataList, stored);
      co_return;
    case Deck:
      co_await FetchGroup(&DeckApi::GetDeckDataList, stored);
      co_return;
    case Card:
      co_await FetchCards(stored);
      co_return;
    case User:
      co_await FetchGroup(&UserApi::GetUserData, stored);
      co_return;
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
      co_return;
  }
}

// Fetches again what the path's call can change. The path stays recorded until every fetch has been stored, and
// `stored` turns false when one was not.
Routine Settle(std::string path, Shared<bool> stored) {
  const auto entry = DicRivalUrl().find(path);
  if (entry != DicRivalUrl().end()) {
    for (const RivalData group : entry->second) co_await Fetch(group, stored);
  }
  if (*stored) {
    RecoverApiRepository::Instance()->DeleteUrl(path);
  } else {
    // Its screen may have cleared it meanwhile, as the gacha's does after a refusal; the next start tries again.
    ErrorApiSyncLogic::SetApiStart(path);
  }
}

// A call settled in the run: its answer would also have said whether the stones changed. The screen on show as it
// was refused comes in again to show what was fetched.
Routine SettleInRun(std::string path) {
  const std::string screen = Scenes::ActiveName();
  const auto stored = MakeShared<bool>(true);
  co_await Settle(path, stored);
  LumoShell::Instance()->SyncGemBalance();
  if (*stored) co_await ScreenOnShow::EnterAgain(screen);
}

}  // namespace

Routine ErrorApiSyncManager::RetryApiCheck() {
  for (const auto& record : RecoverApiRepository::Instance()->allRecordList()) co_await RetryApi(record->url);
}

Routine ErrorApiSyncManager::RetryApi(std::string SendingApi) {
  co_await Settle(std::move(SendingApi), MakeShared<bool>(true));
}

void ErrorApiSyncManager::SettleNow(const std::string& path) { Instance()->StartRoutine(SettleInRun(path)); }

}  // namespace Lumo
