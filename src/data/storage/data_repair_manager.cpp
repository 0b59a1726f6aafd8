#include "data/storage/data_repair_manager.h"

#include "api/answer.h"
#include "api/endpoints/card_api.h"
#include "api/endpoints/deck_api.h"
#include "api/endpoints/formation_api.h"
#include "api/endpoints/music_api.h"
#include "api/endpoints/pictorial_api.h"
#include "api/endpoints/quest_api.h"
#include "api/endpoints/user_api.h"
#include "api/endpoints/voice_api.h"
#include "api/endpoints/world_boss_api.h"
#include "api/http/telmo_http_exception.h"
#include "api/server_time_utility.h"
#include "api/transport/vosk_api.h"
#include "base/math.h"
#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "data/player/user_repositories.h"
#include "data/player/user_tutorial_manager.h"
#include "data/storage/rdb.h"
#include "engine/storage/preferences.h"

namespace Lumo {
namespace {

constexpr const char* kLastRepairTimeKey = "LastRepairTime";

// Fetches with one endpoint function, until its call ends in any way; `isFetched` then says whether it was answered.
template <auto endpoint>
Routine Fetch(Shared<bool> isFetched) {
  const auto answer = co_await Answer(endpoint, kErrorsHere, kErrorsHere).ResumeOnCancel();
  *isFetched = static_cast<bool>(answer);
}

Routine FetchCards(Shared<bool> isFetched) { return Fetch<CardApi::GetCardDataList>(std::move(isFetched)); }

void RefreshCards() {
  CardApi::GetCardDataList(nullptr, Unowned([](const Errors&) {}),
                           Unowned([](const ApiCall&, const TelmoHttpException&) {}));
}

// The decks count as fetched only once the cards they name have arrived too.
Routine FetchDecks(Shared<bool> isFetched) {
  co_await Fetch<DeckApi::GetDeckDataList>(isFetched);
  if (*isFetched) co_await FetchCards(isFetched);
}

struct RepairTable {
  std::string name;
  Routine (*fetch)(Shared<bool> isFetched);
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

// One table, fetched and stored whole; its time is kept then.
Routine FetchTable(const RepairTable* table, Shared<bool> isStored) {
  const int failedBefore = table->FailedStores();
  const auto isFetched = MakeShared<bool>(false);
  co_await table->fetch(isFetched);
  *isStored = *isFetched && table->FailedStores() == failedBefore;
  if (*isStored) Preferences::SetInt(TableKey(table->name), RepairTimeNow());
}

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
  const auto isDue = [](const RepairTable& table) { return !Preferences::HasKey(TableKey(table.name)); };
  auto due = seq::Where(RepairTables(), isDue);
  // Without a record of a whole repair and with no table left to fetch, nothing would ever make the record again:
  // that is a repair never done, and every table is fetched.
  if (due.empty() && !IsValid()) due = RepairTables();
  // The deck fetch brings the cards it names. Without it they are fetched on their own, and nobody waits for them: a
  // list that does not come leaves the cards as they were, and the next repair asks for it again.
  if (!seq::Any(due, [](const RepairTable& table) { return table.fetch == &FetchDecks; })) RefreshCards();
  if (due.empty()) co_return;

  Invalidate();
  // All at once; each ends when its call has, in whatever way.
  std::vector<RoutineHandle> fetches;
  std::vector<Shared<bool>> isStored;
  for (const RepairTable& table : due) {
    isStored.push_back(MakeShared<bool>(false));
    fetches.push_back(StartRoutine(FetchTable(&table, isStored.back())));
  }
  for (const RoutineHandle& fetch : fetches) co_await fetch;
  if (seq::All(isStored, [](const Shared<bool>& stored) { return *stored; })) SetLastRepairTime(RepairTimeNow());
}

int DataRepairManager::LastRepairTime() const { return Preferences::GetInt(kLastRepairTimeKey); }

void DataRepairManager::SetLastRepairTime(int time) { Preferences::SetInt(kLastRepairTimeKey, time); }

void DataRepairManager::Invalidate(const std::string& tableName) { Preferences::DeleteKey(TableKey(tableName)); }

void DataRepairManager::InvalidateAll() {
  Invalidate();
  for (const RepairTable& table : RepairTables()) Invalidate(table.name);
}

}  // namespace Lumo
