// Starts queued operations in order, as many at a time as its limit allows, and updates the active ones every frame.
// Any thread may queue; operations only ever run on the main thread.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>

#include "core/operation/basic_operation.h"
#include "core/telmo_singleton.h"

namespace Lumo {

class Routine;

// The scheduler itself, compiled once. A derived scheduler sets maxConcurrent in its constructor.
class OperationQueue {
 protected:
  void enqueue(const Shared<IOperation>& operation);
  void cancelAll();
  void setMaxConcurrent(int limit);

  std::atomic<int> maxConcurrent = 0;  // 0 is no limit
  std::atomic<bool> paused = false;

 private:
  void run();
  Routine loop();
  void update();
  static bool updateOperation(IOperation& operation);

  std::recursive_mutex lock;  // an operation's update may queue another
  std::deque<Shared<IOperation>> waitingOperations;
  SharedList<IOperation> activeOperations;
  std::atomic<bool> running = false;
  bool updating = false;
};

template <class T>
class OperationScheduler : public OperationQueue, public TelmoSingleton<T> {
 public:
  // An operation that has been queued before is ignored.
  static void Enqueue(const Shared<IOperation>& operation) { getInstance().enqueue(operation); }
  // Cancels the active operations. The waiting ones are dropped and never finish.
  static void CancelAll() { getInstance().cancelAll(); }

  static int MaxConcurrent() { return getInstance().maxConcurrent; }
  static void SetMaxConcurrent(int limit) { getInstance().setMaxConcurrent(limit); }
  static bool Paused() { return getInstance().paused; }
  static void SetPaused(bool value) { getInstance().paused = value; }

 private:
  static OperationScheduler& getInstance() { return *TelmoSingleton<T>::GetInstance(); }
};

class DefaultOperationScheduler : public OperationScheduler<DefaultOperationScheduler> {};

}  // namespace Lumo
