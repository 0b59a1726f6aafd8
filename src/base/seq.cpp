/*
 * Sorts positions rather than elements, so one compiled sort serves every element type through an
 * opaque context and a comparison function.
 */
#include "base/seq.h"

#include <numeric>

namespace Lumo::seq::detail {

std::vector<size_t> StableOrder(size_t count, const void* context, bool (*before)(const void*, size_t, size_t)) {
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [=](size_t a, size_t b) { return before(context, a, b); });
  return order;
}

}  // namespace Lumo::seq::detail
