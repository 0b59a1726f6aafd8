// A task is a component that waits under a manager's object until the manager's scheduler lets it run.
#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/scene/component.h"

namespace Lumo {

class TaskState {
 public:
  LUMO_NESTED_ENUM(iState, None, Wait, Progress, Complete, Error);

  iState State = iState::None;
  Callback<void(iState)> OnChangeState;

  void Set(iState state);
  void SetComplete(bool isComplete) { Set(isComplete ? iState::Complete : iState::Error); }
  bool IsEnd() const { return State == iState::Complete || State == iState::Error; }
};

class TaskBase : public Component {
 public:
  using iState = Lumo::TaskState::iState;

  TaskBase();

  int Priority = 0;  // lower first
  float TaskTime = 0;
  bool AutoDelete = true;
  Lumo::TaskState TaskState;

  virtual std::string GetName() const;
  virtual std::string GetRequestParam() const { return {}; }
  virtual void OnProgress() {}
  virtual void Request();
  virtual bool ToProgress();
  virtual void OnChangeState(iState state);
  // Refused while the task has not ended.
  virtual void Delete(bool isCheck = true);
  virtual bool IsEnd() const { return !IsAlive() || TaskState.IsEnd(); }

  // Also ends when the task is destroyed.
  Routine Wait();

 protected:
  void OnDestroy() override;

 private:
  void OnFrame() override;
  void Warn(std::string_view format) const;
};

struct TaskUtil {
  // Starts at most one waiting task under the object, unless activeNum are in progress.
  static void CheckToProgress(const Ref<SceneObject>& manager, int activeNum = 2);
  static int TaskCount(const Ref<SceneObject>& manager);
  static bool CheckTasksEnd(const std::vector<Ref<TaskBase>>& tasks);
  static Routine WaitTasksEnd(std::vector<Ref<TaskBase>> tasks);
};

}  // namespace Lumo
