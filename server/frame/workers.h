// The pool that runs the server's handlers. The listener hands it whole requests only, so few of its threads are busy
// at once; it starts another thread only while every one it has is taken, as when a journey stalls a call, up to a
// bound, and keeps those it started until it stops.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Lumo::Server {

class Workers {
 public:
  Workers() = default;
  ~Workers() { Stop(); }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  void Add(std::function<void()> job);
  // Waits for the jobs that have started; those that have not are dropped.
  void Stop();

 private:
  static constexpr size_t kMostThreads = 64;

  void Work();

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  std::vector<std::thread> threads;  // guarded by mutex while the pool runs
  size_t idle = 0;
  bool isStopping = false;
};

}  // namespace Lumo::Server
