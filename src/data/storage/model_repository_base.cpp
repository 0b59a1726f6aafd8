#include "data/storage/model_repository_base.h"

#include <map>
#include <unordered_map>

#include "api/crypto/basic_crypto.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/message_pack.h"
#include "base/seq.h"
#include "data/storage/rdb.h"
#include "data/storage/sqlite_connection.h"
#include "data/storage/table_layout.h"
#include "resource/file_util.h"

namespace Lumo {
namespace {

std::vector<RepositoryCore*>& AllRepositories() {
  static auto& all = *new std::vector<RepositoryCore*>();  // Outlives the singletons that leave it.
  return all;
}

// A table with a master file reads from that file, whatever its database holds.
bool HasMasterFile(const TypeInfo& record) {
  return KindAt(ConstModelRepositoryBase::LocalCachePath(record)) != PathKind::Missing;
}

}  // namespace

std::string ConstModelRepositoryBase::LocalCacheFileName(const TypeInfo& record) {
  return TableFileName(record, ".dat");
}

std::string ConstModelRepositoryBase::ResourcePath(const TypeInfo& record) {
  return std::string(localCacheCommonBasePath) + "/" + LocalCacheFileName(record);
}

std::string ConstModelRepositoryBase::LocalCachePath(const TypeInfo& record) {
  return FileUtil::GetLocalPath(ResourcePath(record));
}

struct RepositoryCore::Table {
  using Index = std::unordered_map<int64_t, std::vector<uint32_t>>;

  std::shared_ptr<const void> list;
  // The table's writes that the list has seen, when it holds the database's rows in the database's order.
  std::optional<uint64_t> writeCount;
  std::map<size_t, Index> indexByColumnOffset;
};

RepositoryCore::RepositoryCore(const TypeInfo& listType, NewList newList, KeepRow keepRow)
    : listType(listType), newList(newList), keepRow(keepRow) {
  AllRepositories().push_back(this);
}

RepositoryCore::~RepositoryCore() { std::erase(AllRepositories(), this); }

void RepositoryCore::ClearAllCaches() {
  for (RepositoryCore* repository : AllRepositories()) repository->ClearCache();
}

void RepositoryCore::CacheAll() {
  if (table) return;
  const std::shared_ptr<void> list = newList();
  if (LoadMsgPack(list.get())) return SetList(list);
  const uint64_t writeCount = Rdb::WriteCount(RecordType());
  Rdb::Instance()->Read(listType, list.get());
  SetList(list, writeCount);
}

bool RepositoryCore::TryCacheAll() {
  try {
    CacheAll();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool RepositoryCore::LoadMsgPack(void* list) const {
  const auto file = ReadFile(ConstModelRepositoryBase::LocalCachePath(RecordType()));
  if (!file) return false;
  MessagePack::UnpackValue(listType, list, AsBytes(DecryptPayload(PayloadKey(), *file)));
  for (size_t i = 0; i < listType.count(list); ++i) {
    if (listType.element().count(listType.at(list, i)) == 0) throw FormatError("A master row is nil");
  }
  return true;
}

void RepositoryCore::ClearCache() { table = nullptr; }

void RepositoryCore::SetList(std::shared_ptr<void> list, std::optional<uint64_t> writeCount) {
  table = std::make_shared<Table>(Table{std::move(list), writeCount});
}

std::shared_ptr<const void> RepositoryCore::LoadedList() {
  CacheAll();
  return table->list;
}

int64_t RepositoryCore::IndexKey(std::string_view text) {
  return static_cast<int64_t>(std::hash<std::string_view>()(text));
}

RepositoryCore::Candidates RepositoryCore::LookUp(const TypeInfo& columnType, size_t columnOffset, int64_t indexKey) {
  CacheAll();
  const void* list = table->list.get();
  const auto [entry, isNew] = table->indexByColumnOffset.try_emplace(columnOffset);
  Table::Index& index = entry->second;
  for (uint32_t i = 0; isNew && i < listType.count(list); ++i) {
    const void* cell = static_cast<const char*>(listType.element().at(listType.at(list, i), 0)) + columnOffset;
    switch (columnType.kind) {
      case TypeKind::String:
        index[IndexKey(*static_cast<const std::string*>(cell))].push_back(i);
        break;
      case TypeKind::Bool:
        index[*static_cast<const bool*>(cell)].push_back(i);
        break;
      default:
        index[columnType.ReadInteger(cell)].push_back(i);
    }
  }
  const auto found = index.find(indexKey);
  if (found == index.end()) return {};
  return {std::shared_ptr<const void>(table, list), found->second};  // Keeps the index alive along with the list.
}

void RepositoryCore::Store(const void* list, bool reload) {
  if (!reload) return Rdb::Instance()->Register(listType, list);
  Write(list, false);
}

void RepositoryCore::Replace(const void* list) { Write(list, true); }

// Reading the whole table after each write cost more than the write: a screen change stores a dozen tables. So the
// list follows the write instead, when the write succeeded and the list had seen every write before it.
void RepositoryCore::Write(const void* list, bool replacesAll) {
  const std::shared_ptr<Table> held = std::exchange(table, nullptr);
  const TypeInfo& record = RecordType();
  Rdb& rdb = *Rdb::Instance();
  const uint64_t writeCount = Rdb::WriteCount(record);
  const int failureCount = rdb.FailedStoreCount(record.name);
  replacesAll ? rdb.Replace(listType, list) : rdb.Register(listType, list);
  // What was held does not matter to a replacement, as long as the table is read from its database.
  const bool isHeldCurrent = held ? held->writeCount == writeCount : replacesAll && !HasMasterFile(record);
  const bool canFollow = isHeldCurrent && Rdb::WriteCount(record) == writeCount + 1 &&
                         rdb.FailedStoreCount(record.name) == failureCount && Rdb::IsRowType(record) &&
                         ReadOrderOf(record) != ReadOrder::Unknown;
  if (!canFollow) return CacheAll();
  SetList(Followed(replacesAll ? nullptr : held->list.get(), list), writeCount + 1);
}

// What the table reads as once `written` is stored over `held`, the rows that it read as before (none when null): a
// written row replaces the one with its key, and takes the place of its key or the last place, as the table keeps it.
std::shared_ptr<void> RepositoryCore::Followed(const void* held, const void* written) const {
  const TypeInfo& record = RecordType();
  const TypeInfo& row = listType.element();
  const std::vector<const FieldInfo*> key =
      seq::Select(KeyColumns(record), [&](const std::string& name) { return record.Field(name); });
  const auto keyOf = [&](const void* list, size_t index) {
    const void* fields = row.at(listType.at(list, index), 0);
    return seq::Select(key, [&](const FieldInfo* field) { return ColumnValue(field->type(), field->In(fields)); });
  };
  // Rows without a key, or with a null in it, never replace another.
  const auto isKey = [&](const std::vector<SqlValue>& values) {
    return !values.empty() && !seq::Any(values, [](const SqlValue& value) { return value.index() == 0; });
  };

  // The written rows in the order they arrive in, a later row with the same key taking an earlier one's place.
  std::map<std::vector<SqlValue>, size_t> writtenByKey;
  std::vector<size_t> arrivals;
  for (size_t i = 0; i < listType.count(written); ++i) {
    if (row.count(listType.at(written, i)) == 0) continue;  // null rows are not stored
    const std::vector<SqlValue> values = keyOf(written, i);
    if (isKey(values)) {
      const auto [entry, isNew] = writtenByKey.try_emplace(values, i);
      if (!isNew) std::erase(arrivals, std::exchange(entry->second, i));
    }
    arrivals.push_back(i);
  }

  const std::shared_ptr<void> list = newList();
  const auto addWritten = [&](size_t index) {
    void* copy = row.add(listType.add(list.get(), ""), "");
    CopyAsStored(record, row.at(listType.at(written, index), 0), copy);
  };
  const size_t heldCount = held ? listType.count(held) : 0;
  if (ReadOrderOf(record) == ReadOrder::ByArrival) {
    for (size_t i = 0; i < heldCount; ++i) {
      const std::vector<SqlValue> values = keyOf(held, i);
      if (!isKey(values) || !writtenByKey.contains(values)) keepRow(list.get(), held, i);
    }
    for (const size_t index : arrivals) addWritten(index);
    return list;
  }
  // In the order of the one whole-number key, which every row has.
  auto next = writtenByKey.begin();
  for (size_t i = 0; i < heldCount; ++i) {
    const std::vector<SqlValue> values = keyOf(held, i);
    for (; next != writtenByKey.end() && next->first < values; ++next) addWritten(next->second);
    if (next != writtenByKey.end() && next->first == values) {
      addWritten((next++)->second);
    } else {
      keepRow(list.get(), held, i);
    }
  }
  for (; next != writtenByKey.end(); ++next) addWritten(next->second);
  return list;
}

void RepositoryCore::Delete(int64_t primaryKey) {
  ClearCache();
  Rdb::Instance()->DeleteKeys(RecordType(), {primaryKey});
}

void RepositoryCore::DeleteAll() {
  ClearCache();
  Rdb::Instance()->DeleteAllRows(RecordType());
}

}  // namespace Lumo
