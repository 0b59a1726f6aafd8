/*
 * Moves tasks from Wait through Progress to Complete or Error. Request makes a task wait,
 * TaskUtil::CheckToProgress picks it by priority, and OnProgress then runs each frame until
 * something sets an end state. Each change goes through TaskState::Set, which calls back into the
 * task, and with AutoDelete an ended task destroys its own object.
 */
#include "resource/task/task_base.h"

#include "base/seq.h"
#include "core/debug.h"
#include "engine/scene/host.h"

namespace Lumo {

// The new state is stored before the callback, so the callback already reads it. Setting the
// current state again calls nothing.
void TaskState::Set(iState state) {
  if (std::exchange(State, state) != state) OnChangeState(state);
}

TaskBase::TaskBase() { TaskState.OnChangeState = Method(this, &TaskBase::OnChangeState); }

std::string TaskBase::GetName() const { return FullTypeName(typeid(*this)); }

void TaskBase::Request() {
  Debug::LogWarning("必要なインタフェースで個別に実装してね");
  TaskState.Set(iState::Wait);
}

bool TaskBase::ToProgress() {
  if (TaskState.State != iState::Wait) {
    Debug::LogWarningFormat("待ち状態じゃないです:{0}", TaskState.State);
    return false;
  }
  TaskState.Set(iState::Progress);
  return true;
}

void TaskBase::OnChangeState(iState state) {
  if (state == iState::Error) Debug::LogErrorFormat("タスクがエラー:{0}\n{1}", GetName(), GetRequestParam());
  if (TaskState.IsEnd() && AutoDelete) Delete(true);
}

// isCheck only adds a warning. A task that has not ended is kept whatever its value.
void TaskBase::Delete(bool isCheck) {
  if (!IsEnd()) {
    if (isCheck) Warn("読み込み中かもしれないけど大丈夫？:{0}({1})\n{2}");
    return Warn("読み込み中のやつは消さない:{0}({1})\n{2}");
  }
  Object()->name = "null";  // so that nobody finds it by name during the rest of the frame
  Object()->Destroy();
}

Routine TaskBase::Wait() {
  if (IsEnd()) Debug::LogError("スレッドが既に終わってる");
  // The reference turns false once the task is destroyed, and it is tested before IsEnd is called
  // through it.
  const Ref<TaskBase> self = this;
  co_await Until([&] { return !self || self->IsEnd(); });
}

void TaskBase::OnFrame() {
  // Counts the time spent waiting as well as the time in progress.
  TaskTime += Time::Delta();
  if (TaskState.State == iState::Progress) OnProgress();
}

void TaskBase::OnDestroy() {
  if (!TaskState.IsEnd()) Warn("処理せずに終わってますよ:{0}({1})\n{2}");
}

void TaskBase::Warn(std::string_view format) const {
  Debug::LogWarningFormat(format, GetName(), TaskState.State, GetRequestParam());
}

void TaskUtil::CheckToProgress(const Ref<SceneObject>& manager, int activeNum) {
  const auto tasks = manager->GetComponentsInChildren<TaskBase>();
  const auto isIn = [](TaskState::iState state) {
    return [state](const Ref<TaskBase>& task) { return task->TaskState.State == state; };
  };
  if (seq::Count(tasks, isIn(TaskState::iState::Progress)) >= activeNum) return;
  const auto waiting = seq::Where(tasks, isIn(TaskState::iState::Wait));
  // With activeNum 2, one task running and others waiting at priorities 5, 1 and 3, the one at 1
  // starts. The rest need further calls.
  if (const auto next = seq::MinBy(waiting, [](const auto& task) { return task->Priority; })) next->ToProgress();
}

int TaskUtil::TaskCount(const Ref<SceneObject>& manager) {
  return seq::Size(manager->GetComponentsInChildren<TaskBase>());
}

bool TaskUtil::CheckTasksEnd(const std::vector<Ref<TaskBase>>& tasks) {
  // A destroyed task counts as ended, and so does an empty list.
  return seq::All(tasks, [](const auto& task) { return !task || task->IsEnd(); });
}

// Takes the list by value because the routine outlives the call that started it.
Routine TaskUtil::WaitTasksEnd(std::vector<Ref<TaskBase>> tasks) {
  co_await Until([&] { return CheckTasksEnd(tasks); });
}

}  // namespace Lumo
