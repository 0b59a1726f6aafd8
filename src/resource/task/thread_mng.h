// Tasks that run a procedure on a worker thread, two at a time, and report its end on the main thread.
#pragma once

#include <any>
#include <functional>

#include "core/singleton.h"
#include "resource/task/task_base.h"

namespace Lumo {

// What a procedure may touch. It is apart from the thread object, which a scene may destroy while the worker runs.
// The main thread reads it only after the procedure has returned.
struct ThreadWork {
  std::any Input;
  std::any Result;  // an exception_ptr after a failure
  TaskState::iState threadState = TaskState::iState::None;

  void SetThreadComplete(std::any result = {});
  void SetThreadError(std::exception_ptr exception = nullptr);
};

class ThreadObject : public TaskBase {
 public:
  using Procedure = std::function<void(ThreadWork&)>;
  using OnComplete = Callback<void(ThreadObject&)>;
  using OnFailure = Callback<void(std::exception_ptr)>;

  // Without an error callback, a failure is raised on the main thread.
  void Request(std::any input, Procedure thread = nullptr, OnComplete complete = nullptr, OnFailure error = nullptr);
  const std::any& Result() const { return work->Result; }

  std::string GetRequestParam() const override;
  bool ToProgress() override;
  void OnProgress() override;
  void OnChangeState(iState state) override;

 private:
  using TaskBase::Request;

  std::shared_ptr<ThreadWork> work = std::make_shared<ThreadWork>();
  Procedure ThreadProc;
  OnComplete Complete;
  OnFailure Error;
  bool hasReturned = false;
};

class ThreadMng : public MngBase<ThreadMng> {
 public:
  void Task(std::function<void()> thread);
  Routine TaskCo(std::string name, std::function<void()> thread);

  // Only tasks under the manager's own object are scheduled by it.
  template <class T = ThreadObject>
  Routine TaskExCo(std::string name = {}, std::any input = {}, ThreadObject::Procedure thread = nullptr,
                   ThreadObject::OnComplete complete = nullptr, ThreadObject::OnFailure error = nullptr,
                   Ref<SceneObject> parent = nullptr) {
    const Ref<T> task = SceneObject::Create(name.empty() ? TypeName(typeid(T)) : name, parent ? parent : Ref(Object()))
                            ->template AddComponent<T>();
    task->Request(std::move(input), std::move(thread), complete, error);
    co_await task->Wait();
  }

 private:
  void OnFrame() override;
};

}  // namespace Lumo
