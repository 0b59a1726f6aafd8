// Hands the memory that the server has freed back to the system. The allocator keeps what a burst of connections or
// a large answer freed: 3,000 connections that had come and gone left 200 MB held. A trim walks every arena with its
// lock held, so it runs on a thread of its own once the frees have been quiet for a moment, or a second after the
// first of them at the latest: one after each large answer of a burst kept every other thread's allocations waiting.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Lumo::Server {

class MemoryTrim {
 public:
  MemoryTrim();
  ~MemoryTrim();
  MemoryTrim(const MemoryTrim&) = delete;
  MemoryTrim& operator=(const MemoryTrim&) = delete;

  // Something large, or many things together, were freed.
  void Ask();

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kQuiet = std::chrono::milliseconds(100), kLongestWait = std::chrono::seconds(1);

  void Run();

  std::mutex mutex;
  std::condition_variable wake;
  std::optional<Clock::time_point> firstAsk;  // of those not yet trimmed after
  Clock::time_point lastAsk;
  bool isStopping = false;
  std::thread thread;
};

}  // namespace Lumo::Server
