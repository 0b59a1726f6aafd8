#include "tools/drive/client.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "api/recovery/error_api_sync_logic.h"
#include "api/retry_manager.h"
#include "app/application.h"
#include "base/format.h"
#include "base/json.h"
#include "base/random.h"
#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/state/unit_states.h"
#include "battle/unit/unit_manager.h"
#include "core/debug_utilities/developer_switch.h"
#include "engine/net/network.h"
#include "engine/render/frame_phases.h"
#include "engine/render/window.h"
#include "engine/routine/workers.h"
#include "engine/scene/host.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"
#include "engine/ui/pointer.h"
#include "tools/drive/battle_units.h"
#include "tools/drive/sight.h"

namespace Lumo::Drive {

LUMO_RECORD(Tap, void, path, x, y);
LUMO_RECORD_TYPE(Tap);

struct Snapshot {
  std::string scene;
  std::vector<std::string> texts;
  std::vector<Tap> taps;
  std::vector<std::string> errors;
};
LUMO_RECORD(Snapshot, void, scene, texts, taps, errors);
LUMO_RECORD_TYPE(Snapshot);

constexpr int kFramesPerSecond = 30;
constexpr float kTapPatience = 30;
constexpr double kOutsideWorkSlice = 0.005;
constexpr int kMostSlices = 24'000;

static double ThreadMilliseconds() {
  timespec time;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Run as root, the client would write a file whatever its mode says. Given up before any thread starts, the override is
// gone for every thread of the client, which then meets a read-only file as a player's account does.
static void GiveUpFileOverride() {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, data) != 0) throw Failure("The client cannot read its capabilities");
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_LINUX_IMMUTABLE}) {
    const unsigned bit = 1u << (capability % 32);
    data[capability / 32].effective &= ~bit;
    data[capability / 32].permitted &= ~bit;
    data[capability / 32].inheritable &= ~bit;
  }
  if (syscall(SYS_capset, &header, data) != 0) throw Failure("The client cannot give up its override of file modes");
}

void Client::Serve(int socket) {
  const Channel channel(socket);
  Client client(channel, Json::Read<ClientSetup>(channel.Receive().value().text));
  while (const std::optional<Message> message = channel.Receive()) {
    try {
      client.ShareClock();
      if (!Step<Client>::Run(client, message->text)) throw Failure("There is no such step");
      client.ShareClock();
      channel.Send({Message::Kind::Done, std::exchange(client.answer, "")});
    } catch (const LeftStep&) {
      channel.Send({Message::Kind::Done, std::exchange(client.answer, "")});
    } catch (const std::exception& error) {
      channel.Send({Message::Kind::Failed, error.what()});
    }
  }
}

static bool HasBattleEnded() {
  const auto battle = Scenes::FindComponent<BattleManager>();
  return battle && battle->outcome.IsOver();
}

// How the sides of the running battle stand: both fighting, one down (its last unit, or its boss, at 0 HP, and none of
// its fallen to stand again by a revival), or neither (no battle, or a side not on the field, as before it appears or
// after it has left, or a side down that a revival will lift).
enum class Sides { Fighting, Down, Neither };

static bool IsDownForGood(const UnitManager& side) {
  return !side.CanContinueBattle() && !seq::Any(side.GetUnitList(false), [](const UnitRef& unit) {
    return !unit->isAlive && unit->condition.HasUnitState<AutoRevivalUnitState>();
  });
}

static Sides HowSidesStand() {
  const auto battle = Scenes::FindComponent<BattleManager>();
  if (!battle || !battle->AllyUnitManager || !battle->EnemyUnitManager) return Sides::Neither;
  const UnitManager& enemies = *battle->EnemyUnitManager;
  const UnitManager& allies = *battle->AllyUnitManager;
  if (enemies.GetUnitList(false).empty() || allies.GetUnitList(false).empty()) return Sides::Neither;
  if (enemies.CanContinueBattle() && allies.CanContinueBattle()) return Sides::Fighting;
  return IsDownForGood(enemies) || IsDownForGood(allies) ? Sides::Down : Sides::Neither;
}

static bool IsBattle(const Scene& scene) {
  return seq::Any(scene.OwnedRoots(),
                  [](const std::unique_ptr<SceneObject>& root) { return root->name == "BattleManager"; });
}

// Each battle gets a generator of its own from the seed and its count, well apart from the seed's next battle.
void Client::SeedBattles(uint64_t seed) {
  Scenes::Loaded().Add(Guard([this, seed](const Ref<Scene>& scene, LoadMode) {
    if (IsBattle(*scene)) Random::Host() = Random(Random(seed + (battlesSeeded++ << 40)).Next());
  }));
}

Client::Client(const Channel& channel, const ClientSetup& setup)
    : allowedErrors(setup.allowedErrors),
      killsAtDialog(setup.killAtDialog),
      killsAtBattleEnd(setup.killAtBattleEnd),
      killsAfterHit(setup.killAfterHit),
      channel(channel),
      startTime(setup.time),
      killAtFrame(setup.killAtFrame) {
  if (setup.withoutFileOverride) GiveUpFileOverride();
  WallClock::SetZoneOffset(TimeSpan::FromHours(setup.zoneHours));
  WallClock::Set(startTime);
  Random::Host() = Random(setup.seed);
  Screen::SetNativeSize(setup.width, setup.height);
  if (setup.window) window = std::make_unique<Window>("Lumo");
  if (setup.developer) DeveloperSwitch::TurnOn();
  if (setup.battleSeed) SeedBattles(*setup.battleSeed);
  Host::Logged().Add(Guard([this](const LogEntry& entry) {
    const bool allowed =
        seq::Any(allowedErrors, [&](const std::string& piece) { return str::Contains(entry.message, piece); });
    if (entry.level >= leastCountedLevel && !allowed) errors.push_back(entry.message);
    if (entry.level == LogLevel::Warning) warnings.push_back(entry.message);
  }));
  if (setup.bareScene.empty()) {
    StartApplication(setup.dataFolder, setup.contentFolder);
  } else {
    Folders::Use(setup.dataFolder, setup.contentFolder);
    Host::Start(setup.bareScene);
  }
}

Client::~Client() { Host::Shutdown(); }

namespace {

// The workers' jobs started in a frame begin once it has ended, and the next frame waits for them.
struct HeldWorkers {
  explicit HeldWorkers(bool holds) { Workers::Hold(holds); }
  ~HeldWorkers() { Workers::Hold(false); }
  HeldWorkers(const HeldWorkers&) = delete;
  HeldWorkers& operator=(const HeldWorkers&) = delete;
};

}  // namespace

void Client::Frame() {
  if (Host::IsQuitRequested()) throw Failure(kHasQuit);
  if (tracksDownSides || killsAfterHit >= 0) {
    // A side that leaves the field after going down stays down until both fight again or the battle is gone.
    const Sides sides = HowSidesStand();
    if (sides == Sides::Fighting || !Scenes::FindComponent<BattleManager>()) {
      downFrame.reset();
    } else if (sides == Sides::Down && !downFrame) {
      downFrame = Time::FrameCount();
    }
  }
  if ((killAtFrame > 0 && Time::FrameCount() >= killAtFrame) ||
      (killsAtDialog && RetryManager::Instance()->IsShowingDialog()) || (killsAtBattleEnd && HasBattleEnded()) ||
      (killsWhenRivalsFall && HaveRivalsFallen()) ||
      (killsAfterHit >= 0 && downFrame && Time::FrameCount() - *downFrame >= killsAfterHit) ||
      HasAnswerComeToKillAt()) {
    channel.Send({Message::Kind::Kill, "", DateTime::UtcNow().Ticks()});
    channel.Receive();
  }
  const auto [transfers, workers] = AwaitOutsideWork();
  WallClock::Set(startTime + TimeSpan{(Time::FrameCount() + 1) * TimeSpan::kTicksPerSecond / kFramesPerSecond});
  if (window) {
    window->PumpEvents();
    // A frame lasts a step of the clock, or what its work takes when that is longer, as on a player's screen.
    std::this_thread::sleep_until(lastFrameStart + std::chrono::microseconds(1'000'000 / kFramesPerSecond));
    lastFrameStart = std::chrono::steady_clock::now();
  }
  const HeldWorkers held(holdsWorkers);
  if (!frameTimes && !costHeard) return Host::RunFrame();
  const double start = ThreadMilliseconds();
  const auto wallStart = std::chrono::steady_clock::now();
  FramePhases::BeginFrame();
  Host::RunFrame();
  // Without a window nothing is drawn, so the draw list is collected here to count the renderer's own visit of the
  // scene; in a window the renderer has already collected it.
  if (!window) {
    const FramePhases::Scope drawing(FramePhases::Phase::Draw);
    CollectDrawList();
  }
  const FramePhases::Tally phases = FramePhases::EndFrame();
  if (frameTimes) frameTimes->push_back({ThreadMilliseconds() - start, Scenes::ActiveName(), phases});
  if (!costHeard) return;
  const double main = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  costHeard({transfers, workers, main, std::max(1.0 / kFramesPerSecond, transfers + workers + main), phases});
}

bool Client::HasAnswerComeToKillAt() {
  if (killsAtAnswerOf.empty()) return false;
  const bool isUnfinished = seq::Any(RecoverApiRepository::Instance()->allRecordList(),
                                     [&](const auto& record) { return record->url == killsAtAnswerOf; });
  if (isUnfinished) hasSentCallToKillAt = true;
  return !isUnfinished && hasSentCallToKillAt;
}

// The server reads the time from us, and tells us which transfers it is holding on purpose.
void Client::ShareClock() {
  channel.Send({Message::Kind::Clock, std::to_string(net::TransfersGivenUp()), DateTime::UtcNow().Ticks()});
  const Message answer = channel.Receive().value();
  stalledRequests = answer.number;
  if (answer.text == Message::kLeave) throw LeftStep();
}

std::pair<double, double> Client::AwaitOutsideWork() {
  using Seconds = std::chrono::duration<double>;
  const auto start = std::chrono::steady_clock::now();
  double withTransfers = 0;
  const auto waited = [&] {
    const double all = Seconds(std::chrono::steady_clock::now() - start).count();
    return std::pair{std::min(withTransfers, all), all - std::min(withTransfers, all)};
  };
  const bool hasTransfers = net::TransfersInFlight() > 0;
  if (hasTransfers) ShareClock();
  for (int slice = 0;; ++slice) {
    const bool hadTransfers = net::TransfersInFlight() > 0;
    const auto sliceStart = std::chrono::steady_clock::now();
    const bool isIdle = Host::WaitUntilIdle(stalledRequests > 0 ? 0 : kOutsideWorkSlice);
    if (hadTransfers) withTransfers += Seconds(std::chrono::steady_clock::now() - sliceStart).count();
    if (isIdle) break;
    if (stalledRequests > 0 && net::TransfersInFlight() <= stalledRequests && !Host::HasBusyWork()) return waited();
    if (slice == kMostSlices) throw Failure("A transfer or a worker job never ends");
    if (stalledRequests > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ShareClock();
  }
  // The supervisor's chance to kill us between the server's work and our handling of its answer.
  if (hasTransfers) ShareClock();
  return waited();
}

void Client::RunFor(float seconds) {
  for (int frames = RoundToInt(seconds * kFramesPerSecond); frames > 0; --frames) Frame();
}

Deadline::Deadline(float seconds, bool isInWindow) : gameTime(Time::Real() + seconds) {
  if (isInWindow)
    clockTime =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<float>(std::max(seconds, Client::kPatience)));
}

bool Deadline::HasPassed() const {
  return Time::Real() > gameTime || (clockTime && std::chrono::steady_clock::now() > *clockTime);
}

void Client::RunUntil(const std::function<bool()>& holds, const std::string& complaint, float seconds) {
  RunUntil(holds, [&] { return complaint; }, seconds);
}

void Client::RunUntil(const std::function<bool()>& holds, const std::function<std::string()>& complaint,
                      float seconds) {
  const Deadline deadline = After(seconds);
  // Looking costs more than a frame does, so it is done less often as the wait grows.
  for (int looks = 0; !holds(); ++looks) {
    if (deadline.HasPassed()) throw Failure(complaint());
    const int framesBetweenLooks = costHeard ? 1 : std::min(1 + looks / 10, 5);
    for (int frames = framesBetweenLooks; frames > 0 && !Host::IsQuitRequested(); --frames) Frame();
    if (Host::IsQuitRequested() && !holds()) throw Failure(kHasQuit);
  }
}

Vec2 Client::Find(const std::string& target) {
  std::optional<Vec2> last;
  const auto isAtRest = [&] {
    const std::optional<Vec2> before = std::exchange(last, Sight().Locate(target));
    return before && last && (*last - *before).Length() < 6;
  };
  RunUntil(isAtRest, "\"" + target + "\" is not there, or is hidden or covered", kTapPatience);
  return *last;
}

void Client::Press(Vec2 point, float seconds) {
  Pointer::Press(point);
  Frame();
  RunFor(seconds);
  Pointer::Release(point);
  Frame();
  if (!Host::IsQuitRequested()) Frame();
}

void Client::MoveClock(TimeSpan by) {
  startTime = startTime + by;
  Frame();
}

void Client::Resize(int width, int height) {
  if (!window) return Screen::SetNativeSize(width, height);
  window->Resize(width, height);
  // The window takes its new size a few events later.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Screen::Width() != width || Screen::Height() != height) {
    if (std::chrono::steady_clock::now() > deadline)
      throw Failure(Format("The window is {0}x{1}", Screen::Width(), Screen::Height()));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    window->PumpEvents();
  }
}

std::string Client::State() const {
  const Sight sight;
  return Json::Write(Snapshot{Scenes::ActiveName(), sight.Texts(), sight.Taps(), errors});
}

}  // namespace Lumo::Drive
