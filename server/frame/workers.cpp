#include "server/frame/workers.h"

namespace Lumo::Server {

void Workers::Add(std::function<void()> job) {
  const std::lock_guard lock(mutex);
  jobs.push_back(std::move(job));
  if (jobs.size() > idle && threads.size() < kMostThreads) {
    threads.emplace_back([this] { Work(); });
  } else {
    wake.notify_one();
  }
}

void Workers::Stop() {
  {
    const std::lock_guard lock(mutex);
    isStopping = true;
  }
  wake.notify_all();
  for (std::thread& thread : threads) thread.join();
  threads.clear();
  jobs.clear();
}

void Workers::Work() {
  std::unique_lock lock(mutex);
  for (;;) {
    ++idle;
    wake.wait(lock, [this] { return !jobs.empty() || isStopping; });
    --idle;
    if (isStopping) return;
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    job();
    job = nullptr;
    lock.lock();
  }
}

}  // namespace Lumo::Server
