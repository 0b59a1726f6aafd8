/*
 * Runs queued jobs on threads started as they are needed. Add queues a job, then starts a thread
 * or wakes one; each thread loops in Work until Stop. A worker gives up the mutex while it waits
 * or runs a job.
 */
#include "server/frame/workers.h"

#include <algorithm>

namespace Lumo::Server {

void Workers::Add(std::function<void()> job, bool isUnread) {
  const std::lock_guard lock(mutex);
  (isUnread ? unreadJobs : jobs).push_back(std::move(job));
  const size_t takeable = Takeable();
  if (takeable > idle && threads.size() < mostThreads) {
    threads.emplace_back([this] { Work(); });
  } else if (takeable > 0) {
    // A job of the second line waits while another runs: no thread is woken for it, as none could take it.
    wake.notify_one();
  }
}

void Workers::Stop() {
  {
    const std::lock_guard lock(mutex);
    isStopping = true;
  }
  wake.notify_all();
  // Joined without the mutex, which a worker must take again before it can see isStopping.
  for (std::thread& thread : threads) thread.join();
  threads.clear();
  jobs.clear();
  unreadJobs.clear();
}

size_t Workers::Takeable() const {
  // With 3 unread jobs waiting and 1 running, min(3, 1 - 1) adds 0.
  return jobs.size() + std::min(unreadJobs.size(), kMostUnreadRunning - unreadRunning);
}

void Workers::Work() {
  std::unique_lock lock(mutex);
  for (;;) {
    ++idle;
    wake.wait(lock, [this] { return Takeable() > 0 || isStopping; });
    --idle;
    if (isStopping) return;
    const bool isUnread = jobs.empty();
    std::deque<std::function<void()>>& line = isUnread ? unreadJobs : jobs;
    std::function<void()> job = std::move(line.front());
    line.pop_front();
    unreadRunning += isUnread;
    lock.unlock();
    job();
    // What the job captured is destroyed here, before the mutex is taken again.
    job = nullptr;
    lock.lock();
    unreadRunning -= isUnread;
  }
}

}  // namespace Lumo::Server
