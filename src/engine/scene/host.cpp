#include "engine/scene/host.h"

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/net/network.h"
#include "engine/render/frame_phases.h"
#include "engine/render/renderer.h"
#include "engine/routine/workers.h"
#include "engine/scene/lifecycle.h"
#include "engine/storage/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace Lumo {
namespace {

struct HostState {
  int width = 1334;
  int height = 750;
  int nativeWidth = 1334;
  int nativeHeight = 750;
  int refreshRate = 60;
  int targetFrameRate = 30;
  bool hasWindow = false;
  bool paused = false;
  bool quitRequested = false;
  bool backKeyPending = false;
  bool backKeyReleased = false;
  Event<> beforeFirstScene, afterFirstScene, polling, frameStarting, animating, frameEnded, quitting;
  Event<const LogEntry&> logged;
  Event<bool> pauseChanged;
};

HostState& State() {
  static HostState* state = new HostState;
  return *state;
}

const std::thread::id kMainThread = std::this_thread::get_id();
std::atomic<int> busyCount = 0;

void AdvanceClocks(float seconds) {
  Clocks& clocks = Clocks::Get();
  ++clocks.frame;
  clocks.unscaledDelta = seconds;
  clocks.delta = seconds * clocks.scale;
  clocks.real += clocks.unscaledDelta;
  clocks.scaled += clocks.delta;
}

void Poll() {
  RunLogged(net::Pump);
  RunLogged(State().polling);
}

void SavePreferences() {
  RunLogged([] { Preferences::Save(); });
}

}  // namespace

float Time::Delta() { return Clocks::Get().delta; }
float Time::UnscaledDelta() { return Clocks::Get().unscaledDelta; }
float Time::Now() { return static_cast<float>(Clocks::Get().scaled); }
float Time::Real() { return static_cast<float>(Clocks::Get().real); }
int64_t Time::FrameCount() { return Clocks::Get().frame; }
float Time::Scale() { return Clocks::Get().scale; }
void Time::SetScale(float scale) { Clocks::Get().scale = std::max(0.f, scale); }

namespace Screen {

int Width() { return State().width; }
int Height() { return State().height; }
int RefreshRate() { return State().refreshRate; }
void SetRefreshRate(int hertz) { State().refreshRate = hertz; }

void SetSize(int width, int height) {
  State().width = std::max(1, width);
  State().height = std::max(1, height);
}

int NativeWidth() { return State().nativeWidth; }
int NativeHeight() { return State().nativeHeight; }

void SetNativeSize(int width, int height) {
  State().nativeWidth = std::max(1, width);
  State().nativeHeight = std::max(1, height);
  SetSize(width, height);
}

float PixelsPerUnit() { return std::min(Width() / kReferenceSize.x, Height() / kReferenceSize.y); }
Vec2 SizeInUnits() { return Vec2{static_cast<float>(Width()), static_cast<float>(Height())} / PixelsPerUnit(); }
Vec2 ToUnits(Vec2 screenPoint) { return screenPoint / PixelsPerUnit() - SizeInUnits() / 2; }
Vec2 FromUnits(Vec2 units) { return (units + SizeInUnits() / 2) * PixelsPerUnit(); }

}  // namespace Screen

namespace Host {

constexpr int64_t kFramesBetweenTrims = 60;
// A trim costs a worker about a millisecond.
constexpr int64_t kLeastFramesBetweenTrims = 15;

namespace {

// Each thread that allocates has an arena of its own, and an arena keeps the pages of the blocks freed in it, so
// the glyphs, pictures and driver buffers of screens long gone would stay in the process. A worker hands those pages
// back every two seconds or so, so that no frame waits for it.
//
// Without a window they also go back soon after much was freed: once a screen that was left has been freed, and
// once the workers go quiet after a stretch of jobs, whose decoding buffers are freed by then. Else what the
// process holds depends on where in the two seconds one looks. In a window the driver reuses megabytes of buffers in
// every frame (see Window), so there only the regular trim runs.
class TrimTimes {
 public:
  // At the end of each frame.
  bool IsDue(bool screenFreed) {
    const uint64_t jobs = Workers::JobsStarted();
    const bool wentQuiet = jobs == std::exchange(jobsAtFrameEnd, jobs) && jobs != jobsAtTrim;
    if (!HasWindow()) hasFreedMuch = hasFreedMuch || screenFreed || wentQuiet;
    const int64_t frame = Time::FrameCount();
    return frame % kFramesBetweenTrims == 0 || (hasFreedMuch && frame - lastTrim >= kLeastFramesBetweenTrims);
  }

  // After the trim's job was started, which is not a stretch of jobs of its own.
  void Started() {
    hasFreedMuch = false;
    lastTrim = Time::FrameCount();
    jobsAtTrim = jobsAtFrameEnd = Workers::JobsStarted();
  }

 private:
  bool hasFreedMuch = false;
  int64_t lastTrim = 0;
  uint64_t jobsAtTrim = 0, jobsAtFrameEnd = 0;
};

void HandBackFreedMemory(bool screenFreed) {
  static TrimTimes times;
  static std::atomic<bool> trimming = false;
  if (!times.IsDue(screenFreed) || trimming.exchange(true)) return;
  Workers::Run([] {
    malloc_trim(0);
    trimming = false;
  });
  times.Started();
}

std::vector<std::shared_ptr<const void>>& BlocksToFree() {
  static auto* blocks = new std::vector<std::shared_ptr<const void>>;
  return *blocks;
}

void FreeBlocksOnWorker() {
  if (!BlocksToFree().empty()) Workers::Run([blocks = std::exchange(BlocksToFree(), {})] {});
}

}  // namespace

Event<>& BeforeFirstScene() { return State().beforeFirstScene; }
Event<>& AfterFirstScene() { return State().afterFirstScene; }
Event<>& Polling() { return State().polling; }
Event<>& FrameStarting() { return State().frameStarting; }
Event<>& Animating() { return State().animating; }
Event<>& FrameEnded() { return State().frameEnded; }
Event<const LogEntry&>& Logged() { return State().logged; }
Event<bool>& PauseChanged() { return State().pauseChanged; }
Event<>& Quitting() { return State().quitting; }

void Start(const std::string& firstScene) {
  // Pictures come and go with screens, megabytes at a time. Given back to the system as soon as they are freed, they
  // leave no holes that keep the memory of screens long gone; without this the threshold rises as they are freed.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  RunLogged(BeforeFirstScene());
  Lifecycle::LoadNow(firstScene);
  RunLogged(AfterFirstScene());
}

void RunFrame(float seconds) {
  AdvanceClocks(seconds);
  State().backKeyReleased = std::exchange(State().backKeyPending, false);
  Poll();
  Workers::DeliverFinished();
  RunLogged(FrameStarting());
  Lifecycle::FinishSceneOperations();
  Lifecycle::RunFirstFrameHooks();
  Pointer::Dispatch();
  Lifecycle::RunFrameHooks();
  Lifecycle::RunDelayedCalls();
  Routines::Step(false);
  RunLogged(Animating());
  Lifecycle::RunLateHooks();
  {
    const FramePhases::Scope layingOut(FramePhases::Phase::Layout);
    LayOutAllScenes();
  }
  if (HasWindow()) {
    const FramePhases::Scope drawing(FramePhases::Phase::Draw);
    RunLogged(Renderer::Present);
  }
  Routines::Step(true);
  for (const LogEntry& entry : EngineLog::Take()) RunLogged([&] { Logged()(entry); });
  const bool screenFreed = Lifecycle::RunDestruction();
  RunLogged(FrameEnded());
  SavePreferences();
  FreeBlocksOnWorker();
  HandBackFreedMemory(screenFreed);
}

void SetPaused(bool paused) {
  if (std::exchange(State().paused, paused) == paused) return;
  Lifecycle::NotifyPause(paused);
  RunLogged([paused] { PauseChanged()(paused); });
  SavePreferences();
}

void Shutdown() {
  Lifecycle::UnloadEverything();
  RunLogged(Quitting());
  Workers::Shutdown();
  Lifecycle::FreeEverything();
  BlocksToFree().clear();
  SavePreferences();
}

void Quit() { State().quitRequested = true; }
bool IsQuitRequested() { return State().quitRequested; }
int TargetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 30; }
bool HasWindow() { return State().hasWindow; }
void SetHasWindow(bool hasWindow) { State().hasWindow = hasWindow; }
bool IsMainThread() { return std::this_thread::get_id() == kMainThread; }

void FreeOnWorker(std::shared_ptr<const void> block) {
  if (IsMainThread()) BlocksToFree().push_back(std::move(block));
}
void PressBackKey() { State().backKeyPending = true; }
bool IsBackKeyReleased() { return State().backKeyReleased; }

Busy::Busy() { ++busyCount; }
Busy::~Busy() { --busyCount; }

bool HasBusyWork() { return busyCount > 0; }

bool WaitUntilIdle(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (Poll(); busyCount > 0 || net::TransfersInFlight() > 0; Poll()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (net::TransfersInFlight() > 0) {
      net::WaitForTransfers(1);
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }
  return true;
}

}  // namespace Host

}  // namespace Lumo
