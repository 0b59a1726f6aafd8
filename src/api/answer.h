// Answer: a server call that a routine waits for, resuming with the response or with the errors.
//
//   const auto answer = co_await Answer(CardApi::CardEvolution, baseCardDataId, kErrorsHere);
//   if (!answer) co_return ShowRefusal(answer.errors);
//   Show(answer->CardData);
//
// A routine that has nothing left to do after a refusal, and whose callers have not either, ends with them:
//   if (!answer) co_await StopRoutine();
//
// It takes an endpoint function and that function's arguments without its success callback, in their order; trailing
// arguments left out are empty. A member function comes after its object: Answer(*manager, &Manager::Login, ...). Of
// two endpoint functions of one name, `Answer<Res>(...)` takes the one of that response. The success callback is the
// function's first callback of one argument or none, other than the error callback: a record gives the response, a
// value of another kind (a text) is held as the response, and none gives an answer without a response.
//
// The error callback keeps its meaning: one that is given runs first, an empty one shows the first error as a toast,
// and `kErrorsHere` runs nothing and leaves the errors to the routine. In each case the routine then resumes. A
// callback after the success callback, other than the error and the connection-failure callbacks, is an error hook,
// by which the function reports a failure of another kind (a cancel, a refused login): one that is given runs first
// and `kErrorsHere` runs nothing, and the routine then resumes without a response; one left out stays empty. A call
// that fails to connect is retried or ends the game as before, and resumes nothing, unless `kErrorsHere` stands for its
// connection-failure callback too: the routine then resumes with neither a response nor errors. `ResumeAfter{callback}`
// does the same after running the callback.
//
// The call is made at once. Its callbacks belong to the Answer, a local of the routine: a routine stopped while the
// call is in flight never hears of it, though a given error callback still runs as its own owner allows.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "api/callbacks.h"
#include "engine/routine/routine.h"
#include "engine/routine/stop_routine.h"

namespace Lumo {

// What a waiting routine gets back: the response, or the errors that the server sent instead.
template <class Res>
struct Reply {
  Shared<Res> response;  // null when refused
  Errors errors;
  bool answered = false;

  // Whether the server answered; a response without a payload throws when it is read.
  explicit operator bool() const { return answered; }
  Res* operator->() const { return response.operator->(); }
  Res& operator*() const { return *response; }
};

// The reply of a call whose success callback carries nothing.
template <>
struct Reply<void> {
  Errors errors;
  bool answered = false;

  explicit operator bool() const { return answered; }
};

// In the place of the error callback, an error hook or the connection-failure callback: the routine handles the
// failure itself, and nothing else runs.
struct ErrorsHere {};
inline constexpr ErrorsHere kErrorsHere;

// In the place of the connection-failure callback: `then` runs, and the routine resumes as with kErrorsHere.
struct ResumeAfter {
  OnNetworkError then;
};

namespace detail {

template <class T>
struct SharedElement {
  using type = T;
};
template <class T>
struct SharedElement<Shared<T>> {
  using type = T;
};

// Whether a parameter is a callback of one argument or none, and the value that it carries.
template <class T>
struct CallbackShape {
  static constexpr bool kIsCallback = false;
  using Value = void;
};
template <>
struct CallbackShape<Callback<>> {
  static constexpr bool kIsCallback = true;
  using Value = void;
};
template <class A>
struct CallbackShape<Callback<void(A)>> {
  static constexpr bool kIsCallback = true;
  using Value = std::remove_cvref_t<A>;
};

template <class P>
inline constexpr bool kIsError = std::is_same_v<std::remove_cvref_t<P>, OnError>;
template <class P>
inline constexpr bool kMaySucceed = CallbackShape<std::remove_cvref_t<P>>::kIsCallback && !kIsError<P>;
template <class T>
inline constexpr bool kIsCallback = false;
template <class Signature>
inline constexpr bool kIsCallback<Callback<Signature>> = true;
// After the success callback: a callback that reports a failure, other than the errors and a failed connection.
template <class P>
inline constexpr bool kIsHook =
    kIsCallback<std::remove_cvref_t<P>> && !kIsError<P> && !std::is_same_v<std::remove_cvref_t<P>, OnNetworkError>;

// An endpoint function's parameters: which is the success callback, what it carries, and where each other one
// stands among the arguments that the caller gives.
template <class... P>
struct Parameters {
  template <size_t I>
  using At = std::remove_cvref_t<std::tuple_element_t<I, std::tuple<P...>>>;

  static constexpr size_t kSuccess = [] {
    constexpr std::array<bool, sizeof...(P)> maySucceed{kMaySucceed<P>...};
    for (size_t i = 0; i < maySucceed.size(); ++i) {
      if (maySucceed[i]) return i;
    }
    return maySucceed.size();
  }();
  static_assert(kSuccess < sizeof...(P), "an endpoint function takes a success callback");

  using Response = typename SharedElement<typename CallbackShape<At<kSuccess>>::Value>::type;

  static constexpr size_t Given(size_t index) { return index > kSuccess ? index - 1 : index; }
};

void OnCancel(const ApiCall& call, Callback<void(const ApiCall&)> then);

// The error callback that the call gets: the given one (or the toast, or nothing), then `settle`.
OnError SettlingError(const OnError& given, bool showsToastWhenEmpty, Callback<void(const Errors&)> settle);

}  // namespace detail

template <class Res>
class Answer : public Wait {
 public:
  template <class R, class... P, class... A>
  explicit Answer(R (*endpoint)(P...), A&&... given) {
    start(std::type_identity<R(P...)>(), endpoint, std::forward<A>(given)...);
  }
  // Picks, by the response, one of the endpoint functions of one name that take the success callback first.
  template <class R, class... P, class... A>
  explicit Answer(R (*endpoint)(const OnSuccess<Res>&, P...), A&&... given) {
    start(std::type_identity<R(const OnSuccess<Res>&, P...)>(), endpoint, std::forward<A>(given)...);
  }
  // An endpoint function that is a member of `object`'s class.
  template <class C, class R, class... P, class... A>
  explicit Answer(C& object, R (C::*endpoint)(P...), A&&... given) {
    const auto onObject = [&object, endpoint](P... arguments) -> R {
      return (object.*endpoint)(std::forward<P>(arguments)...);
    };
    start(std::type_identity<R(P...)>(), onObject, std::forward<A>(given)...);
  }
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;
  ~Answer() override = default;

  bool IsOver() override { return settled; }
  Reply<Res> await_resume() { return std::move(reply); }

  // Lets a cancelled call resume the routine too, with neither a response nor errors. For the endpoint functions that
  // give the call's handle.
  Answer& ResumeOnCancel() {
    detail::OnCancel(call, here.Guard([this] { settled = true; }));
    return *this;
  }

 private:
  template <class R, class... P, class F, class... A>
  void start(std::type_identity<R(P...)> /*signature*/, const F& endpoint, A&&... given) {
    static_assert(sizeof...(A) < sizeof...(P), "more arguments than the endpoint function takes");
    static_assert(std::is_same_v<Res, typename detail::Parameters<P...>::Response>,
                  "the endpoint function's success callback carries another response");
    auto arguments = std::forward_as_tuple(std::forward<A>(given)...);
    send<R, detail::Parameters<P...>>(endpoint, arguments, std::index_sequence_for<P...>());
  }

  template <class R, class Params, class F, class Tuple, size_t... I>
  void send(const F& endpoint, Tuple& arguments, std::index_sequence<I...>) {
    if constexpr (std::is_same_v<R, ApiCall>) {
      call = endpoint(argument<Params, I>(arguments)...);
    } else {
      endpoint(argument<Params, I>(arguments)...);
    }
  }

  // The value of the endpoint function's parameter `I`.
  template <class Params, size_t I, class Tuple>
  typename Params::template At<I> argument(Tuple& arguments) {
    using P = typename Params::template At<I>;
    constexpr size_t given = Params::Given(I);
    constexpr bool isGiven = I != Params::kSuccess && given < std::tuple_size_v<Tuple>;
    if constexpr (I == Params::kSuccess) {
      return succeed(std::type_identity<P>());
    } else if constexpr (detail::kIsError<P>) {
      if constexpr (isGiven) {
        return errorCallback(std::get<given>(arguments));
      } else {
        return errorCallback(OnError());
      }
    } else if constexpr (!isGiven) {
      return P();
    } else if constexpr (detail::kIsHook<P> && I > Params::kSuccess) {
      return hook(std::type_identity<P>(), std::get<given>(arguments));
    } else if constexpr (std::is_same_v<std::remove_cvref_t<std::tuple_element_t<given, Tuple>>, ErrorsHere>) {
      static_assert(std::is_same_v<P, OnNetworkError>, "kErrorsHere stands only for an error callback or hook");
      return here.Guard([this] { settled = true; });
    } else if constexpr (std::is_same_v<std::remove_cvref_t<std::tuple_element_t<given, Tuple>>, ResumeAfter>) {
      static_assert(std::is_same_v<P, OnNetworkError>, "ResumeAfter stands only for a connection-failure callback");
      const Callback<> settleAfter = here.Guard([this] { settled = true; });
      return Unowned([then = std::get<given>(arguments).then, settleAfter](const ApiCall& call,
                                                                           const TelmoHttpException& failure) {
        then(call, failure);
        settleAfter();
      });
    } else {
      P value = std::get<given>(arguments);
      return value;
    }
  }

  template <class... Values>
  Callback<void(Values...)> succeed(std::type_identity<Callback<void(Values...)>> /*shape*/) {
    return here.Guard([this](Values... values) {
      if constexpr (sizeof...(Values) == 1) take(values...);
      reply.answered = settled = true;
    });
  }

  template <class Value>
  void take(const Value& value) {
    if constexpr (std::is_same_v<Value, Shared<Res>>) {
      reply.response = value;
    } else {
      reply.response = MakeShared<Res>(value);
    }
  }

  OnError errorCallback(ErrorsHere /*here*/) { return detail::SettlingError(nullptr, false, settle()); }
  OnError errorCallback(const OnError& given) { return detail::SettlingError(given, true, settle()); }

  template <class... Args, class Given>
  Callback<void(Args...)> hook(std::type_identity<Callback<void(Args...)>> /*shape*/, const Given& given) {
    if constexpr (std::is_same_v<Given, ErrorsHere>) {
      return here.Guard([this] { settled = true; });
    } else {
      const Callback<void(Args...)> run = given;
      const Callback<> settleAfter = here.Guard([this] { settled = true; });
      return Unowned([run, settleAfter](Args... values) {
        run(values...);
        settleAfter();
      });
    }
  }

  Callback<void(const Errors&)> settle() {
    return here.Guard([this](const Errors& errors) {
      reply.errors = errors;
      settled = true;
    });
  }

  Lifetime here;
  ApiCall call;
  Reply<Res> reply;
  bool settled = false;
};

template <class R, class... P, class... A>
Answer(R (*)(P...), A&&...) -> Answer<typename detail::Parameters<P...>::Response>;
template <class C, class R, class... P, class... A>
Answer(C&, R (C::*)(P...), A&&...) -> Answer<typename detail::Parameters<P...>::Response>;

}  // namespace Lumo
