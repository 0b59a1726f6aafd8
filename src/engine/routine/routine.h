// A Routine is a coroutine stepped by the frame loop. It does nothing until it is started on a component
// (Component::StartRoutine) or awaited by another routine; it then runs at once up to its first wait.
//
//   co_await NextFrame();  co_await Seconds(1);  co_await RealSeconds(1);  co_await EndOfFrame();
//   co_await Until([&] { return done; });  co_await While(...);      // no frame is lost when it already holds
//   co_await Nested();  co_await handle;  co_await load;             // load: a Shared of anything with IsDone()
//
// Take arguments by value, and never write a coroutine lambda that captures. A routine ends when its host is
// destroyed or deactivated, or when it is stopped: the destructors of its locals run and nothing else does. An
// exception passes to the awaiting routine, and from the outermost one to the log.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>

#include "base/callback.h"
#include "base/shared.h"

namespace Lumo {

class Component;
struct RoutineTask;

class Wait {
 public:
  virtual ~Wait();
  virtual bool IsOver() = 0;
  virtual bool EndsAfterDrawing() const;

  bool await_ready();
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const;
};

class NextFrame : public Wait {
 public:
  NextFrame();
  bool IsOver() override;

 private:
  int64_t frame;
};

// Timed waits never end in the frame they began.
class Seconds : public NextFrame {
 public:
  explicit Seconds(float seconds, bool scaled = true);
  bool IsOver() override;

 private:
  bool scaled;
  double end;
};

class RealSeconds : public Seconds {
 public:
  explicit RealSeconds(float seconds) : Seconds(seconds, false) {}
};

class EndOfFrame : public Wait {
 public:
  bool IsOver() override;
  bool EndsAfterDrawing() const override;

 private:
  bool asked = false;
};

template <class F>
class Until : public Wait {
 public:
  explicit Until(F test) : test(std::move(test)) {}
  bool IsOver() override { return static_cast<bool>(test()); }

 private:
  F test;
};

template <class F>
class While : public Wait {
 public:
  explicit While(F test) : test(std::move(test)) {}
  bool IsOver() override { return !test(); }

 private:
  F test;
};

template <class T>
  requires requires(T& operation) { operation.IsDone(); }
auto operator co_await(Shared<T> operation) {
  return Until([operation] { return !operation || operation->IsDone(); });
}

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller {
      bool await_ready() const noexcept;
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept;
      void await_resume() const noexcept;
    };

    promise_type();
    ~promise_type();
    Routine get_return_object();
    std::suspend_always initial_suspend() const noexcept;
    ReturnToCaller final_suspend() const noexcept;
    void return_void() const;
    void unhandled_exception();

    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  // The empty routine ends at once.
  Routine();
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();
  explicit operator bool() const { return static_cast<bool>(coroutine); }

  bool await_ready() const;
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
  void await_resume() const;

 private:
  friend struct RoutineTask;
  std::coroutine_handle<promise_type> coroutine;
};

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle();
  RoutineHandle(std::nullptr_t);
  explicit RoutineHandle(const std::shared_ptr<RoutineTask>& task);

  // Whether this is the handle of any routine, ended or not.
  explicit operator bool() const { return task != nullptr; }
  bool IsRunning() const;
  // A routine may stop itself; it then ends at its next wait.
  void Stop() const;
  bool operator==(const RoutineHandle&) const = default;

  // Waits until the routine has ended in any way. The empty handle waits one frame.
  class End;
  End operator co_await() const;

 private:
  std::shared_ptr<RoutineTask> task;
};

class RoutineHandle::End : public NextFrame {
 public:
  explicit End(RoutineHandle awaited);
  ~End() override;
  bool IsOver() override;

 private:
  RoutineHandle awaited;
};

}  // namespace Lumo
