// A small map that keeps insertion order, for maps whose order shows. Lookups are linear.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Lumo {

template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;

  OrderedMap() = default;
  // Repeated keys are not merged here; a lookup then finds the first of them.
  OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

  // The value under `key`, or null.
  const V* Find(const K& key) const {
    for (const value_type& entry : entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  // Reuses the const search. Casting const away is allowed because this overload runs only on a
  // map that is not const. The pointer leads into the vector, so adding or erasing entries can
  // invalidate it.
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

  const V& at(const K& key) const {
    if (const V* value = Find(key)) return *value;
    throw std::out_of_range("The key is not in the map");
  }
  V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
  V& operator[](const K& key) {
    V* value = Find(key);
    // A missing key is appended with a value-initialised V, so even reading through [] grows the
    // map.
    return value ? *value : entries.emplace_back(key, V()).second;
  }
  bool contains(const K& key) const { return Find(key) != nullptr; }
  bool erase(const K& key) {
    // The key is captured by copy because the caller's reference may lead into an entry that
    // erase_if overwrites while closing the gap.
    return std::erase_if(entries, [key](const value_type& entry) { return entry.first == key; }) > 0;
  }
  void clear() { entries.clear(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<value_type> entries;
};

}  // namespace Lumo
