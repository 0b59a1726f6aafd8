// Shared<T>: a shared pointer that throws on null instead of crashing. Records, entities and screen parameters are
// held this way, because several screens see one instance and change it in place.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/error.h"

namespace Lumo {

template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  Shared(std::shared_ptr<T> value) : pointer(std::move(value)) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Shared(const Shared<U>& other) : pointer(other.Pointer()) {}

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!pointer) ThrowNullReference(typeid(T*));
    return *pointer;
  }
  explicit operator bool() const { return pointer != nullptr; }
  T* Get() const { return pointer.get(); }
  const std::shared_ptr<T>& Pointer() const { return pointer; }

  // The same instance as a U, or null when it is none.
  template <class U>
  Shared<U> As() const {
    return std::dynamic_pointer_cast<U>(pointer);
  }

  bool operator==(std::nullptr_t) const { return pointer == nullptr; }
  template <class U>
  bool operator==(const Shared<U>& other) const {
    return pointer.get() == other.Get();
  }

 private:
  std::shared_ptr<T> pointer;
};

template <class T>
using SharedList = std::vector<Shared<T>>;

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return std::shared_ptr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace Lumo
