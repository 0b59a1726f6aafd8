#include "api/recovery/error_api_sync_manager.h"

#include <algorithm>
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
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "data/player/card_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "engine/scene/scenes.h"
#include "screen/scene/screen_on_show.h"

namespace Lumo {
namespace {

using enum RivalData;
using Settling = ErrorApiSyncManager::Settling;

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

// The dialog that a refused fetch again offers, as a failed connection's does: リトライ sends the same fetch.
Routine OfferToFetchAgain() {
  Lifetime here;
  bool closed = false;
  const Callback<> close = here.Guard([&] { closed = true; });
  RetryManager::Instance()->ShowCustomNetworkErrorDialog(
      Localize("通信エラー"), Localize("電波の良いところで\n再度お試しください。"), Localize("リトライ"), close, close);
  co_await Until([&] { return closed; });
}

// One group fetched again, awaited until its answer has been stored, whatever it meets: a failed connection offers
// リトライ, which sends the same fetch, and a refusal offers the same, so that no store is left as it was. A fetch
// that is called off, as a maintenance or a restart calls off every call of its login, gives the settling up: the
// path stays recorded for the next start. `fetched` receives the answer.
template <class Res>
Routine FetchGroup(ApiCall (*fetch)(const OnSuccess<Res>&, const OnError&, const OnNetworkError&),
                   Shared<Settling> settling, Shared<Shared<Res>> fetched = MakeShared<Shared<Res>>()) {
  const OnNetworkError offerRetry = &RetryManager::OfferRetry;
  while (true) {
    const auto answer = co_await Answer(fetch, kErrorsHere, offerRetry).ResumeOnCancel();
    if (answer) {
      *fetched = answer.response;
      co_return;
    }
    if (answer.errors.empty()) {
      settling->givenUp = true;
      co_return;
    }
    co_await OfferToFetchAgain();
  }
}

// The cards that came in with the call are marked as new, as storing its answer marks them: the player finds in the
// card box what a draw, an exchange or a reward whose answer was lost brought.
Routine FetchCards(Shared<Settling> settling) {
  std::set<int64_t> held;
  for (const auto& card : CardDataModelRepository::Instance()->allRecordList()) held.insert(card->cardDataId);
  const auto fetched = MakeShared<Shared<CardDataRes>>();
  co_await FetchGroup(&CardApi::GetCardDataList, settling, fetched);
  // A box that held no card cannot tell the cards that came in from those the player had.
  if (settling->givenUp || held.empty()) co_return;
  const auto cameIn = seq::Where((*fetched)->CardDataList, [&](const Shared<CardDataRecord>& card) {
    return card && !held.contains(card->cardDataId);
  });
  if (!cameIn.empty()) UserInventoryManager::Instance()->MarkAsNewCard(cameIn);
}

// The groups that the client keeps are fetched again; the others' screens fetch them whenever they open.
Routine Fetch(RivalData group, Shared<Settling> settling) {
  switch (group) {
    case Item:
      co_await FetchGroup(&UserApi::GetItemData, settling);
      co_return;
    case QuestProgress:
      co_await FetchGroup(&QuestApi::GetQuestProgressDataList, settling);
      co_return;
    case QuestOpen:
      co_await FetchGroup(&QuestApi::GetQuestOpenDataList, settling);
      co_return;
    case QuestLimit:
      co_await FetchGroup(&QuestApi::GetQuestUserLimitDataList, settling);
      co_return;
    case Music:
      co_await FetchGroup(&MusicApi::GetMusicData, settling);
      co_return;
    case Pictorial:
      co_await FetchGroup(&PictorialApi::GetPictorialData, settling);
      co_return;
    case Login:
      co_await FetchGroup(&UserApi::GetLoginBonusDataList, settling);
      co_return;
    case Deck:
      co_await FetchGroup(&DeckApi::GetDeckDataList, settling);
      co_return;
    case Card:
      co_await FetchCards(settling);
      co_return;
    case User:
      co_await FetchGroup(&UserApi::GetUserData, settling);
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

// Fetches again, one after another, what the path's call can change. The path stays recorded until every fetch has
// been stored; once one is given up, no other is sent.
Routine Settle(std::string path, Shared<Settling> settling) {
  const auto entry = DicRivalUrl().find(path);
  if (entry != DicRivalUrl().end()) {
    for (const RivalData group : entry->second) {
      co_await Fetch(group, settling);
      if (settling->givenUp) break;
    }
  }
  if (!settling->givenUp) {
    RecoverApiRepository::Instance()->DeleteUrl(path);
  } else {
    // Its screen may have cleared it meanwhile, as the gacha's does after a refusal; the next start tries again.
    ErrorApiSyncLogic::SetApiStart(path);
  }
}

}  // namespace

Routine ErrorApiSyncManager::RetryApiCheck(Shared<Settling> settling) {
  for (const auto& record : RecoverApiRepository::Instance()->allRecordList()) {
    co_await Settle(record->url, settling);
    if (settling->givenUp) co_return;
  }
}

Routine ErrorApiSyncManager::RetryApi(std::string SendingApi) {
  co_await Settle(std::move(SendingApi), MakeShared<Settling>());
}

void ErrorApiSyncManager::SettleNow(const std::string& path) {
  Instance()->pathsInRun.push_back(path);
  Instance()->StartRoutine(settleInRun(path));
}

bool ErrorApiSyncManager::IsSettlingInRun(const std::string& path) {
  const std::vector<std::string>& paths = Instance()->pathsInRun;
  return std::ranges::find(paths, path) != paths.end();
}

void ErrorApiSyncManager::GiveUpInRun() {
  const Ref<ErrorApiSyncManager> manager = Instance();
  if (!manager) return;
  manager->StopAllRoutines();
  // Its screen may have cleared one meanwhile, as the gacha's does after a refusal.
  for (const std::string& path : std::exchange(manager->pathsInRun, {})) ErrorApiSyncLogic::SetApiStart(path);
}

// A call settled in the run: its answer would also have said whether the stones changed. The screen on show as it
// was refused comes in again to show what was fetched.
Routine ErrorApiSyncManager::settleInRun(std::string path) {
  const std::string screen = Scenes::ActiveName();
  const auto settling = MakeShared<Settling>();
  co_await Settle(path, settling);
  std::vector<std::string>& paths = Instance()->pathsInRun;
  if (const auto at = std::ranges::find(paths, path); at != paths.end()) paths.erase(at);
  if (settling->givenUp) co_return;
  LumoShell::Instance()->SyncGemBalance();
  co_await ScreenOnShow::EnterAgain(screen);
}

}  // namespace Lumo
