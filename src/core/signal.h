// An event with lasting and one-shot listeners. Unlike Event it holds each listener once, and a dispatch calls the
// listeners it started with. Use Method(...) or a function for a listener that is to be removed again.
#pragma once

#include <algorithm>
#include <vector>

#include "base/callback.h"

namespace Lumo {

template <class... Args>
class Signal {
 public:
  using Handler = Callback<void(Args...)>;

  void AddListener(const Handler& callback) { AddUnique(Listener, callback); }
  void AddOnce(const Handler& callback) { AddUnique(OnceListener, callback); }
  void RemoveListener(const Handler& callback) { std::erase(Listener, callback); }

  // A one-shot listener that a one-shot listener adds is dropped uncalled. An exception leaves them all in place.
  void Dispatch(Args... args) {
    for (const Handler& listener : std::vector(Listener)) listener(args...);
    for (const Handler& listener : std::vector(OnceListener)) listener(args...);
    OnceListener.clear();
  }

 private:
  static void AddUnique(std::vector<Handler>& listeners, const Handler& callback) {
    std::erase_if(listeners, [](const Handler& listener) { return !listener; });
    if (std::find(listeners.begin(), listeners.end(), callback) == listeners.end()) listeners.push_back(callback);
  }

  std::vector<Handler> Listener;
  std::vector<Handler> OnceListener;
};

}  // namespace Lumo
