#include "data/storage/data_repair_manager.h"

#include <optional>

#include "api/endpoints/card_api.h"
#include "api/endpoints/deck_api.h"
#include "api/endpoints/formation_api.h"
#include "api/endpoints/music_api.h"
#include "api/endpoints/pictorial_api.h"
#include "api/endpoints/quest_api.h"
#include "api/endpoints/user_api.h"
#include "api/endpoints/voice_api.h"
#include "api/endpoints/world_boss_api.h"
#include "api/server_time_utility.h"
#include "api/transport/vosk_api.h"
#include "base/math.h"
#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "data/player/user_repositories.h"
#include "data/storage/rdb.h"
#include "engine/storage/preferences.h"
#include "outgame/tutorial/user_tutorial_manager.h"

namespace Lumo {
namespace {

constexpr const char* kLastRepairTimeKey = "LastRepairTime";

template <auto endpoint>
void Fetch(const Callback<>& onSuccess, const Callback<>& onFailure) {
  const auto fail = Unowned([onFailure] { onFailure(); });
  endpoint(Unowned([onSuccess] { onSuccess(); }), fail, fail)->OnCancel.Add(fail);
}

void FetchCards(const Callback<>& onSuccess, const Callback<>& onFailure) {
  Fetch<CardApi::GetCardDataList>(onSuccess, onFailure);
}

// The decks count as fetched only once the cards they name have arrived too.
void FetchDecks(const Callback<>& onSuccess, const Callback<>& onFailure) {
  const auto thenCards = [onSuccess, onFailure] { FetchCards(onSuccess, onFailure); };
  Fetch<DeckApi::GetDeckDataList>(Unowned(thenCards), onFailure);
}

struct RepairTable {
  std::string name;
  void (*fetch)(const Callback<>& onSuccess, const Callback<>& onFailure);
  std::vector<std::string> alsoFills = {};

  int FailedStores() const {
    const auto failed = [](const std::string& table) { return Rdb::Instance()->FailedStoreCount(table + "Record"); };
    return failed(name) + seq::Sum(alsoFills, failed);
  }
};

const std::vector<RepairTable>& RepairTables() {
  static const std::vector<RepairTable> tables = {
      {"ItemData", Fetch<UserApi::GetItemData>},
      {"MusicData", Fetch<MusicApi::GetMusicData>},
      {"DeckData", FetchDecks, {"DeckUnitData", "DeckCardData"}},
      {"PictorialData", Fetch<PictorialApi::GetPictorialData>, {"PictorialExpertData", "PictorialRareBreakData"}},
      {"QuestProgressData", Fetch<QuestApi::GetQuestProgressDataList>},
      {"QuestOpenData", Fetch<QuestApi::GetQuestOpenDataList>},
      {"LoginBonusData", Fetch<UserApi::GetLoginBonusDataList>},
      {"UserVoiceData", Fetch<VoiceApi::GetUserVoiceDataList>},
      {"ExUserDeckData", Fetch<DeckApi::GetExUserDeckDataList>},
      {"WorldBossSupportDeckCardData", Fetch<WorldBossApi::GetSupportDeckDataList>},
      {"QuestLimitUserData", Fetch<QuestApi::GetQuestUserLimitDataList>},
  };
  return tables;
}

std::string TableKey(const std::string& tableName) {
  if (tableName.empty()) throw std::invalid_argument("The table name is empty");
  return Format("LastRepairTime.{0}", tableName);
}

int RepairTimeNow() { return ToInt((ServerTimeUtility::Now() - CommonConst::UnixEpochTime()).TotalSeconds()); }

bool CachePlayerId() {
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  if (user) Preferences::SetString(PrefStoreKey::PlayerIdLocalCache, user->playerId);
  return user != nullptr;
}

// Nobody waits for these, and their failures do not count.
void StartSideFetches() {
  if (!CachePlayerId()) UserApi::GetUserData([] { CachePlayerId(); });
  UserTutorialManager::Instance()->RecordStep();
  FormationApi::GetFormationData(nullptr);
}

}  // namespace

RoutineHandle DataRepairManager::RepairData() { return StartRoutine(Repair()); }

Routine DataRepairManager::Repair() {
  StartSideFetches();
  const auto due =
      seq::Where(RepairTables(), [](const RepairTable& table) { return !Preferences::HasKey(TableKey(table.name)); });
  const Lifetime here;
  // The player never plays on without cards: when no deck fetch brings them, they are fetched on their own and waited
  // for, and failing to get them leaves the repair invalid.
  std::optional<bool> isCardsFetched;
  if (seq::Any(due, [](const RepairTable& table) { return table.fetch == &FetchDecks; })) {
    isCardsFetched = true;
  } else {
    FetchCards(here.Guard([&] { isCardsFetched = true; }), here.Guard([&] { isCardsFetched.emplace(false); }));
  }
  if (due.empty()) {
    co_await Until([&] { return isCardsFetched.has_value(); });
    if (!*isCardsFetched) Invalidate();
    co_return;
  }

  Invalidate();
  // By name, since one call can report twice: a failure first, and its cancellation after that.
  std::map<std::string, bool> isFetched;
  for (const RepairTable& table : due) {
    const auto onAnswer = [&, failedBefore = table.FailedStores()] {
      const bool isStored = table.FailedStores() == failedBefore;
      if (isStored) Preferences::SetInt(TableKey(table.name), RepairTimeNow());
      isFetched[table.name] = isStored;
    };
    table.fetch(here.Guard(onAnswer), here.Guard([&] { isFetched.emplace(table.name, false); }));
  }
  co_await Until([&] { return isFetched.size() == due.size() && isCardsFetched.has_value(); });
  if (*isCardsFetched && seq::All(isFetched, [](const auto& entry) { return entry.second; }))
    SetLastRepairTime(RepairTimeNow());
}

int DataRepairManager::LastRepairTime() const { return Preferences::GetInt(kLastRepairTimeKey); }

void DataRepairManager::SetLastRepairTime(int time) { Preferences::SetInt(kLastRepairTimeKey, time); }

void DataRepairManager::Invalidate(const std::string& tableName) { Preferences::DeleteKey(TableKey(tableName)); }

void DataRepairManager::InvalidateAll() {
  Invalidate();
  for (const RepairTable& table : RepairTables()) Invalidate(table.name);
}

}  // namespace Lumo
