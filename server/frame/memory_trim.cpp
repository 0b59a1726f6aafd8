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

void MemoryTrim::Ask() {
  {
    const std::lock_guard lock(mutex);
    lastAsk = Clock::now();
    if (!firstAsk) firstAsk = lastAsk;
  }
  wake.notify_one();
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
