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
// arguments left out are empty. Of two endpoint functions of one name, `Answer<Res>(...)` takes the one of that
// response. The error callback keeps its meaning: one that is given runs first, an empty one shows the first error as
// a toast, and `kErrorsHere` runs nothing and leaves the errors to the routine. In each case the routine then resumes.
// A call that fails to connect is retried or ends the game as before, and resumes nothing, unless `kErrorsHere` stands
// for its connection-failure callback too: the routine then resumes with neither a response nor errors.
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

// In the place of the error callback (or the connection-failure one): the routine handles the errors itself, and
// nothing else runs.
struct ErrorsHere {};
inline constexpr ErrorsHere kErrorsHere;

namespace detail {

template <class T>
struct SuccessOf {
  using type = void;
};
template <class Res>
struct SuccessOf<Callback<void(const Shared<Res>&)>> {
  using type = Res;
};

template <class P>
inline constexpr bool kIsSuccess = !std::is_void_v<typename SuccessOf<std::remove_cvref_t<P>>::type>;
template <class P>
inline constexpr bool kIsError = std::is_same_v<std::remove_cvref_t<P>, OnError>;

// An endpoint function's parameters: which is the success callback, and where each other one stands among the
// arguments that the caller gives.
template <class... P>
struct Parameters {
  template <size_t I>
  using At = std::remove_cvref_t<std::tuple_element_t<I, std::tuple<P...>>>;

  static constexpr size_t Given(size_t index) {
    constexpr std::array<bool, sizeof...(P)> isSuccess{kIsSuccess<P>...};
    size_t given = 0;
    for (size_t i = 0; i < index; ++i) given += isSuccess[i] ? 0 : 1;
    return given;
  }
};

template <class... T>
struct FirstNonVoid {
  using type = void;
};
template <class T, class... Rest>
struct FirstNonVoid<T, Rest...> {
  using type = std::conditional_t<std::is_void_v<T>, typename FirstNonVoid<Rest...>::type, T>;
};

// The response of the one success callback among an endpoint function's parameters.
template <class... P>
struct ResponseOf {
  static_assert((static_cast<int>(kIsSuccess<P>) + ... + 0) == 1,
                "an endpoint function takes exactly one success callback");
  using type = typename FirstNonVoid<typename SuccessOf<std::remove_cvref_t<P>>::type...>::type;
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
    start(endpoint, std::forward<A>(given)...);
  }
  // Picks, by the response, one of the endpoint functions of one name that take the success callback first.
  template <class R, class... P, class... A>
  explicit Answer(R (*endpoint)(const OnSuccess<Res>&, P...), A&&... given) {
    start(endpoint, std::forward<A>(given)...);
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
  template <class R, class... P, class... A>
  void start(R (*endpoint)(P...), A&&... given) {
    static_assert(sizeof...(A) < sizeof...(P), "more arguments than the endpoint function takes");
    auto arguments = std::forward_as_tuple(std::forward<A>(given)...);
    send<R, detail::Parameters<P...>>(endpoint, arguments, std::index_sequence_for<P...>());
  }

  template <class R, class Params, class F, class Tuple, size_t... I>
  void send(F* endpoint, Tuple& arguments, std::index_sequence<I...>) {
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
    if constexpr (detail::kIsSuccess<P>) {
      return here.Guard([this](const Shared<Res>& res) {
        reply.response = res;
        reply.answered = settled = true;
      });
    } else if constexpr (detail::kIsError<P>) {
      if constexpr (given < std::tuple_size_v<Tuple>) {
        return errorCallback(std::get<given>(arguments));
      } else {
        return errorCallback(OnError());
      }
    } else if constexpr (given < std::tuple_size_v<Tuple>) {
      if constexpr (std::is_same_v<std::remove_cvref_t<std::tuple_element_t<given, Tuple>>, ErrorsHere>) {
        static_assert(std::is_same_v<P, OnNetworkError>, "kErrorsHere stands only for an error callback");
        return here.Guard([this] { settled = true; });
      } else {
        P value = std::get<given>(arguments);
        return value;
      }
    } else {
      return P();
    }
  }

  OnError errorCallback(ErrorsHere) { return detail::SettlingError(nullptr, false, settle()); }
  OnError errorCallback(const OnError& given) { return detail::SettlingError(given, true, settle()); }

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
Answer(R (*)(P...), A&&...) -> Answer<typename detail::ResponseOf<P...>::type>;

}  // namespace Lumo
