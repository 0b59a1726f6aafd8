/*
 * Each entry stays at the front of the queue while a worker runs its task; Finish then removes it,
 * starts the next and reports the outcome.
 */
#include "data/storage/sqlite_async.h"

#include "engine/routine/workers.h"

namespace Lumo {
namespace {

std::exception_ptr ErrorOf(const auto& action) {
  try {
    action();
    return nullptr;
  } catch (...) {
    return std::current_exception();
  }
}

}  // namespace

void SQLiteAsync::AddTaskAndMainThreadCallback(std::function<void()> task, Callback<> callback, ErrorCallback onError) {
  const auto self = Instance();
  self->waitQueue.push_back({std::move(task), callback, onError});
  // A length of one means that nothing was running; otherwise Finish gets to it.
  if (self->waitQueue.size() == 1) self->RunFirst();
}

void SQLiteAsync::AddTaskAndWorkerThreadCallback(std::function<void()> task, std::function<void()> callback,
                                                 ErrorCallback onError) {
  // The callback counts as part of the task, so the next task waits for it too.
  const auto both = [task, callback] {
    task();
    if (callback) callback();
  };
  AddTaskAndMainThreadCallback(both, nullptr, onError);
}

void SQLiteAsync::RunFirst() {
  const auto error = std::make_shared<std::exception_ptr>();
  Workers::Run([error, task = waitQueue.front().task] { *error = ErrorOf(task); },
               Guard([this, error] { Finish(*error); }));
}

void SQLiteAsync::Finish(std::exception_ptr error) {
  const TaskInfo done = std::move(waitQueue.front());
  waitQueue.pop_front();
  // Precedes the callback: a task added there to an empty queue starts at once, and a later check
  // would start it twice.
  if (!waitQueue.empty()) RunFirst();
  if (!error) error = ErrorOf(done.callback);
  if (error) done.onError(error);
}

}  // namespace Lumo
