// Runs database tasks off the main thread, one after the other. Tasks are added from the main thread.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "base/callback.h"
#include "core/singleton.h"

namespace Lumo {

class SQLiteAsync : public Telmo::SingletonSceneAgent<SQLiteAsync> {
 public:
  // Always called on the main thread, for an exception of the task or of its callback.
  using ErrorCallback = Callback<void(std::exception_ptr)>;

  static void AddTaskAndMainThreadCallback(std::function<void()> task, Callback<> callback = {},
                                           ErrorCallback onError = {});
  static void AddTaskAndWorkerThreadCallback(std::function<void()> task, std::function<void()> callback = {},
                                             ErrorCallback onError = {});

  template <class T>
  static void AddTaskAndMainThreadCallback(std::function<T()> task, Callback<void(T)> callback, ErrorCallback onError) {
    const auto result = std::make_shared<std::optional<T>>();
    AddTaskAndMainThreadCallback([=] { *result = task(); }, Unowned([=] { callback(std::move(**result)); }), onError);
  }

  template <class T>
  static void AddTaskAndWorkerThreadCallback(std::function<T()> task, std::function<void(T)> callback,
                                             ErrorCallback onError) {
    AddTaskAndMainThreadCallback([=] { callback(task()); }, nullptr, onError);
  }

 private:
  struct TaskInfo {
    std::function<void()> task;
    Callback<> callback;
    ErrorCallback onError;
  };

  void RunFirst();
  void Finish(std::exception_ptr error);

  std::deque<TaskInfo> waitQueue;  // the first one is running
};

}  // namespace Lumo
