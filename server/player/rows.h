// Finding and adding rows, of a player or of the master tables.
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "base/seq.h"
#include "server/frame/player.h"

namespace Lumo::Server {

// Whether a column holds the key. Numbers are compared at their full widths and signs, so that an id from a request
// names only the row whose id it is: a 64-bit id narrowed to a 32-bit column named another row.
template <class T>
concept Counted = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
                  !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

template <class Column, class Key>
bool Holds(const Column& column, const Key& key) {
  if constexpr (Counted<Column> && Counted<Key>)
    return std::cmp_equal(column, key);
  else
    return column == key;
}

// The first row whose column holds the key, or null; and all such rows.
template <class Record, class Column, class Key>
Shared<Record> Find(const SharedList<Record>& rows, Column Record::* column, const Key& key) {
  return seq::Find(rows, [&](const Shared<Record>& row) { return Holds((*row).*column, key); });
}

template <class Record, class Column, class Key>
SharedList<Record> FindAll(const SharedList<Record>& rows, Column Record::* column, const Key& key) {
  return seq::Where(rows, [&](const Shared<Record>& row) { return Holds((*row).*column, key); });
}

// FindOwn(player, &CardDataRecord::cardDataId, id), FindMaster(player, &CardMstRecord::cardMstId, id).
template <class Record, class Column, class Key>
Shared<Record> FindOwn(Player& player, Column Record::* column, const Key& key) {
  return Find(player.Rows<Record>(), column, key);
}

template <class Record, class Column, class Key>
Shared<Record> FindMaster(Player& player, Column Record::* column, const Key& key) {
  return Find(player.Master<Record>(), column, key);
}

// Refuses the call for naming something that does not exist.
template <class Record>
Shared<Record> Require(const Shared<Record>& row) {
  if (!row) throw Refusal("データが見つかりません。(" + TypeOf<Record>().name + ")");
  return row;
}

// A new row of the player's, with its owner and times filled in.
template <class Record>
Shared<Record> AddRow(Player& player) {
  const Shared<Record> row = player.Rows<Record>().emplace_back(MakeShared<Record>());
  if constexpr (requires { row->userId; }) row->userId = player.Id();
  if constexpr (requires { row->createdTime; }) row->createdTime = player.Now();
  if constexpr (requires { row->updatedTime; }) row->updatedTime = player.Now();
  return row;
}

// The player's row with that key, added when there is none.
template <class Record, class Column, class Key>
Shared<Record> FindOrAdd(Player& player, Column Record::* column, const Key& key) {
  if (const auto row = FindOwn(player, column, key)) return row;
  const auto row = AddRow<Record>(player);
  (*row).*column = key;
  return row;
}

}  // namespace Lumo::Server
