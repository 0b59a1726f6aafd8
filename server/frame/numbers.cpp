#include "server/frame/numbers.h"

#include <algorithm>

#include "server/frame/endpoint.h"

namespace Lumo::Server {

void RequireNoMoreThan(size_t count, size_t things) {
  if (count > things) throw Refusal(kTooManyEntries);
}

PageSpan PageOf(int64_t page, size_t count, size_t size) {
  // In 64 bits the product cannot overflow for any page that the count leaves room for.
  if (page < 0 || size == 0 || static_cast<uint64_t>(page) >= count / size + 1) return {};
  const size_t first = static_cast<size_t>(page) * size;
  return {std::min(first, count), std::min(first + size, count)};
}

}  // namespace Lumo::Server
