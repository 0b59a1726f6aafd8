// The pool that runs the server's handlers. The listener hands it whole requests only, so few of its threads are busy
// at once; it starts another thread only while every one it has is taken, as when a journey stalls a call, up to a
// bound, and keeps those it started until it stops.
//
// A request whose peer has not read the answers before it waits in a second line, served after every request of the
// first and by one worker at a time: a peer who sends many requests at once and reads none of their answers is served
// as the pool has nothing else to do, and never by more of its threads than one. Before, their requests shared the one
// line with the players', and 2,000 such peers kept a player's call waiting behind theirs for up to a third of a
// second, and its handler, 0.5 ms alone, then took up to 40 ms beside theirs.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Lumo::Server {

class Workers {
 public:
  static constexpr size_t kMostThreads = 64;

  explicit Workers(size_t mostThreads = kMostThreads) : mostThreads(mostThreads) {}
  ~Workers() { Stop(); }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // A job for a peer with answers unread goes in the second line.
  void Add(std::function<void()> job, bool isUnread = false);
  // Waits for the jobs that have started; those that have not are dropped.
  void Stop();

 private:
  // The jobs of the second line that run at once.
  static constexpr size_t kMostUnreadRunning = 1;

  void Work();
  // Under the lock: the jobs that a free thread may take now.
  size_t Takeable() const;

  std::mutex mutex;
  std::condition_variable wake;
  const size_t mostThreads;
  std::deque<std::function<void()>> jobs, unreadJobs;
  std::vector<std::thread> threads;  // guarded by mutex while the pool runs
  size_t idle = 0, unreadRunning = 0;
  bool isStopping = false;
};

}  // namespace Lumo::Server
