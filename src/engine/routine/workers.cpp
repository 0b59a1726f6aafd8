#include "engine/routine/workers.h"

#include <condition_variable>
#include <deque>
#include <map>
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

  void Add(std::function<void()> work, Callback<> onDone) {
    std::lock_guard lock(mutex);
    waiting.emplace_back(new Job{++lastNumber, std::move(work), std::move(onDone)});
    if (threads.size() < kThreadCount && !stopping) threads.emplace_back([this] { Work(); });
    wake.notify_one();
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
    stopping = false;
  }

 private:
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
  std::map<uint64_t, Callback<>> finished;
  std::vector<std::thread> threads;
  uint64_t lastNumber = 0;
  bool stopping = false;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void Run(std::function<void()> job, Callback<> onDone) { ThePool().Add(std::move(job), std::move(onDone)); }

void DeliverFinished() {
  for (const auto& [number, onDone] : ThePool().TakeFinished()) RunLogged(onDone);
}

void Shutdown() { ThePool().Stop(); }

}  // namespace Lumo::Workers
