/*
 * Exercises how callbacks, events and references behave when their target goes away or the set of
 * listeners changes during a call. A callback is tied to an owner or marked as unowned, and a
 * reference notices the end of its target.
 */
#include "base/callback.h"

#include <gtest/gtest.h>

#include "base/event.h"
#include "base/shared.h"

namespace Lumo {
namespace {

struct Counter : Lifetime {
  int total = 0;
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
};

TEST(Callback, NeedsAnOwnerAndEndsWithIt) {
  int calls = 0;
  auto capturing = [&calls] { return ++calls; };
  // A capturing lambda may not become a callback by itself, since nothing would say how long its
  // captures live.
  static_assert(!std::is_constructible_v<Callback<int()>, decltype(capturing)>);

  Callback<int(int)> callback;
  {
    Lifetime owner;
    callback = owner.Guard(capturing);
    EXPECT_EQ(callback(7), 1);
  }
  // With the owner gone the lambda is not run, and the call returns 0.
  EXPECT_EQ(callback(7), 0);
  EXPECT_FALSE(callback);
}

TEST(Callback, MayClearItselfWhileRunning) {
  Callback<> callback;
  std::string seen;
  // The lambda drops the callback that holds it and then reads its own capture, so it must stay
  // alive until it returns.
  callback = Unowned([&, kept = std::string(100, 'x')] {
    callback = nullptr;
    seen = kept;
  });
  callback();
  EXPECT_EQ(seen.size(), 100u);
}

TEST(Event, RemovesByMethodAndTokenDuringADispatch) {
  Counter counter;
  Event<int> event;
  // Captured by reference, because the token exists only after the later Add.
  ListenerToken last = 0;
  event.Add(Unowned([&] {
    event.Remove(Method(&counter, &Counter::Subtract));
    event.Remove(last);
  }));
  event.Add(Method(&counter, &Counter::Subtract));
  event.Add(Method(&counter, &Counter::Add));
  last = event.Add(Unowned([] { FAIL(); }));
  event(5);
  // Add ran once; had Subtract run too, the total would be 0.
  EXPECT_EQ(counter.total, 5);
}

TEST(Ref, ThrowsOnceItsTargetIsGone) {
  Ref<Counter> ref;
  {
    Counter counter;
    ref = &counter;
    EXPECT_TRUE(ref == &counter);
  }
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Add(1), NullReference);
  EXPECT_THROW(Shared<Counter>()->Add(1), NullReference);
}

}  // namespace
}  // namespace Lumo
