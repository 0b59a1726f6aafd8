/*
 * Plays scenes, routines and worker jobs frame by frame and checks what happens and in which
 * order. Component hooks, routines and callbacks append words to one shared trace, and a test
 * compares that trace with the expected sentence. Taking the trace also empties it, so each check
 * sees only what came after the previous one. The trace and the engine's state outlive a single
 * test, so tests that leave scenes loaded unload them and drop the leftover words before they end.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "base/strings.h"
#include "engine/animation/tween.h"
#include "engine/routine/workers.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/host.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

std::string trace;

void Note(const std::string& word) { trace += (trace.empty() ? "" : " ") + word; }
std::string TakeTrace() { return std::exchange(trace, ""); }

struct Traced : Component {
  void OnCreate() override { Note(Object()->name + ".create"); }
  void OnEnable() override { Note(Object()->name + ".enable"); }
  void OnDisable() override { Note(Object()->name + ".disable"); }
  void OnDestroy() override { Note(Object()->name + ".destroy"); }
};

struct Local {
  // Runs when the coroutine frame holding it is destroyed, so the word appears both when a routine
  // ends normally and when it is cut off at a wait.
  ~Local() { Note("unwound"); }
};

// The word is taken by value because the coroutine outlives the call that made it; a reference to
// a temporary would dangle after the first wait.
Routine NoteAfter(float seconds, std::string word) {
  Local local;
  co_await Seconds(seconds);
  Note(word);
}

Ref<Component> MakeHost() { return SceneObject::Create("Host")->AddComponent<Component>(); }

TEST(Scene, HooksFollowActivationAndUnloading) {
  Catalogue::Get().AddScene("Traced", {ui::View<Traced>().Named("a").Add(ui::View<Traced>().Named("b").Hidden())});
  const Shared<SceneOperation> load = Scenes::Load("Traced", LoadMode::Additive);
  load->allowActivation = false;
  RunFrames(3);
  // With activation refused, the load stops at 0.9 however many frames pass, and no hook has run.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_EQ(TakeTrace(), "");
  load->allowActivation = true;
  RunFrames();
  EXPECT_EQ(TakeTrace(), "a.create a.enable");

  const Ref<SceneObject> b = Scenes::FindObject("a")->Find("b");
  b->SetActive(true);
  // Taken out from under "a", which is destroyed with its scene when the next load replaces it.
  b->SetParent(nullptr);
  b->KeepAcrossScenes();
  Scenes::Load("Traced");
  RunFrames();
  // The first two words come from SetActive, since a hidden object gets no create hook until it is
  // first activated. The reloaded scene has its own hidden "b", which adds nothing.
  EXPECT_EQ(TakeTrace(), "b.create b.enable a.disable a.destroy a.create a.enable");
  EXPECT_TRUE(b);
  EXPECT_FALSE(load->scene);
  Lifecycle::UnloadEverything();
  Lifecycle::RunDestruction();
  TakeTrace();
}

TEST(Scene, ASceneBuiltAheadReplacesTheOthersOnlyInTheNextFrame) {
  Catalogue::Get().AddScene("Before", {ui::View<Traced>().Named("old")});
  Catalogue::Get().AddScene("Ahead", {ui::View<Traced>().Named("new")});
  Catalogue::Get().BuildAhead("Ahead");
  Scenes::Load("Before");
  RunFrames();
  TakeTrace();

  const Shared<SceneOperation> load = Scenes::Load("Ahead");
  const Shared<SceneOperation> after = Scenes::Load("Before", LoadMode::Additive);
  RunFrames();
  // The first frame changes nothing, and the additive load queued second waits behind the first.
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_EQ(Scenes::ActiveName(), "Before");
  EXPECT_FALSE(Scenes::FindObject("new"));
  EXPECT_FALSE(Scenes::IsLoaded("Ahead"));
  EXPECT_FALSE(load->IsDone() || after->IsDone());

  RunFrames();
  // The second frame carries out both loads in the order they were asked for. The additive one
  // brings "old" back but leaves "Ahead" as the active scene.
  EXPECT_EQ(TakeTrace(), "old.disable old.destroy new.create new.enable old.create old.enable");
  EXPECT_EQ(Scenes::ActiveName(), "Ahead");
  EXPECT_EQ(load->scene, Scenes::Find("Ahead"));
  EXPECT_TRUE(load->IsDone() && after->IsDone());
  Lifecycle::UnloadEverything();
  Lifecycle::RunDestruction();
  TakeTrace();
}

TEST(Scene, ASceneBuiltAheadIsDroppedWholeWhenEverythingIsUnloaded) {
  Catalogue::Get().AddScene("Ahead", {ui::View<Traced>().Named("new")});
  Catalogue::Get().BuildAhead("Ahead");
  Scenes::Load("Ahead");
  // One frame only, so the load is still pending and the objects built ahead have never been
  // activated; dropping them must therefore run no hooks, not even destroy.
  RunFrames();
  Lifecycle::UnloadEverything();
  Lifecycle::FreeEverything();
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_FALSE(Scenes::IsLoaded("Ahead"));
}

TEST(Scene, DestroyingAnObjectEndsAllItsPendingWork) {
  const Ref<Component> host = MakeHost();
  host->StartRoutine(NoteAfter(0.1f, "routine"), [] { Note("finished"); });
  host->CallAfter(0.1f, [] { Note("call"); });
  Tweens::LocalMove(host->Object(), {100, 0, 0}, 0.1f).OnComplete([] { Note("tween"); });
  Workers::Run([] {}, host->Guard([] { Note("answer"); }));
  host->Object()->DestroyNow();
  RunSeconds(1);
  // Destroying the host unwinds the suspended routine's locals at once, but neither its finish
  // callback nor the call, tween or guarded answer follows.
  EXPECT_EQ(TakeTrace(), "unwound");
}

Routine DestroyOwnHost(Ref<Component> host) {
  Local local;
  co_await NextFrame();
  host->Object()->DestroyNow();
  // Destroying the host does not stop the routine in mid-step; it runs on to its next wait.
  Note("same-step");
  // The condition already holds, yet the routine never gets past this wait because its host is
  // gone.
  co_await Until([] { return true; });
  Note("too-far");
}

Routine AwaitBoth(Ref<Component> host) {
  co_await NoteAfter(0, "nested");
  co_await host->StartRoutine(NoteAfter(1, "started"), [] { Note("frame" + std::to_string(Time::FrameCount())); });
}

TEST(Routine, WaitsNestsAndMayDestroyItsHost) {
  const Ref<Component> host = MakeHost();
  host->StartRoutine(AwaitBoth(host), [] { Note("finished"); });
  // Nothing is noted before a frame runs, although the first wait is for zero seconds.
  EXPECT_EQ(TakeTrace(), "");
  RunSeconds(2);
  // The inner routine's locals unwind before its finish callback runs, and that callback runs
  // before the outer routine finishes.
  EXPECT_EQ(TakeTrace(), "nested unwound started unwound frame31 finished");

  host->StartRoutine(DestroyOwnHost(host), [] { Note("finished"); });
  RunFrames(3);
  EXPECT_EQ(TakeTrace(), "same-step unwound");
}

struct Thrower : Component {
  void OnFrame() override { throw std::runtime_error("hook"); }
};

Routine Throw() {
  co_await NextFrame();
  throw std::runtime_error("routine");
}

Routine AwaitThrow() {
  co_await Throw();
  Note("too-far");
}

TEST(Scene, ExceptionsAreLoggedAndTheFrameGoesOn) {
  const ListenerToken noting =
      Host::Logged().Add([](const LogEntry& entry) { Note(str::Split(entry.message, ": ").back()); });
  const Ref<Component> host = MakeHost();
  host->Object()->AddComponent<Thrower>();
  host->StartRoutine(AwaitThrow(), [] { Note("finished"); });
  host->StartRoutine(NoteAfter(0, "later"));
  RunFrames();
  // The exception passes from the nested routine through the awaiting one, so neither "too-far"
  // nor "finished" appears, while the other routine on the same host still completes.
  EXPECT_EQ(TakeTrace(), "later unwound hook routine");
  Host::Logged().Remove(noting);
  host->Object()->DestroyNow();
}

// Counts constructions minus destructions, which shows when components are really freed rather
// than when they are told of it.
int alive = 0;

struct Counted : Component {
  Counted() { ++alive; }
  ~Counted() override { --alive; }
};

// A wide and deep tree, as a screen is: every object is freed in the end, the first ones only after the frame that
// destroyed them, and never all in one frame.
TEST(Scene, ADestroyedTreeIsFreedOverAFewFramesAndWholly) {
  const auto grow = [](const Ref<SceneObject>& parent, int count) {
    for (int i = 0; i < count; ++i) SceneObject::Create("leaf", parent)->AddComponent<Counted>();
  };
  const Ref<SceneObject> root = SceneObject::Create("root");
  for (int branch = 0; branch < 30; ++branch) {
    const Ref<SceneObject> stem = SceneObject::Create("stem", root);
    stem->AddComponent<Counted>();
    grow(stem, 39);
  }
  // Each of the 30 stems carries one component and has 39 leaves with one each: 30 * 40 = 1200.
  // The root has none.
  ASSERT_EQ(alive, 1200);
  root->DestroyNow();
  EXPECT_EQ(alive, 1200);
  std::vector<int> left;
  // The limit of ten frames ends the loop even if something is never freed, and the check after it
  // then fails.
  for (int frame = 0; frame < 10 && alive > 0; ++frame) {
    RunFrames();
    left.push_back(alive);
  }
  EXPECT_EQ(alive, 0);
  EXPECT_GT(left.size(), 1u) << "freed all at once";

  const Ref<SceneObject> another = SceneObject::Create("another");
  grow(another, 1200);
  another->DestroyNow();
  // Frees the whole backlog in one call, without any frame being run.
  Lifecycle::FreeEverything();
  EXPECT_EQ(alive, 0);
}

// The host hands memory back when a screen that was left is wholly freed: the frame that frees its last object says
// so, once, and freeing a lone object never does.
TEST(Scene, TheFrameThatFreesTheLastOfALeftSceneSaysSo) {
  Catalogue::Get().AddScene("Crowd", {ui::Stack(std::vector<ui::Node>(1200, ui::Stack()))});
  Catalogue::Get().AddScene("Empty", {});
  Scenes::Load("Crowd");
  RunFrames(3);
  SceneObject::Create("lone")->DestroyNow();
  EXPECT_FALSE(Lifecycle::RunDestruction());

  Scenes::Load("Empty");
  // Completes the scene change without running a frame, so that every later call to RunDestruction
  // is one the test makes and records.
  Lifecycle::FinishSceneOperations();
  std::vector<bool> said;
  for (int frame = 0; frame < 6; ++frame) said.push_back(Lifecycle::RunDestruction());
  // The first three calls leave objects behind, the fourth frees the last of them, and the later
  // ones find nothing to report.
  EXPECT_THAT(said, testing::ElementsAre(false, false, false, true, false, false));
}

// The caller takes its share of the jobs, so a pool that is busy with long work does not hold it up, and a job that
// throws stops none of the others.
TEST(Workers, ForEachRunsEveryJobOnceAndThrowsTheFirstFailure) {
  bool poolIsFree = false;
  std::mutex mutex;
  std::condition_variable freed;
  for (int busy = 0; busy < 3; ++busy) {
    // These jobs block on locals captured by reference, so they must be released before the test
    // leaves this scope.
    Workers::Run([&] {
      std::unique_lock lock(mutex);
      freed.wait(lock, [&] { return poolIsFree; });
    });
  }
  std::vector<std::atomic<int>> runs(500);
  // Must return while poolIsFree is still false; if it waited for the blocked jobs, the test would
  // hang here.
  Workers::ForEach(runs.size(), [&](size_t index) { ++runs[index]; });
  EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& count) { return count == 1; }));
  {
    // Changed under the mutex so that a waiter cannot miss the wake-up between testing the flag
    // and going to sleep.
    std::lock_guard lock(mutex);
    poolIsFree = true;
  }
  freed.notify_all();

  std::vector<std::atomic<int>> again(500);
  const auto failing = [&](size_t index) {
    // Counted before the throw, so the failing jobs 7, 107, 207, 307 and 407 also show as run
    // once.
    ++again[index];
    if (index % 100 == 7) throw std::runtime_error("job " + std::to_string(index));
  };
  EXPECT_THROW(Workers::ForEach(again.size(), failing), std::runtime_error);
  EXPECT_TRUE(std::ranges::all_of(again, [](const std::atomic<int>& count) { return count == 1; }));
  Workers::Shutdown();
}

TEST(Workers, AJobStartedWhileHeldBeginsOnceTheHoldEndsButWhatCanBeWaitedForRunsAtOnce) {
  std::atomic<bool> ran = false;
  Workers::Hold(true);
  Workers::Run([&] { ran = true; });
  // The caller blocks on this result, so holding it back with the other job would leave get()
  // waiting forever.
  EXPECT_EQ(Workers::Later<int>([] { return 7; }).get(), 7);
  std::vector<std::atomic<int>> runs(50);
  Workers::ForEach(runs.size(), [&](size_t index) { ++runs[index]; });
  EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& count) { return count == 1; }));
  // The held job still counts as outstanding work, so the wait runs out and reports false.
  EXPECT_FALSE(Host::WaitUntilIdle(0.05));
  EXPECT_FALSE(ran);
  Workers::Hold(false);
  EXPECT_TRUE(Host::WaitUntilIdle(5));
  EXPECT_TRUE(ran);
  Workers::Shutdown();
}

}  // namespace
}  // namespace Lumo
