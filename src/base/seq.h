// Queries over lists. Each takes any range and a function of the element, and gives a plain value or a new vector.
// Sorts are stable; for several keys return a std::tuple.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "base/ordered_map.h"

namespace Lumo::seq {

template <class R>
using Element = std::remove_cvref_t<decltype(*std::begin(std::declval<const R&>()))>;
template <class R, class F>
using Result = std::remove_cvref_t<std::invoke_result_t<F&, const Element<R>&>>;

template <class R>
int Size(const R& range) {
  return static_cast<int>(std::size(range));
}

// The position of the first match, or -1.
template <class R, class F>
int FindIndex(const R& range, F test) {
  int index = 0;
  for (const auto& element : range) {
    if (test(element)) return index;
    ++index;
  }
  return -1;
}

template <class R, class T>
int IndexOf(const R& range, const T& value) {
  return FindIndex(range, [&](const auto& element) { return element == value; });
}

template <class R, class T>
bool Contains(const R& range, const T& value) {
  return IndexOf(range, value) >= 0;
}

template <class R, class F>
bool Any(const R& range, F test) {
  return FindIndex(range, test) >= 0;
}

template <class R, class F>
bool All(const R& range, F test) {
  return !Any(range, [&](const auto& element) { return !test(element); });
}

// The first match, or the element type's default value (null for Shared and Ref).
template <class R, class F>
Element<R> Find(const R& range, F test) {
  for (const auto& element : range) {
    if (test(element)) return element;
  }
  return {};
}

template <class R, class F>
Element<R> FindLast(const R& range, F test) {
  Element<R> found{};
  for (const auto& element : range) {
    if (test(element)) found = element;
  }
  return found;
}

template <class R>
Element<R> FirstOrDefault(const R& range) {
  return std::empty(range) ? Element<R>{} : *std::begin(range);
}

template <class R>
Element<R> LastOrDefault(const R& range) {
  return std::empty(range) ? Element<R>{} : *std::prev(std::end(range));
}

template <class R, class F>
int Count(const R& range, F test) {
  int count = 0;
  for (const auto& element : range) count += test(element) ? 1 : 0;
  return count;
}

template <class R, class F>
std::vector<Element<R>> Where(const R& range, F test) {
  std::vector<Element<R>> kept;
  for (const auto& element : range) {
    if (test(element)) kept.push_back(element);
  }
  return kept;
}

template <class R, class F>
std::vector<Result<R, F>> Select(const R& range, F convert) {
  std::vector<Result<R, F>> converted;
  for (const auto& element : range) converted.push_back(convert(element));
  return converted;
}

template <class R, class F>
Result<R, F> Sum(const R& range, F value) {
  Result<R, F> sum{};
  for (const auto& element : range) sum += value(element);
  return sum;
}

namespace detail {

// The positions 0 to count - 1 in stable order. Not a template, so that the sort is compiled once.
std::vector<size_t> StableOrder(size_t count, const void* context, bool (*before)(const void*, size_t, size_t));

template <bool descending, class R, class F>
std::vector<Element<R>> Sorted(const R& range, F key) {
  using Keys = std::vector<Result<R, F>>;
  const std::vector<Element<R>> elements(std::begin(range), std::end(range));
  const Keys keys = Select(elements, key);
  const auto before = [](const void* context, size_t a, size_t b) -> bool {
    const Keys& all = *static_cast<const Keys*>(context);
    return descending ? all[b] < all[a] : all[a] < all[b];
  };
  std::vector<Element<R>> sorted;
  for (size_t position : StableOrder(keys.size(), &keys, before)) sorted.push_back(elements[position]);
  return sorted;
}

}  // namespace detail

template <class R, class F>
std::vector<Element<R>> SortedBy(const R& range, F key) {
  return detail::Sorted<false>(range, key);
}

template <class R, class F>
std::vector<Element<R>> SortedByDescending(const R& range, F key) {
  return detail::Sorted<true>(range, key);
}

// The first element with the smallest or largest key, or the default value for an empty range.
template <class R, class F>
Element<R> MinBy(const R& range, F key) {
  return FirstOrDefault(SortedBy(range, key));
}

template <class R, class F>
Element<R> MaxBy(const R& range, F key) {
  return FirstOrDefault(SortedByDescending(range, key));
}

template <class R, class F>
OrderedMap<Result<R, F>, std::vector<Element<R>>> GroupBy(const R& range, F key) {
  OrderedMap<Result<R, F>, std::vector<Element<R>>> groups;
  for (const auto& element : range) groups[key(element)].push_back(element);
  return groups;
}

// The first of each run of equal elements, in their order. Elements that can be ordered are sorted, so that a long list
// of a stranger's ids costs n log n; the others are compared with every element kept.
template <class R>
std::vector<Element<R>> Distinct(const R& range) {
  using E = Element<R>;
  std::vector<E> distinct;
  if constexpr (std::totally_ordered<E> && !std::is_floating_point_v<E>) {
    const std::vector<E> all(std::begin(range), std::end(range));
    std::vector<size_t> order(all.size());
    for (size_t index = 0; index < order.size(); ++index) order[index] = index;
    std::ranges::stable_sort(order, std::ranges::less(), [&](size_t index) -> const E& { return all[index]; });
    std::vector<bool> isFirst(all.size(), false);
    for (size_t place = 0; place < order.size(); ++place)
      isFirst[order[place]] = place == 0 || !(all[order[place - 1]] == all[order[place]]);
    for (size_t index = 0; index < all.size(); ++index)
      if (isFirst[index]) distinct.push_back(all[index]);
  } else {
    for (const auto& element : range) {
      if (!Contains(distinct, element)) distinct.push_back(element);
    }
  }
  return distinct;
}

template <class R>
std::vector<Element<R>> Take(const R& range, int count) {
  return Where(range, [&](const auto&) { return count-- > 0; });
}

template <class T, class R>
void Append(std::vector<T>& list, const R& more) {
  for (const auto& element : more) list.push_back(element);
}

// Removes the first element equal to `value` and tells whether there was one.
template <class T, class U>
bool Remove(std::vector<T>& list, const U& value) {
  const int index = IndexOf(list, value);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

}  // namespace Lumo::seq
