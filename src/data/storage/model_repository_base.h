// A repository holds one table in memory, loaded on first use: from the table's master file when there is one, else
// from its database. A loaded list never changes; a write or reload replaces it together with its indexes, so whoever
// still holds rows or a list keeps a consistent old view. After a write, the list is what reading the table again
// would give, worked out from what was written where nothing else has written to the table since it was read.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/record.h"
#include "core/telmo_singleton.h"

namespace Lumo {

// A whole table as it was when it was asked for. Copying it copies no rows.
template <class Record>
class Rows {
 public:
  using value_type = Shared<Record>;

  explicit Rows(std::shared_ptr<const SharedList<Record>> list) : list(std::move(list)) {}

  auto begin() const { return list->begin(); }
  auto end() const { return list->end(); }
  size_t size() const { return list->size(); }
  bool empty() const { return list->empty(); }
  const Shared<Record>& at(size_t index) const { return list->at(index); }
  operator SharedList<Record>() const { return *list; }

 private:
  std::shared_ptr<const SharedList<Record>> list;
};

struct ConstModelRepositoryBase {
  static constexpr std::string_view localCacheCommonBasePath = "Asset/Masterdata";

  static std::string LocalCacheFileName(const TypeInfo& record);  // CardMstRecord gives CardMst.dat
  static std::string ResourcePath(const TypeInfo& record);
  static std::string LocalCachePath(const TypeInfo& record);
};

// What repositories do whatever their record type, compiled once.
class RepositoryCore {
 public:
  RepositoryCore(const RepositoryCore&) = delete;
  virtual ~RepositoryCore();

  static void ClearAllCaches();

  const TypeInfo& RecordType() const { return listType.element().element(); }

  // Throws when the table cannot be read; it then stays unloaded.
  void CacheAll();
  // The same, false where CacheAll throws: for what is read before the master data is checked and mended, which then
  // fetches such a table again.
  bool TryCacheAll();
  void ClearCache();
  void Delete(int64_t primaryKey);
  void DeleteAll();
  // Called after ClearCache when the table's master file has changed.
  virtual void AdditionalWork() {}

 protected:
  using NewList = std::shared_ptr<void> (*)();
  // Appends the row at `index` of the list `from` to `list`: the same row, shared.
  using KeepRow = void (*)(void* list, const void* from, size_t index);
  // The positions in `list` of the rows that may hold a key, in table order.
  struct Candidates {
    std::shared_ptr<const void> list;
    std::span<const uint32_t> positions;
  };

  RepositoryCore(const TypeInfo& listType, NewList newList, KeepRow keepRow);

  std::shared_ptr<const void> LoadedList();
  void SetList(std::shared_ptr<void> list, std::optional<uint64_t> writeCount = std::nullopt);
  Candidates LookUp(const TypeInfo& columnType, size_t columnOffset, int64_t indexKey);
  void Store(const void* list, bool reload);
  void Replace(const void* list);

  static int64_t IndexKey(int64_t number) { return number; }
  static int64_t IndexKey(std::string_view text);

 private:
  struct Table;

  bool LoadMsgPack(void* list) const;
  void Write(const void* list, bool replacesAll);
  std::shared_ptr<void> Followed(const void* held, const void* written) const;

  const TypeInfo& listType;
  NewList newList;
  KeepRow keepRow;
  std::shared_ptr<Table> table;
};

template <class TRepository, class TRecord>
class ModelRepositoryBase : public TelmoSingleton<TRepository>, public RepositoryCore {
 public:
  using Record = TRecord;

  ModelRepositoryBase()
      : RepositoryCore(
            TypeOf<List>(), [] { return std::shared_ptr<void>(new List()); },
            [](void* list, const void* from, size_t index) {
              static_cast<List*>(list)->push_back(static_cast<const List*>(from)->at(index));
            }) {}

  Rows<Record> allRecordList() { return Rows<Record>(std::static_pointer_cast<const List>(LoadedList())); }

  // A write that fails is logged and leaves the table as it was. Null records are skipped.
  void InsertOrReplace(const Shared<Record>& record, bool isCacheClearAndReload = true) {
    const List one{record};
    Store(&one, isCacheClearAndReload);
  }
  void InsertOrReplaceByList(const SharedList<Record>& records) { Store(&records, true); }
  void ReplaceAll(const SharedList<Record>& records) { Replace(&records); }

 protected:
  struct AnyRow {
    bool operator()(const Record&) const { return true; }
  };

  // The first row, or all rows, that pass a test, in table order. These two scan the table.
  template <class Test>
  Shared<Record> First(Test test) {
    for (const Shared<Record>& row : allRecordList()) {
      if (test(*row)) return row;
    }
    return nullptr;
  }

  template <class Test>
  SharedList<Record> Where(Test test) {
    List found;
    for (const Shared<Record>& row : allRecordList()) {
      if (test(*row)) found.push_back(row);
    }
    return found;
  }

  // The same among the rows whose number or text `column` holds `key`. These two use an index, made on first use, so
  // they suit only columns that nobody changes in a cached row.
  template <class Column, class Key, class Test = AnyRow>
  Shared<Record> First(Column Record::* column, const Key& key, Test test = {}) {
    const List found = Indexed(column, key, test, 1);
    return found.empty() ? nullptr : found.front();
  }

  template <class Column, class Key, class Test = AnyRow>
  SharedList<Record> Where(Column Record::* column, const Key& key, Test test = {}) {
    return Indexed(column, key, test, SIZE_MAX);
  }

  // Puts another arrangement of the rows in the cached list's place.
  void ReplaceCache(SharedList<Record> rows) { SetList(std::shared_ptr<void>(new List(std::move(rows)))); }

 private:
  using List = SharedList<Record>;

  template <class Column, class Key, class Test>
  List Indexed(Column Record::* column, const Key& key, Test test, size_t limit) {
    static const Record sample{};
    const size_t offset = reinterpret_cast<const char*>(&(sample.*column)) - reinterpret_cast<const char*>(&sample);
    const Candidates candidates = LookUp(TypeOf<Column>(), offset, IndexKey(key));
    List found;
    for (const uint32_t position : candidates.positions) {
      const Shared<Record>& row = (*static_cast<const List*>(candidates.list.get()))[position];
      if ((*row).*column == key && test(*row)) found.push_back(row);
      if (found.size() == limit) break;
    }
    return found;
  }
};

}  // namespace Lumo
