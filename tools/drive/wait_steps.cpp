// Steps that time the waits a player sees, from a tap to the first frame where what comes next takes a tap, and print
// a row of `./check bench` with the slowest case and where its time went:
//   measure wait ROW CASE        the next timed wait is a case of the row ROW, called CASE
//   time tap T                   taps T; the wait runs from the frame that takes the tap
//   time launch ROW              starts the client; the wait, a case of ROW, runs from its start
//   note wait                    ends the wait at the last frame run, as a "wait ..." step leaves it
//   wait screen takes a tap      until the active screen, or a popup over it, has something that takes a tap
//   time screen changes ROW      from now, each change of screen is a case of that row, from the frame in which the
//                                old screen has gone (after its fade) to the first in which the new one takes a tap
//   note screen changes          ends that, and keeps its cases
//   report waits ROW GOAL WHAT   the slowest case of that row, in seconds; its cases are then forgotten
// A wait's seconds are its frames as a player meets them: each lasts a step of the clock, or its work when longer. The
// frames of a pause on purpose are named beside the case and the row measures the rest: those that the game marks so
// (engine/routine/wait_marks.h: a banner, a presentation, a delay that its rules fix) and an unlock's presentation,
// which shows what was just opened as the screens' rules have it. The rest goes by the work marked in its frames.
#include <fmt/core.h>

#include <chrono>
#include <numeric>

#include "base/json.h"
#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "engine/render/frame_phases.h"
#include "engine/render/raster_cache.h"
#include "engine/routine/wait_marks.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "outgame/quest/parts/quest_unlock_animator.h"
#include "outgame/story/story_scene_view.h"
#include "screen/scene/scene_loader.h"
#include "tools/drive/bench_row.h"
#include "tools/drive/client.h"
#include "tools/drive/sight.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {

// Where a wait's time went, in machine seconds.
struct WaitCase {
  std::string row;
  std::string name;
  int frames = 0;
  double seconds = 0;
  double transfers = 0;
  double workers = 0;
  double main = 0;
  std::string phases;
  std::string scenes;
  int64_t pictures = 0;
  int64_t requests = 0;
  double onPurpose = 0;   // under pauses on purpose
  std::string purposes;   // those pauses, with their seconds
  std::string work;       // the other frames, by the work marked in them
  double startUp = 0;     // a launch's, before its first frame
  int64_t startedAt = 0;  // the steady clock's microseconds, which the supervisor's and the client's share
};
LUMO_RECORD(WaitCase, void, row, name, frames, seconds, transfers, workers, main, phases, scenes, pictures, requests,
            onPurpose, purposes, work, startUp, startedAt);
LUMO_RECORD_TYPE(WaitCase);

namespace {

using SteadyClock = std::chrono::steady_clock;

int64_t SteadyMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now().time_since_epoch()).count();
}

// "scripts 0.31 s, draw 0.05 s": the main thread's processor time by phase, the longest first.
std::string DescribePhases(const FramePhases::Tally& milliseconds) {
  std::vector<int> order(FramePhases::kPhases);
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [&](int a, int b) { return milliseconds.at(a) > milliseconds.at(b); });
  std::string text;
  for (const int phase : order) {
    if (milliseconds.at(phase) < 5) continue;
    text += fmt::format("{}{} {:.2f} s", text.empty() ? "" : ", ", FramePhases::NameOf(FramePhases::Phase(phase)),
                        milliseconds.at(phase) / 1000);
  }
  return text;
}

// A presentation that the screens' rules fix and that shows something new: the unlock of a stage or chapter just
// opened. Its frames are a wait on purpose, which the rows name apart from the rest.
bool PlaysOnPurpose() {
  return seq::Any(Scenes::FindComponents<QuestUnlockAnimator>(),
                  [](const Ref<QuestUnlockAnimator>& unlock) { return unlock->IsPlaying(); }) ||
         seq::Any(Scenes::FindComponents<StorySceneView>(),
                  [](const Ref<StorySceneView>& view) { return view->IsPlayingUnlocks(); });
}

// What a frame was spent on: the pause on purpose under way in it, if any.
const char* PurposeOf(const WaitMarks::Frame& marks) {
  if (marks.purpose) return marks.purpose;
  return PlaysOnPurpose() ? "an unlock's presentation" : nullptr;
}

// "the wave's banner 0.50 s, the allies 0.13 s": seconds by name, in the order first met.
using Durations = std::vector<std::pair<std::string, double>>;

void AddTo(Durations& durations, const std::string& name, double seconds) {
  if (const auto found = std::ranges::find(durations, name, &Durations::value_type::first); found != durations.end()) {
    found->second += seconds;
  } else {
    durations.emplace_back(name, seconds);
  }
}

std::string Describe(const Durations& durations) {
  std::string text;
  for (const auto& [name, seconds] : durations)
    text += fmt::format("{}{} {:.2f} s", text.empty() ? "" : ", ", name, seconds);
  return text;
}

// The client's side: the wait under way.
class Tally {
 public:
  Tally() : drawnBefore(RasterCache::DrawnCount()) {
    done.startedAt = SteadyMicroseconds();
    WaitMarks::TakeFrame();
  }

  void Add(const Client::FrameCost& cost) {
    ++done.frames;
    done.seconds += cost.whole;
    done.transfers += cost.transfers;
    done.workers += cost.workers;
    done.main += cost.main;
    for (int phase = 0; phase < FramePhases::kPhases; ++phase) phases[phase] += cost.phases[phase];
    const std::string scene = Scenes::ActiveName();
    AddTo(scenes, scene, cost.whole);
    const WaitMarks::Frame marks = WaitMarks::TakeFrame();
    if (const char* purpose = PurposeOf(marks)) {
      done.onPurpose += cost.whole;
      AddTo(purposes, purpose, cost.whole);
    } else {
      AddTo(work, marks.work ? marks.work : scene, cost.whole);
    }
  }

  WaitCase Done(std::string row, std::string name) const {
    WaitCase result = done;
    result.row = std::move(row);
    result.name = std::move(name);
    result.phases = DescribePhases(phases);
    result.pictures = RasterCache::DrawnCount() - drawnBefore;
    result.scenes = Describe(scenes);
    result.purposes = Describe(purposes);
    result.work = Describe(work);
    return result;
  }

 private:
  WaitCase done;
  FramePhases::Tally phases{};
  // The seconds spent in each scene that was active, in turn.
  Durations scenes;
  Durations purposes;
  Durations work;
  int64_t drawnBefore;
};

std::optional<Tally> tally;

void StartTally(Client& client) {
  tally.emplace();
  FramePhases::SetMeasuring(true);
  client.costHeard = [](const Client::FrameCost& cost) { tally->Add(cost); };
}

// The active screen, a popup over it or the tutorial's guide over it has something that takes a tap.
bool TakesTap() {
  if (SceneLoader::HasInstance() && SceneLoader::Instance()->IsLoadingScene) return false;
  std::vector<std::string> roots = {"/Services/PopupManager/", "/Services/TutorialViewManager/"};
  if (const Ref<Scene> scene = Scenes::Active()) {
    for (const Ref<SceneObject>& root : scene->Roots()) roots.push_back(root->Path() + "/");
  }
  return seq::Any(Sight().Taps(), [&](const Tap& tap) {
    return seq::Any(roots, [&](const std::string& root) { return (tap.path + "/").starts_with(root); });
  });
}

// Each change of screen, from the frame in which the loader takes over to the first that takes a tap. A change that
// leads on to another (a loading screen, then the battle) is one case. A battle's own rows time its start, and its
// end to its result.
class ScreenChanges {
 public:
  explicit ScreenChanges(std::string row) : row(std::move(row)) {}

  void Heard(const Client::FrameCost& cost) {
    const bool isLoading = SceneLoader::HasInstance() && SceneLoader::Instance()->IsLoadingScene;
    if (!under) {
      if (!isLoading) return;
      under.emplace();
      from = Scenes::ActiveName();
      fromBattle = static_cast<bool>(Scenes::FindComponent<BattleManager>());
      return;
    }
    under->Add(cost);
    if (isLoading || !TakesTap()) return;
    if (!fromBattle && !Scenes::FindComponent<BattleManager>())
      cases.push_back(under->Done(row, from + " to " + Scenes::ActiveName()));
    under.reset();
  }

  std::vector<WaitCase> cases;

 private:
  std::string row;
  std::optional<Tally> under;
  std::string from;
  bool fromBattle = false;
};

std::optional<ScreenChanges> screenChanges;

void TimeTap(Client& client, Arguments& arguments) {
  const Vec2 point = client.Find(arguments.Rest());
  Pointer::Press(point);
  client.Frame();
  StartTally(client);
  Pointer::Release(point);
  client.Frame();
}

void EndTally(Client& client, Arguments&) {
  if (!tally) throw Failure("No wait is being timed");
  client.answer = Json::Write(tally->Done("", ""));
  tally.reset();
  client.costHeard = nullptr;
}

void TimeScreenChanges(Client& client, Arguments& arguments) {
  screenChanges.emplace(arguments.Word());
  FramePhases::SetMeasuring(true);
  client.costHeard = [](const Client::FrameCost& cost) { screenChanges->Heard(cost); };
}

void EndScreenChanges(Client& client, Arguments&) {
  if (!screenChanges) throw Failure("No screen changes are being timed");
  client.answer = Json::Write(screenChanges->cases);
  screenChanges.reset();
  client.costHeard = nullptr;
}

const Step<Client> kClientSteps[] = {
    {"wait screen takes a tap", "runs frames until the active screen, a popup or the guide over it takes a tap",
     [](Client& client, Arguments&) { client.RunUntil(TakesTap, "The screen never took a tap"); }},
    {"time tap", "T: taps T, timing the wait from the frame that takes the tap", TimeTap},
    {"time frames", "the client's side of a timed wait: from now",
     [](Client& client, Arguments&) { StartTally(client); }},
    {"end timing", "the client's side of `note wait`", EndTally},
    {"time screen changes", "ROW: from now, each change of screen is a case of ROW", TimeScreenChanges},
    {"end screen changes", "the client's side of `note screen changes`", EndScreenChanges}};

// The supervisor's side: the cases kept for the next row, which outlive a restart of the client.
struct Kept {
  std::string nextRow;
  std::string nextName;
  size_t requestsBefore = 0;
  std::optional<int64_t> launchedAt;
  std::vector<WaitCase> cases;
};
Kept kept;

void MeasureWait(Supervisor& supervisor, Arguments& arguments) {
  kept.nextRow = arguments.Word();
  kept.nextName = arguments.Rest();
  kept.requestsBefore = supervisor.Server().Requests().size();
}

// The client starts with this step, whose wait runs from the start of its process and counts what it did before its
// first frame.
void TimeLaunch(Supervisor& supervisor, Arguments& arguments) {
  kept.nextRow = arguments.Word();
  kept.nextName = "launch";
  kept.requestsBefore = supervisor.Server().Requests().size();
  kept.launchedAt = SteadyMicroseconds();
  supervisor.Ask("time frames");
}

void NoteWait(Supervisor& supervisor, Arguments&) {
  WaitCase done = Json::Read<WaitCase>(supervisor.Ask("end timing"));
  done.row = std::exchange(kept.nextRow, "");
  done.name = std::exchange(kept.nextName, "");
  done.requests = static_cast<int64_t>(supervisor.Server().Requests().size()) - kept.requestsBefore;
  if (const std::optional<int64_t> launchedAt = std::exchange(kept.launchedAt, std::nullopt)) {
    done.startUp = static_cast<double>(done.startedAt - *launchedAt) / 1e6;
    done.seconds += done.startUp;
  }
  kept.cases.push_back(std::move(done));
}

void NoteScreenChanges(Supervisor& supervisor, Arguments&) {
  for (WaitCase& change : Json::Read<std::vector<WaitCase>>(supervisor.Ask("end screen changes")))
    kept.cases.push_back(std::move(change));
}

// What a row measures of a wait: the whole of it but the presentations on purpose, which it names apart.
double Measured(const WaitCase& wait) { return wait.seconds - wait.onPurpose; }

std::string WhereTimeWent(const WaitCase& wait) {
  const double restful =
      std::max(0.0, wait.seconds - wait.onPurpose - wait.startUp - wait.transfers - wait.workers - wait.main);
  const std::string onPurpose =
      wait.onPurpose > 0 ? fmt::format("; beside it, on purpose {:.2f} s ({})", wait.onPurpose, wait.purposes) : "";
  const std::string startUp =
      wait.startUp > 0 ? fmt::format("start-up before the first frame {:.2f} s, ", wait.startUp) : "";
  const std::string calls = wait.requests > 0 ? fmt::format(" ({} calls)", wait.requests) : "";
  return fmt::format(
      "slowest {}: {}{} frames; server {:.2f} s{}, workers {:.2f} s ({} pictures drawn), "
      "main thread {:.2f} s (on its processor: {}), fades and pauses {:.2f} s{}; by scene: {}; the rest by what it "
      "waited on: {}",
      wait.name, startUp, wait.frames, wait.transfers, calls, wait.workers, wait.pictures, wait.main,
      wait.phases.empty() ? "-" : wait.phases, restful, onPurpose, wait.scenes, wait.work.empty() ? "-" : wait.work);
}

void ReportWaits(Supervisor&, Arguments& arguments) {
  const std::string row = arguments.Word();
  std::vector<WaitCase> cases;
  std::erase_if(kept.cases, [&](WaitCase& wait) {
    if (wait.row != row) return false;
    cases.push_back(std::move(wait));
    return true;
  });
  const auto slowest = std::ranges::max_element(cases, {}, Measured);
  if (slowest == cases.end()) throw Failure("No wait was timed");
  std::string others;
  for (const WaitCase& wait : cases) {
    if (&wait == &*slowest) continue;
    others += fmt::format("{}{} {:.2f} s", others.empty() ? "; the others: " : ", ", wait.name, Measured(wait));
    if (wait.onPurpose > 0) others += fmt::format(" (and {:.2f} s on purpose)", wait.onPurpose);
  }
  PrintRow(arguments, Measured(*slowest), "s", Goal::AtMost, WhereTimeWent(*slowest) + others);
}

const Step<Supervisor> kSupervisorSteps[] = {
    {"measure wait", "ROW CASE: the next timed wait is CASE of ROW", MeasureWait},
    {"time launch", "ROW: starts the client, timing the wait from its start", TimeLaunch},
    {"note wait", "ends the timed wait at the last frame run", NoteWait},
    {"note screen changes", "ends the timing of screen changes, keeping its cases", NoteScreenChanges},
    {"report waits", "ROW GOAL WHAT: a bench row: the slowest case of ROW and where its time went", ReportWaits}};

}  // namespace
}  // namespace Lumo::Drive
