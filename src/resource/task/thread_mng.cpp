/*
 * Runs procedures on workers while the task states stay on the main thread. ToProgress hands the
 * procedure and the shared ThreadWork to a worker; once it has returned, hasReturned is set, and
 * the next OnProgress copies the outcome into the task state. That change triggers the completion
 * or error callback.
 */
#include "resource/task/thread_mng.h"

#include "core/localize/localize_manager.h"
#include "engine/routine/workers.h"

namespace Lumo {

namespace {

constexpr int MaxThreadTasks = 2;

void RunProcedure(const ThreadObject::Procedure& procedure, ThreadWork& work) {
  try {
    if (procedure) procedure(work);
    // A procedure that has set its own result or error keeps it. One that leaves the state at
    // Progress, or a null procedure, completes with an empty result.
    if (work.threadState == TaskState::iState::Progress) work.SetThreadComplete();
  } catch (...) {
    work.SetThreadError(std::current_exception());
  }
}

}  // namespace

void ThreadWork::SetThreadComplete(std::any result) {
  Result = std::move(result);
  threadState = TaskState::iState::Complete;
}

void ThreadWork::SetThreadError(std::exception_ptr exception) {
  // Without an exception the result stays empty, and OnChangeState raises a general error in its
  // place.
  Result = exception ? exception : std::any();
  threadState = TaskState::iState::Error;
}

void ThreadObject::Request(std::any input, Procedure thread, OnComplete complete, OnFailure error) {
  work->Input = std::move(input);
  ThreadProc = std::move(thread);
  Complete = complete;
  Error = error;
  TaskState.Set(iState::Wait);
}

std::string ThreadObject::GetRequestParam() const {
  const auto* text = std::any_cast<std::string>(&work->Input);
  return text ? *text : "";
}

bool ThreadObject::ToProgress() {
  if (!TaskBase::ToProgress()) return false;
  // Must be set before the worker starts, because RunProcedure tests for it.
  work->threadState = iState::Progress;
  // The worker gets its own copy of the procedure and a share of the work, so it never reads this
  // object.
  Workers::Run([procedure = ThreadProc, shared = work] { RunProcedure(procedure, *shared); },
               Guard([this] { hasReturned = true; }));
  return true;
}

void ThreadObject::OnProgress() {
  if (hasReturned) TaskState.Set(work->threadState);
}

void ThreadObject::OnChangeState(iState state) {
  TaskBase::OnChangeState(state);
  if (state == iState::Complete) Complete(*this);
  if (state != iState::Error) return;
  const auto* thrown = std::any_cast<std::exception_ptr>(&work->Result);
  const auto exception = thrown ? *thrown : std::make_exception_ptr(std::runtime_error(Localize("スレッドがエラー")));
  if (!Error) std::rethrow_exception(exception);
  Error(exception);
}

void ThreadMng::Task(std::function<void()> thread) { StartRoutine(TaskCo({}, std::move(thread))); }

Routine ThreadMng::TaskCo(std::string name, std::function<void()> thread) {
  return TaskExCo(std::move(name), {}, [thread = std::move(thread)](ThreadWork&) { thread(); });
}

// One task starts per call, so two waiting tasks start on successive frames.
void ThreadMng::OnFrame() { TaskUtil::CheckToProgress(Object(), MaxThreadTasks); }

}  // namespace Lumo
