/*
 * Runs coroutines as tasks that advance in steps. Start gives a task its first step at once;
 * Routines::Step later resumes those whose wait is over, picking them by whether that wait ends
 * after drawing. A wait that suspends records itself and its coroutine in RoutineTask::current, so
 * the next step goes straight to the innermost routine, and nested routines hand control to each
 * other within one step. The awaits here read that pointer, so they work only inside a step.
 */
#include "engine/routine/routine.h"

#include "base/engine_log.h"
#include "engine/routine/stop_routine.h"
#include "engine/scene/lifecycle.h"

namespace Lumo {

// A started routine with the routines it awaits. `leaf` is the innermost one, suspended on `wait`.
struct RoutineTask {
  // Step saves and restores it, because a routine may start another, whose first step then runs
  // inside its own.
  static inline RoutineTask* current = nullptr;

  Routine root;
  Callback<> onFinish;
  std::coroutine_handle<> leaf;
  Wait* wait = nullptr;
  bool stepping = false;
  bool stopped = false;

  void Step() {
    RoutineTask* outer = std::exchange(current, this);
    stepping = true;
    const bool healthy = RunLogged([this] { Resume(); });
    stepping = false;
    current = outer;
    const bool finished = healthy && !stopped && (!root || root.coroutine.done());
    // Copied before Stop clears it, and called last, when the routine's locals are gone and its
    // handle reads as ended.
    const Callback<> finish = finished ? onFinish : nullptr;
    if (finished || stopped || !healthy) Stop();
    RunLogged(finish);
  }

  void Resume() {
    if (!root || (wait && !wait->IsOver()) || stopped) return;
    // The wait lives in the coroutine's frame and may be gone once that resumes.
    wait = nullptr;
    (leaf ? leaf : root.coroutine).resume();
    // Rethrows what escaped the outermost routine, so that Step finds it unhealthy and skips
    // onFinish.
    if (root.coroutine.done()) root.await_resume();
  }

  void Stop() {
    stopped = true;
    // A running coroutine must not be destroyed: the mark makes its next wait suspend, and Step
    // then calls Stop again.
    if (stepping) return;
    wait = nullptr;
    onFinish = nullptr;
    // Empties root before the frames go, so a local's destructor that stops this task again finds
    // nothing to destroy.
    const Routine ending = std::move(root);
  }
};

namespace {

std::vector<std::shared_ptr<RoutineTask>>& Tasks() {
  static auto* tasks = new std::vector<std::shared_ptr<RoutineTask>>;
  return *tasks;
}

}  // namespace

RoutineHandle Routines::Start(Routine routine, Callback<> onFinish, std::vector<RoutineHandle>& hostList) {
  const auto task = std::make_shared<RoutineTask>(RoutineTask{std::move(routine), std::move(onFinish)});
  std::erase_if(hostList, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  hostList.emplace_back(task);
  task->Step();
  // After its first step, so that a routine it started and now awaits comes before it in each frame.
  if (!task->stopped) Tasks().push_back(task);
  return RoutineHandle(task);
}

void Routines::Step(bool afterDrawing) {
  std::erase_if(Tasks(), [](const auto& task) { return task->stopped; });
  // Tasks added meanwhile wait for a later pass: with 3 at the start, i ends at 2 even if a fourth
  // joins. Growth moves the pointers, not the tasks, so the reference holds.
  for (size_t i = 0, count = Tasks().size(); i < count; ++i) {
    RoutineTask& task = *Tasks()[i];
    if (task.wait && task.wait->EndsAfterDrawing() == afterDrawing) task.Step();
  }
}

Wait::~Wait() = default;
bool Wait::EndsAfterDrawing() const { return false; }
bool Wait::await_ready() { return !RoutineTask::current->stopped && IsOver(); }
void Wait::await_resume() const {}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  RoutineTask::current->leaf = waiting;
  RoutineTask::current->wait = this;
}

NextFrame::NextFrame() : frame(Clocks::Get().frame) {}
bool NextFrame::IsOver() { return Clocks::Get().frame > frame; }

Seconds::Seconds(float seconds, bool scaled)
    : scaled(scaled), end((scaled ? Clocks::Get().scaled : Clocks::Get().real) + seconds) {}

// Seconds(0.5) begun at clock 10 has end 10.5, and is over in the first later frame whose clock
// plus kSlack reaches that.
bool Seconds::IsOver() {
  return NextFrame::IsOver() && (scaled ? Clocks::Get().scaled : Clocks::Get().real) + Clocks::kSlack >= end;
}

// Asked first by await_ready, within a step, so Stop only marks the task; false suspends it, and
// Step destroys it.
bool StopRoutine::IsOver() {
  RoutineTask::current->Stop();
  return false;
}

// The first question, from await_ready, gets false and suspends; the second, from the pass after
// drawing, gets true.
bool EndOfFrame::IsOver() { return std::exchange(asked, true); }
bool EndOfFrame::EndsAfterDrawing() const { return true; }

using Promise = Routine::promise_type;

bool Promise::ReturnToCaller::await_ready() const noexcept { return false; }
void Promise::ReturnToCaller::await_resume() const noexcept {}

// With no caller, or once stopped, the no-op handle returns control to Resume.
std::coroutine_handle<> Promise::ReturnToCaller::await_suspend(std::coroutine_handle<Promise> ended) const noexcept {
  const std::coroutine_handle<> caller = ended.promise().caller;
  return caller && !RoutineTask::current->stopped ? caller : std::noop_coroutine();
}

Routine::promise_type::promise_type() = default;
Routine::promise_type::~promise_type() = default;
std::suspend_always Promise::initial_suspend() const noexcept { return {}; }
Promise::ReturnToCaller Promise::final_suspend() const noexcept { return {}; }
void Promise::return_void() const {}
void Promise::unhandled_exception() { error = std::current_exception(); }

Routine Promise::get_return_object() {
  Routine routine;
  routine.coroutine = std::coroutine_handle<Promise>::from_promise(*this);
  return routine;
}

Routine::Routine() = default;
Routine::Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}

// The old coroutine is destroyed with `taken`; moving a routine onto itself keeps its coroutine.
Routine& Routine::operator=(Routine&& other) noexcept {
  Routine taken(std::move(other));
  std::swap(coroutine, taken.coroutine);
  return *this;
}

Routine::~Routine() {
  if (coroutine) coroutine.destroy();
}

bool Routine::await_ready() const { return !coroutine || coroutine.done(); }

// Starts the nested routine within the same step, unless the task is stopped: then it never
// begins.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
  if (RoutineTask::current->stopped) return std::noop_coroutine();
  coroutine.promise().caller = caller;
  return coroutine;
}

void Routine::await_resume() const {
  if (coroutine && coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
}

RoutineHandle::RoutineHandle() = default;
RoutineHandle::RoutineHandle(std::nullptr_t) {}
RoutineHandle::RoutineHandle(const std::shared_ptr<RoutineTask>& task) : task(task) {}

bool RoutineHandle::IsRunning() const { return task && !task->stopped; }

void RoutineHandle::Stop() const {
  // The routine's locals may reset this very handle as they go.
  if (const std::shared_ptr<RoutineTask> stopping = task) stopping->Stop();
}

RoutineHandle::End RoutineHandle::operator co_await() const { return End(*this); }
RoutineHandle::End::End(RoutineHandle awaited) : awaited(std::move(awaited)) {}
RoutineHandle::End::~End() = default;
bool RoutineHandle::End::IsOver() { return awaited ? !awaited.IsRunning() : NextFrame::IsOver(); }

}  // namespace Lumo
