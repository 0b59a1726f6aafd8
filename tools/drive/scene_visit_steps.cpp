// "visit every scene MOVES [NAME...] restarting with FILE": from home, enters every scene of the catalogue (or those
// named) as the developers' scene jump does, with nothing handed to it. Each is refused, leaving home as it was, or
// opens a screen that settles and logs no error, whose back key leads home within three presses, or to the title for
// the scenes that start the game again. The scene is then entered again and played with MOVES random moves, seeded by
// the run's seed, in which no exception is thrown and no dead end met. After each scene, and after the title, the game
// is started again and brought home by the steps of FILE, relative to the journey.
#include <iostream>

#include "base/format.h"
#include "base/random.h"
#include "base/seq.h"
#include "base/strings.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"
#include "tools/drive/way_home.h"

namespace Lumo::Drive {
namespace {

constexpr float kSettleSeconds = 20;
constexpr int kMostBacks = 3;

// Where the game starts again, logged out: its way on is the tap on the title, not the back key.
bool IsAtStart() {
  const std::string scene = Scenes::ActiveName();
  return scene == SceneName::Top || scene == SceneName::SplashScreen || scene == SceneName::Maintenance;
}

void FailOnError(Client& client) {
  if (!client.errors.empty()) throw Failure("it logged: " + client.errors.front());
}

// Tells whether the scene opened; a refused one leaves home as it was.
bool OpenFromHome(Client& client, const std::string& scene) {
  client.leastCountedLevel = LogLevel::Error;
  if (Scenes::ActiveName() != SceneName::Home)
    throw Failure("it is entered from home, but " + Scenes::ActiveName() + " shows");
  SceneLoader::Instance()->StartAddScene(scene);
  client.RunFor(1);
  client.RunUntil(IsSettled, "it never settles", kSettleSeconds);
  FailOnError(client);
  return Scenes::ActiveName() != SceneName::Home;
}

// "enter from home NAME": answers "refused", or where its back key leads: "home", or "start" for the title.
const Step<Client> kEnterFromHome(
    "enter from home", "NAME: enters the scene as `open scene` does, and prints `refused` or where its back key leads",
    [](Client& client, Arguments& arguments) {
      const std::string scene = arguments.Word();
      if (!OpenFromHome(client, scene)) return void(client.answer = "refused");
      // A press that only closes a popup, such as a first visit's help, is no step back, but is still counted.
      std::vector<std::string> way = {Scenes::ActiveName()};
      for (int presses = 0; Scenes::ActiveName() != SceneName::Home && !IsAtStart(); ++presses) {
        if (seq::Size(way) > kMostBacks || presses == 2 * kMostBacks)
          throw Failure("the back key does not lead home: " + str::Join(way, " > "));
        LeaveByBackKey(client);
        if (Scenes::ActiveName() != way.back()) way.push_back(Scenes::ActiveName());
      }
      client.RunFor(1);
      FailOnError(client);
      client.answer = IsAtStart() ? "start" : "home";
    });

const Step<Client> kOpenFromHome("open from home", "NAME: enters the scene from home as `open scene` does",
                                 [](Client& client, Arguments& arguments) {
                                   const std::string scene = arguments.Word();
                                   if (!OpenFromHome(client, scene)) throw Failure("it opened once, and then no more");
                                 });

struct Visit {
  int moves = 0;
  std::vector<std::string> scenes;
  std::filesystem::path restartSteps;
};

Visit ReadVisit(Arguments& arguments) {
  Visit visit{.moves = arguments.Integer()};
  while (!arguments.AtEnd()) {
    const std::string word = arguments.Word();
    if (word == "restarting" && arguments.Take("with")) {
      visit.restartSteps = arguments.Rest();
    } else {
      visit.scenes.push_back(word);
    }
  }
  if (visit.scenes.empty()) visit.scenes = Catalogue::Get().EveryScene();
  return visit;
}

// A new game is started and brought home, so that each scene is visited from a home of its own, whatever the moves
// before did to the game.
void StartAgain(Supervisor& supervisor, const Visit& visit) {
  if (visit.restartSteps.empty()) throw Failure("No steps start the game again");
  supervisor.KillClient();
  Script steps(supervisor.journey.parent_path() / visit.restartSteps);
  while (const std::optional<Line> line = steps.Next()) {
    if (!Step<Supervisor>::Run(supervisor, line->text)) supervisor.Ask(line->text);
  }
}

void VisitOne(Supervisor& supervisor, const Visit& visit, const std::string& scene, uint64_t seed) {
  std::cerr << "[visit] " << scene << '\n';
  const std::string way = supervisor.Ask("enter from home " + scene);
  if (way == "refused") return;
  if (way == "start") StartAgain(supervisor, visit);
  supervisor.Ask("open from home " + scene);
  try {
    supervisor.Ask(Format("random moves {0} {1}", visit.moves, seed));
  } catch (const Failure& failure) {
    if (failure.what() != std::string_view(Client::kHasQuit))
      throw Failure(std::string("in the moves that followed: ") + failure.what());
  }
  StartAgain(supervisor, visit);
}

// The moves of a scene depend on the run's seed and the scene's name alone, so that a visit of that scene by itself
// plays them again.
uint64_t SeedOf(const std::string& scene, uint64_t runSeed) {
  uint64_t hash = 14695981039346656037ULL;  // FNV-1a
  for (const char letter : scene) hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211ULL;
  return Random(hash ^ runSeed).Range(0, INT32_MAX);
}

const Step<Supervisor> kVisitEveryScene(
    "visit every scene",
    "MOVES [NAME...] restarting with FILE: enters every scene from home and plays MOVES random moves in each",
    [](Supervisor& supervisor, Arguments& arguments) {
      const Visit visit = ReadVisit(arguments);
      std::vector<std::string> failures;
      for (const std::string& scene : visit.scenes) {
        const uint64_t seed = SeedOf(scene, supervisor.clientSetup.seed);
        try {
          VisitOne(supervisor, visit, scene, seed);
        } catch (const Failure& failure) {
          // So that the others are still visited and every failure is told at once.
          failures.push_back(scene + ": " + failure.what());
          StartAgain(supervisor, visit);
        }
      }
      if (!failures.empty()) throw Failure(str::Join(failures, "\n"));
    });

}  // namespace
}  // namespace Lumo::Drive
