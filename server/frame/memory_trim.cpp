#include "server/frame/memory_trim.h"

#include <malloc.h>

namespace Lumo::Server {

MemoryTrim::MemoryTrim() : thread([this] { Run(); }) {}

MemoryTrim::~MemoryTrim() {
  {
    const std::lock_guard lock(mutex);
    isStopping = true;
  }
  wake.notify_one();
  thread.join();
}

// Only the first ask of a round wakes the thread: it waits until a moment after the last by itself, and a wake for each
// of a flood's thousands of connections a second took the front's threads into the kernel and back for nothing.
void MemoryTrim::Ask() {
  bool isFirst = false;
  {
    const std::lock_guard lock(mutex);
    lastAsk = Clock::now();
    isFirst = !firstAsk;
    if (isFirst) firstAsk = lastAsk;
  }
  if (isFirst) wake.notify_one();
}

void MemoryTrim::Run() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return firstAsk || isStopping; });
    while (!isStopping && Clock::now() < std::min(lastAsk + kQuiet, *firstAsk + kLongestWait))
      wake.wait_until(lock, std::min(lastAsk + kQuiet, *firstAsk + kLongestWait));
    if (isStopping) return;
    firstAsk.reset();
    lock.unlock();
    malloc_trim(0);
    lock.lock();
  }
}

}  // namespace Lumo::Server
