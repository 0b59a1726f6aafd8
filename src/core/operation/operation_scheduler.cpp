/*
 * Moves operations from waiting to active to done, updating them once a frame on the main thread.
 * The first enqueue starts the loop, which then runs until shutdown. An enqueue on the main thread
 * also updates at once, so a short operation can be done before the call returns.
 */
#include "core/operation/operation_scheduler.h"

#include <functional>

#include "core/telmo_coroutine.h"

namespace Lumo {
namespace {

// Tells whether `step` ran through; its exception becomes the operation's error.
template <class Step>
bool Attempt(IOperation& operation, Step step) {
  try {
    (operation.*step)();
    return true;
  } catch (...) {
    // An error that the step recorded before it threw is kept.
    if (!operation.Error()) operation.SetError(std::current_exception());
    return false;
  }
}

// Works from a destructor because a suspended routine that is destroyed runs no further
// statements.
struct AtExit {
  std::function<void()> run;
  ~AtExit() { run(); }
};

}  // namespace

void OperationQueue::enqueue(const Shared<IOperation>& operation) {
  // An operation queued before is ignored until Reset makes it Unused again.
  if (operation->State != OperationState::Unused) return;
  if (!operation->IsDone()) Attempt(*operation, &IOperation::Prepare);
  if (operation->IsDone()) {
    operation->State = OperationState::Done;
    return;
  }
  operation->State = OperationState::Waiting;
  {
    const std::lock_guard held(lock);
    waitingOperations.push_back(operation);
  }
  if (TelmoRootObject::IsInMainThread()) update();
  run();
}

void OperationQueue::cancelAll() {
  const std::lock_guard held(lock);
  waitingOperations.clear();
  // Cancelled operations stay in the list until the next update sees their result and takes them
  // out.
  for (const Shared<IOperation>& operation : SharedList<IOperation>(activeOperations)) operation->Cancel();
}

void OperationQueue::setMaxConcurrent(int limit) {
  if (maxConcurrent.exchange(limit) != limit && TelmoRootObject::IsInMainThread()) update();
}

void OperationQueue::run() {
  if (running.exchange(true)) return;
  TelmoCoroutine::RunInMainThread(Unowned([this] { TelmoCoroutine::Process(loop()); }));
}

Routine OperationQueue::loop() {
  // Only a shutdown destroys this routine. What the run left queued goes with it, and the next operation queued
  // starts the routine again.
  const AtExit abandon{[this] {
    const std::lock_guard held(lock);
    waitingOperations.clear();
    activeOperations.clear();
    running = false;
  }};
  while (true) {
    update();
    co_await NextFrame();
  }
}

void OperationQueue::update() {
  const std::lock_guard held(lock);
  // An operation may enqueue another from its own update; the flag turns that nested call away,
  // and the loop below picks the new one up.
  if (updating || paused) return;
  updating = true;

  // Goes over a copy, since finished operations are erased on the way.
  for (const Shared<IOperation>& operation : SharedList<IOperation>(activeOperations)) {
    if (updateOperation(*operation)) continue;
    std::erase(activeOperations, operation);
    operation->State = OperationState::Done;
  }
  // A limit of 0 means none. An operation that finishes in its first update takes no slot, so even
  // with a limit of 1 several can finish in one pass.
  while (!waitingOperations.empty() && (maxConcurrent == 0 || std::ssize(activeOperations) < maxConcurrent)) {
    const Shared<IOperation> operation = waitingOperations.front();
    waitingOperations.pop_front();
    const bool goesOn = updateOperation(*operation);
    operation->State = goesOn ? OperationState::Active : OperationState::Done;
    if (goesOn) activeOperations.push_back(operation);
  }
  updating = false;
}

bool OperationQueue::updateOperation(IOperation& operation) {
  return Attempt(operation, &IOperation::Update) && !operation.IsDone();
}

}  // namespace Lumo
