/*
 * Times scopes with a steady clock and finds when a scene's frames settle. Start launches Measure
 * as a routine, which samples the watch once a frame until enough frames in a row keep to the
 * budget, then reports through OnReport.
 */
#include "core/debug_utilities/timers.h"

#include "core/debug.h"
#include "core/telmo_coroutine.h"

namespace Lumo {
namespace {

// Whole milliseconds per frame, rounded down: 60 gives 16 and 30 gives 33. Zero is handled apart
// to avoid dividing by it.
int FrameBudget(int fps) { return fps == 0 ? 0 : 1000 / fps; }

Routine Measure(std::string sceneName, int budget, int targetCount) {
  const DisposableStopWatch watch(sceneName);
  int64_t loadTime = 0;
  int64_t previous = 0;
  for (int stableFrames = 0; stableFrames < targetCount; co_await NextFrame()) {
    const int64_t elapsed = ToLong(watch.GetRapTime().TotalMilliseconds());
    // One slow frame restarts the count. With a budget of 40, samples at 0, 30, 200 and 230 ms
    // give counts 1, 2, 0 and 1, so loadTime becomes 230.
    stableFrames = elapsed - std::exchange(previous, elapsed) <= budget ? stableFrames + 1 : 0;
    if (stableFrames == 1) loadTime = elapsed;
  }
  if (LoadSceneElapseTime::OnReport().Count() == 0)
    Debug::LogWarningFormat("SCENE LOADED: {0}, {1}ms", sceneName, loadTime);
  LoadSceneElapseTime::OnReport()(sceneName, loadTime);
}

}  // namespace

TimeSpan DisposableStopWatch::GetRapTime() const {
  return TimeSpan::FromSeconds(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void DisposableStopWatch::PrintRapTimeToConsole() const {
  const double milliseconds = GetRapTime().TotalMilliseconds();
  const std::string text = name.empty() ? Format("Time elapsed: <b>{0}</b>ms", milliseconds)
                                        : Format("Time elapsed on {0}: <b>{1}</b>ms", name, milliseconds);
  Debug::Log("<color=orange>" + text + "</color>");
}

Event<const std::string&, int64_t>& LoadSceneElapseTime::OnReport() {
  static Event<const std::string&, int64_t> event;
  return event;
}

void LoadSceneElapseTime::SetTargetStableFPS(int fps) { targetStableMSec = FrameBudget(fps); }

void LoadSceneElapseTime::Start(const std::string& sceneName, std::optional<int> targetStableFPS,
                                std::optional<int> frameCount) {
  // The budget is fixed here, so a later SetTargetStableFPS leaves running measurements alone.
  TelmoCoroutine::Process(Measure(sceneName, targetStableFPS ? FrameBudget(*targetStableFPS) : targetStableMSec,
                                  frameCount.value_or(targetStableFrameCount)));
}

}  // namespace Lumo
