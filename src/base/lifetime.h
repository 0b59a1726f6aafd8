// Lifetime says whether something is still there; Ref<T> is a weak handle to such a thing. Scene objects and
// components are Lifetimes. A plain class derives from it, or a routine keeps one among its locals, to own callbacks.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "base/error.h"

namespace Lumo {

// A view of a Lifetime that may outlast it. The default one belongs to nobody and never ends.
class Liveness {
 public:
  Liveness();
  Liveness(const Liveness& other);
  Liveness& operator=(const Liveness& other);
  ~Liveness();

  bool IsAlive() const;
  bool IsSameAs(const Liveness& other) const;

 private:
  friend class Lifetime;
  std::shared_ptr<bool> alive;
};

// A function together with its owner: what Guard, Method and Unowned give and a Callback takes.
template <class F>
struct Owned {
  Liveness owner;
  F function;
};

class Lifetime {
 public:
  Lifetime();
  // A copy is another thing, with a life of its own.
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime();

  // Makes `function` a callback that does nothing once this lifetime has ended.
  template <class F>
  Owned<F> Guard(F function) const {
    return {liveness, std::move(function)};
  }

  const Liveness& Watch() const { return liveness; }
  bool IsAlive() const { return liveness.IsAlive(); }
  void EndLifetime();

 private:
  Liveness liveness;
};

// Tests false once its target is gone, and throws when followed then. T may be incomplete where a Ref is declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : target(object) {
    if (object) liveness = object->Watch();
  }
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : target(other.Get()), liveness(other.liveness) {}

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) ThrowNullReference(typeid(T*));
    return *target;
  }
  explicit operator bool() const { return Get() != nullptr; }
  // The target, or null once it is gone. Do not keep the pointer beyond this frame.
  T* Get() const { return liveness.IsAlive() ? target : nullptr; }

  // The same target as a U, or null when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  template <class U>
  bool operator==(const U* other) const {
    return Get() == other;
  }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }

 private:
  template <class U>
  friend class Ref;
  T* target = nullptr;
  Liveness liveness;
};

}  // namespace Lumo
