// Event<Args...>: a list of callbacks, called in the order they were added. Listeners may be added and removed during
// a dispatch: a removed one is not called any more, a new one waits for the next dispatch. Copies are independent.
#pragma once

#include <cstdint>
#include <vector>

#include "base/callback.h"

namespace Lumo {

using ListenerToken = uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

  ListenerToken Add(Listener listener) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.listener; });
    entries.push_back({++lastToken, std::move(listener)});
    return lastToken;
  }
  void Remove(ListenerToken token) {
    std::erase_if(entries, [token](const Entry& entry) { return entry.token == token; });
  }
  // Removes the listeners equal to this one, for example Method(this, &View::OnChange).
  void Remove(const Listener& listener) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.listener == listener; });
  }
  void Clear() { entries.clear(); }

  int Count() const {
    int count = 0;
    for (const Entry& entry : entries) count += entry.listener ? 1 : 0;
    return count;
  }

  void operator()(Args... args) const {
    const Liveness self = lifetime.Watch();
    const std::vector<Entry> listening = entries;
    for (const Entry& entry : listening) {
      if (!self.IsAlive() || Has(entry.token)) entry.listener(args...);
    }
  }

 private:
  struct Entry {
    ListenerToken token;
    Listener listener;
  };

  bool Has(ListenerToken token) const {
    for (const Entry& entry : entries) {
      if (entry.token == token) return true;
    }
    return false;
  }

  std::vector<Entry> entries;
  ListenerToken lastToken = 0;
  Lifetime lifetime;  // A listener may destroy the event itself.
};

}  // namespace Lumo
