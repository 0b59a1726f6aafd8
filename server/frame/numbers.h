// The numbers of a request are the client's word. Each is bounded here before it indexes, multiplies or adds, so that
// no request can overflow a sum or reach past the end of a list.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "server/frame/player.h"

namespace Lumo::Server {

// The value, when least <= value <= most; else a Refusal with the reason.
template <std::integral T>
T Bounded(T value, std::type_identity_t<T> least, std::type_identity_t<T> most, const std::string& reason) {
  if (value < least || value > most) throw Refusal(reason);
  return value;
}

// Refuses a list of `count` entries that names more than the `things` there are: the client names each once.
void RequireNoMoreThan(size_t count, size_t things);

// The entries [first, last) of page `page` of a list of `count` entries, `size` a page. A page before the first or
// past the last is empty.
struct PageSpan {
  size_t first = 0;
  size_t last = 0;
};
PageSpan PageOf(int64_t page, size_t count, size_t size);

}  // namespace Lumo::Server
