// Callback<Sig>: a stored function that knows its owner and does nothing once the owner has died. It is made from
//
//   Guard([this] { ... })        a lambda owned by a Lifetime (every component is one)
//   Method(this, &View::Close)   a member function; two of these compare equal by target and method
//   Unowned([id] { ... })        a lambda that captures values only
//   &Function, or a lambda without captures
//
// and never from a bare capturing lambda. The function may leave out all of the arguments. Calling an empty or
// orphaned callback gives the result type's default value. A callback may be reassigned while it runs.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/lifetime.h"

namespace Lumo {

template <class F>
Owned<F> Unowned(F function) {
  return {Liveness(), std::move(function)};
}

namespace detail {

template <class T, class M>
struct BoundMethod {
  T* target;
  M method;

  template <class... Args>
    requires std::is_invocable_v<M, T*, Args...>
  decltype(auto) operator()(Args&&... args) const {
    return (target->*method)(std::forward<Args>(args)...);
  }
  // Bytewise, since comparing pointers to virtual members is unspecified.
  bool IsSameAs(const BoundMethod& other) const {
    return target == other.target && std::memcmp(&method, &other.method, sizeof method) == 0;
  }
};

struct CallbackBody {
  virtual ~CallbackBody();
  virtual bool IsSameAs(const CallbackBody& other) const = 0;
  Liveness owner;
};

// What all callbacks share, compiled once.
class CallbackHandle {
 public:
  CallbackHandle();
  explicit CallbackHandle(CallbackBody* adopted, const Liveness& owner);
  CallbackHandle(const CallbackHandle& other);
  CallbackHandle& operator=(const CallbackHandle& other);
  ~CallbackHandle();

  // Null when the callback is empty or its owner has died.
  CallbackBody* Live() const;
  bool IsSameAs(const CallbackHandle& other) const;

 private:
  std::shared_ptr<CallbackBody> body;
};

template <class F, class... Args>
concept CallableWithAllOrNone = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

template <class F>
concept CapturesNothing = std::is_empty_v<F> || std::is_function_v<std::remove_pointer_t<F>>;

}  // namespace detail

template <class T, class M>
  requires std::is_member_function_pointer_v<M>
Owned<detail::BoundMethod<T, M>> Method(T* target, M method) {
  return {target->Watch(), {target, method}};
}

template <class T, class M>
Owned<detail::BoundMethod<T, M>> Method(const Ref<T>& target, M method) {
  return Method(&*target, method);
}

template <class Signature = void()>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <detail::CallableWithAllOrNone<Args...> F>
  Callback(Owned<F> owned) : handle(new Body<F>(std::move(owned.function)), owned.owner) {}
  template <detail::CapturesNothing F>
    requires detail::CallableWithAllOrNone<F, Args...>
  Callback(F function) : handle(new Body<F>(function), Liveness()) {}

  R operator()(Args... args) const {
    const detail::CallbackHandle running = handle;
    if (detail::CallbackBody* body = running.Live()) {
      return static_cast<Invoker*>(body)->Invoke(std::forward<Args>(args)...);
    }
    return R();
  }

  // True when a call would do something.
  explicit operator bool() const { return handle.Live() != nullptr; }
  bool operator==(std::nullptr_t) const { return handle.Live() == nullptr; }
  // Copies of one callback are equal, and so are two made from the same function, or the same target and method.
  bool operator==(const Callback& other) const { return handle.IsSameAs(other.handle); }

 private:
  struct Invoker : detail::CallbackBody {
    virtual R Invoke(Args... args) = 0;
  };

  template <class F>
  struct Body final : Invoker {
    explicit Body(F held) : function(std::move(held)) {}

    R Invoke([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        return static_cast<R>(function(std::forward<Args>(args)...));
      } else {
        return static_cast<R>(function());
      }
    }

    bool IsSameAs([[maybe_unused]] const detail::CallbackBody& other) const override {
      if constexpr (std::is_pointer_v<F>) {
        return typeid(other) == typeid(Body) && static_cast<const Body&>(other).function == function;
      } else if constexpr (requires { function.IsSameAs(function); }) {
        return typeid(other) == typeid(Body) && function.IsSameAs(static_cast<const Body&>(other).function);
      } else {
        return false;
      }
    }

    F function;
  };

  detail::CallbackHandle handle;
};

}  // namespace Lumo
