#include "server/frame/held_bytes.h"

#include <algorithm>
#include <utility>

namespace Lumo::Server {

HeldBytes::Share::Share(Share&& other) noexcept
    : held(std::exchange(other.held, nullptr)),
      bytes(std::exchange(other.bytes, 0)),
      most(std::exchange(other.most, 0)) {}

HeldBytes::Share& HeldBytes::Share::operator=(Share&& other) noexcept {
  if (this != &other) {
    Release();
    held = std::exchange(other.held, nullptr);
    bytes = std::exchange(other.bytes, 0);
    most = std::exchange(other.most, 0);
  }
  return *this;
}

bool HeldBytes::Share::Set(size_t wanted) {
  if (!held) return wanted == 0;
  if (wanted > bytes) {
    if (!held->Take(wanted - bytes, wanted)) return false;
  } else {
    held->Give(bytes - wanted);
  }
  bytes = wanted;
  most = std::max(most, bytes);
  return true;
}

HeldBytes::Share HeldBytes::Share::Part(size_t moved) {
  Share part;
  if (!held) return part;
  moved = std::min(moved, bytes);
  part.held = held;
  part.bytes = part.most = moved;
  bytes -= moved;
  return part;
}

void HeldBytes::Share::Release() {
  if (!held) return;
  held->Give(bytes);
  if (most >= kTrimAfterBytes) held->trim.Ask();
  held = nullptr;
  bytes = most = 0;
}

bool HeldBytes::Take(size_t bytes, size_t shareAfter) {
  const size_t limit = shareAfter <= kSmallShare ? kMost : kMost - kReserve;
  if (held.fetch_add(bytes) + bytes > limit) {
    held -= bytes;
    return false;
  }
  return true;
}

}  // namespace Lumo::Server
