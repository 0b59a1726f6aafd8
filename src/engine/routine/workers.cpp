#include "engine/routine/workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/scene/host.h"

namespace Lumo::Workers {
namespace {

constexpr size_t kThreadCount = 3;

struct Job {
  uint64_t number;
  std::function<void()> work;
  Callback<> onDone;
  Host::Busy busy;
};

class Pool {
 public:
  ~Pool() { Stop(); }

  // `first`: before the jobs that wait, for one whose caller waits for it.
  void Add(std::function<void()> work, Callback<> onDone, bool first = false, bool holds = true) {
    std::lock_guard lock(mutex);
    std::unique_ptr<Job> job(new Job{++lastNumber, std::move(work), std::move(onDone)});
    if (isHeld && holds && Host::IsMainThread())
      return first ? held.push_front(std::move(job)) : held.push_back(std::move(job));
    first ? waiting.push_front(std::move(job)) : waiting.push_back(std::move(job));
    Wake();
  }

  bool HoldsHere() {
    std::lock_guard lock(mutex);
    return isHeld && Host::IsMainThread();
  }

  void Hold(bool holds) {
    std::lock_guard lock(mutex);
    isHeld = holds;
    if (holds || held.empty()) return;
    std::ranges::move(held, std::back_inserter(waiting));
    held.clear();
    Wake();
  }

  uint64_t Started() {
    std::lock_guard lock(mutex);
    return lastNumber;
  }

  std::map<uint64_t, Callback<>> TakeFinished() {
    std::lock_guard lock(mutex);
    return std::exchange(finished, {});
  }

  void Stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
    threads.clear();
    finished.clear();
    held.clear();
    stopping = false;
  }

 private:
  void Wake() {
    if (threads.size() < kThreadCount && !stopping) threads.emplace_back([this] { Work(); });
    wake.notify_one();
  }

  std::unique_ptr<Job> Next() {
    std::unique_lock lock(mutex);
    wake.wait(lock, [this] { return stopping || !waiting.empty(); });
    if (waiting.empty()) return nullptr;
    std::unique_ptr<Job> job = std::move(waiting.front());
    waiting.pop_front();
    return job;
  }

  void Work() {
    while (const std::unique_ptr<Job> job = Next()) {
      RunLogged(job->work);
      job->work = nullptr;
      std::lock_guard lock(mutex);
      finished[job->number] = std::exchange(job->onDone, nullptr);
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::unique_ptr<Job>> waiting;
  std::deque<std::unique_ptr<Job>> held;  // until the hold ends
  std::map<uint64_t, Callback<>> finished;
  std::vector<std::thread> threads;
  uint64_t lastNumber = 0;
  bool stopping = false;
  bool isHeld = false;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

// The jobs of one ForEach, which its caller and any worker take one at a time. A worker that starts after the last
// one was taken finds nothing left and ends at once, so the caller never waits for a busy pool. The workers' turns go
// before the jobs that wait: the caller, the main thread drawing a frame's letters, would otherwise take every turn
// itself while the workers draw a screen's pictures.
struct Share {
  Share(const std::function<void(size_t)>& job, size_t count) : job(&job), count(count) {}

  const std::function<void(size_t)>* job;
  size_t count;
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  std::condition_variable allDone;
  size_t finished = 0;
  std::exception_ptr error;

  void TakeTurns() {
    for (size_t index; (index = next++) < count;) {
      std::exception_ptr failure;
      try {
        (*job)(index);
      } catch (...) {
        failure = std::current_exception();
      }
      std::lock_guard lock(mutex);
      if (failure && !error) error = failure;
      if (++finished == count) allDone.notify_all();
    }
  }
};

}  // namespace

void Run(std::function<void()> job, Callback<> onDone) { ThePool().Add(std::move(job), std::move(onDone)); }

void RunFirst(std::function<void()> job) { ThePool().Add(std::move(job), nullptr, true); }

void RunAwaited(std::function<void()> job) {
  if (!ThePool().HoldsHere()) return Run(std::move(job));
  RunLogged(job);
}

void ForEach(size_t count, const std::function<void(size_t)>& job) {
  if (count == 0) return;
  const auto share = std::make_shared<Share>(job, count);
  for (size_t helper = 0; helper < std::min(kThreadCount, count - 1); ++helper) {
    ThePool().Add([share] { share->TakeTurns(); }, nullptr, true, false);
  }
  share->TakeTurns();
  std::unique_lock lock(share->mutex);
  share->allDone.wait(lock, [&] { return share->finished == count; });
  if (share->error) std::rethrow_exception(share->error);
}

void DeliverFinished() {
  for (const auto& [number, onDone] : ThePool().TakeFinished()) RunLogged(onDone);
}

uint64_t JobsStarted() { return ThePool().Started(); }

void Hold(bool held) { ThePool().Hold(held); }

void Shutdown() { ThePool().Stop(); }

}  // namespace Lumo::Workers
