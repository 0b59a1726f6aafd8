#include "data/storage/model_repository_base.h"

#include <map>
#include <unordered_map>

#include "api/crypto/basic_crypto.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/message_pack.h"
#include "data/storage/rdb.h"
#include "data/storage/table_layout.h"
#include "resource/file_util.h"

namespace Lumo {
namespace {

std::vector<RepositoryCore*>& AllRepositories() {
  static auto& all = *new std::vector<RepositoryCore*>();  // Outlives the singletons that leave it.
  return all;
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
  std::map<size_t, Index> indexByColumnOffset;
};

RepositoryCore::RepositoryCore(const TypeInfo& listType, NewList newList) : listType(listType), newList(newList) {
  AllRepositories().push_back(this);
}

RepositoryCore::~RepositoryCore() { std::erase(AllRepositories(), this); }

void RepositoryCore::ClearAllCaches() {
  for (RepositoryCore* repository : AllRepositories()) repository->ClearCache();
}

void RepositoryCore::CacheAll() {
  if (table) return;
  const std::shared_ptr<void> list = newList();
  if (!LoadMsgPack(list.get())) Rdb::Instance()->Read(listType, list.get());
  SetList(list);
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

void RepositoryCore::SetList(std::shared_ptr<void> list) { table = std::make_shared<Table>(Table{std::move(list)}); }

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
  if (reload) ClearCache();
  Rdb::Instance()->Register(listType, list);
  if (reload) CacheAll();
}

void RepositoryCore::Replace(const void* list) {
  ClearCache();
  Rdb::Instance()->Replace(listType, list);
  CacheAll();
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
