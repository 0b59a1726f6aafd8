// Loading all master tables against the floor for that work: deciphering the same files and unpacking them into a tree.
#include <benchmark/benchmark.h>

#include <chrono>
#include <msgpack.hpp>

#include "api/crypto/basic_crypto.h"
#include "base/files.h"
#include "data/master/card_repositories.h"
#include "data/master/records/mst_record.h"
#include "data/storage/master_data_manager.h"
#include "tests/support/local_data.h"

namespace Lumo {
namespace {

constexpr int kRowsPerTable = 200'000 / 121 + 1;
constexpr double kAllowedRatio = 2;

void FillRow(const TypeInfo& record, void* row, int number) {
  for (const FieldInfo& field : record.fields) {
    const TypeInfo& type = field.type();
    void* cell = field.In(row);
    if (type.kind == TypeKind::Signed) type.WriteInteger(cell, number);
    if (type.kind == TypeKind::String) *static_cast<std::string*>(cell) = field.name + std::to_string(number);
    if (type.kind == TypeKind::DateTime)
      *static_cast<DateTime*>(cell) = DateTime::FromUnixSeconds(1'700'000'000 + number);
  }
}

// Writes a table's master file, as a download would, of `count` made-up rows. The rows are put in through the list's
// description, so that naming every table here compiles none of their code.
void InstallGenerated(const TypeInfo& listType, const std::shared_ptr<void>& list, int count) {
  const TypeInfo& record = listType.element().element();
  for (int i = 0; i < count; ++i) FillRow(record, listType.element().add(listType.add(list.get(), ""), ""), i + 1);
  WriteFileAtomically(ConstModelRepositoryBase::LocalCachePath(record),
                      EncryptPayload(PayloadKey(), AsText(MessagePack::PackValue(listType, list.get()))));
  RepositoryCore::ClearAllCaches();
}

template <class Record>
void InstallGenerated(int count) {
  InstallGenerated(TablesOf<Record>().list, NewListOf(RecordTag<Record>()), count);
}

double SecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void LoadAllTables(benchmark::State& state) {
  const LocalData data;
#define LUMO_INSTALL(Name) InstallGenerated<Name##Record>(kRowsPerTable);
  LUMO_MASTER_TABLES(LUMO_INSTALL)
#undef LUMO_INSTALL
  const auto repositories = MasterDataManager::MasterRepositories();
  const std::string key = PayloadKey();

  double floor = INFINITY;
  double load = INFINITY;
  for (auto _ : state) {
    floor = std::min(floor, SecondsOf([&] {
                       for (const RepositoryCore* repository : repositories) {
                         const auto file = ReadFile(ConstModelRepositoryBase::LocalCachePath(repository->RecordType()));
                         const std::string packed = DecryptPayload(key, *file);
                         benchmark::DoNotOptimize(msgpack::unpack(packed.data(), packed.size()));
                       }
                     }));
    RepositoryCore::ClearAllCaches();
    load = std::min(load, SecondsOf([&] {
                      for (RepositoryCore* repository : repositories) repository->CacheAll();
                    }));
  }
  state.counters = {{"floor_ms", 1000 * floor}, {"load_ms", 1000 * load}, {"ratio", load / floor}};
  if (load > kAllowedRatio * floor)
    state.SkipWithError(("Loading took " + std::to_string(load / floor) + " times the floor").c_str());
}
BENCHMARK(LoadAllTables)->Iterations(10)->Unit(benchmark::kMillisecond);

// Should not grow with the table.
void FindCardById(benchmark::State& state) {
  const LocalData data;
  const int count = static_cast<int>(state.range());
  InstallGenerated<CardMstRecord>(count);
  CardMstModelRepository::Instance()->GetByCardId(count);
  for (auto _ : state) benchmark::DoNotOptimize(CardMstModelRepository::Instance()->GetByCardId(count));
}
BENCHMARK(FindCardById)->Arg(100)->Arg(100'000);

}  // namespace
}  // namespace Lumo
