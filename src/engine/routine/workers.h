// The pool of worker threads. A job must not touch scene objects; its exceptions are logged.
#pragma once

#include <functional>
#include <future>
#include <memory>

#include "base/callback.h"

namespace Lumo::Workers {

// Runs `job` on a worker. `onDone` follows on the main thread at the start of a later frame; the completions of one
// frame come in the order their jobs were started.
void Run(std::function<void()> job, Callback<> onDone = nullptr);
// As Run, but before the jobs that wait: for a small job that a frame soon needs, such as letters that a text waits
// for while the workers decode a screen's pictures.
void RunFirst(std::function<void()> job);
// As Run, for a job whose end a thread may wait for: while the jobs are held (see Hold), it runs at once on this one.
void RunAwaited(std::function<void()> job);
// Runs `job` on a worker. The future gives its result, or throws what it threw, on any thread.
template <class T>
std::shared_future<T> Later(std::function<T()> job) {
  const auto promise = std::make_shared<std::promise<T>>();
  std::shared_future<T> result = promise->get_future().share();
  RunAwaited([promise, job = std::move(job)] {
    try {
      promise->set_value(job());
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  });
  return result;
}
// Runs `job(0)` to `job(count - 1)` on this thread and on the workers that are free, and returns when all are done.
// The first exception that a job throws is thrown here, once the others have ended.
void ForEach(size_t count, const std::function<void(size_t)>& job);

// For the frame loop.
void DeliverFinished();
// For a player that must play the same whatever else the machine is doing, as the drive's is: while held, a job
// started on the main thread waits to begin until the hold ends, so that no frame sees a job end early on a quiet
// machine and late on a busy one. ForEach and Later work on as ever, as their callers may wait for them.
void Hold(bool held);
// How many jobs were given to the workers so far.
uint64_t JobsStarted();
void Shutdown();

}  // namespace Lumo::Workers
