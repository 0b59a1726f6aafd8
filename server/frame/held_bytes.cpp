/*
 * Counts bytes against a connection's room first and the common part second, with atomics in place
 * of a lock. Set grows or shrinks a share, Part splits it, and Release returns what is left to
 * both counters. Moves empty their source, so that no byte is given back twice.
 */
#include "server/frame/held_bytes.h"

#include <algorithm>
#include <utility>

namespace Lumo::Server {

size_t HeldBytes::Room::Take(size_t wanted) {
  size_t now = used;
  size_t taken = 0;
  do {
    // The inner min keeps a full room from wrapping below zero; a failed exchange reloads now, and
    // the amount is worked out afresh.
    taken = std::min(wanted, size - std::min(size, now));
  } while (taken > 0 && !used.compare_exchange_weak(now, now + taken));
  return taken;
}

HeldBytes::Share::Share(Share&& other) noexcept
    : held(std::exchange(other.held, nullptr)),
      room(std::exchange(other.room, nullptr)),
      inRoom(std::exchange(other.inRoom, 0)),
      inCommon(std::exchange(other.inCommon, 0)),
      most(std::exchange(other.most, 0)) {}

HeldBytes::Share& HeldBytes::Share::operator=(Share&& other) noexcept {
  if (this != &other) {
    Release();
    held = std::exchange(other.held, nullptr);
    room = std::exchange(other.room, nullptr);
    inRoom = std::exchange(other.inRoom, 0);
    inCommon = std::exchange(other.inCommon, 0);
    most = std::exchange(other.most, 0);
  }
  return *this;
}

bool HeldBytes::Share::Set(size_t wanted) {
  if (!held) return wanted == 0;
  const size_t bytes = Bytes();
  if (wanted > bytes) {
    // With 16 KB free in the room, growing from 0 to 20 KB takes 16 there and 4 from the common
    // part.
    const size_t more = wanted - bytes;
    const size_t fromRoom = room->Take(more);
    if (fromRoom < more && !held->Take(more - fromRoom)) {
      room->Give(fromRoom);
      return false;
    }
    inRoom += fromRoom;
    inCommon += more - fromRoom;
  } else {
    // The common part's bytes go back first, for the others.
    const size_t less = bytes - wanted, fromCommon = std::min(less, inCommon);
    held->Give(fromCommon);
    room->Give(less - fromCommon);
    inCommon -= fromCommon;
    inRoom -= less - fromCommon;
  }
  most = std::max(most, wanted);
  return true;
}

HeldBytes::Share HeldBytes::Share::Part(size_t moved) {
  Share part;
  if (!held) return part;
  part.held = held;
  part.room = room;
  part.inCommon = std::min(moved, inCommon);
  part.inRoom = std::min(moved - part.inCommon, inRoom);
  part.most = part.Bytes();
  inCommon -= part.inCommon;
  inRoom -= part.inRoom;
  return part;
}

void HeldBytes::Share::Release() {
  if (!held) return;
  held->Give(inCommon);
  room->Give(inRoom);
  if (most >= kTrimAfterBytes) held->trim.Ask();
  held = nullptr;
  room = nullptr;
  inRoom = inCommon = most = 0;
}

bool HeldBytes::Take(size_t bytes) {
  // Added before the check, so that two takers cannot both pass on the same free bytes; a refused
  // amount is taken back.
  if (held.fetch_add(bytes) + bytes > common) {
    held -= bytes;
    return false;
  }
  return true;
}

}  // namespace Lumo::Server
