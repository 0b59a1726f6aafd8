// "monkey N": N taps, drags, back keys and typed texts at random. An exception, a crash or a dead end fails the run; an
// error that the game logs and gets over does not.
// "explore N": N taps, each on what has been tapped least on that screen, as a player who reads nothing would find
// their way around. Any error logged fails it; "expect explored SCENE..." checks where it went.
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

#include "base/format.h"
#include "base/random.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/lumo_shell.h"
#include "engine/net/network.h"
#include "engine/routine/workers.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_text_field.h"
#include "resource/download/file_install.h"
#include "resource/loader/image_loader.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "tools/drive/client.h"
#include "tools/drive/sight.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

constexpr int kMovesPerStep = 50;
// A screen that works is left, or changes what can be tapped, within this many moves and this much game time.
constexpr int kMostMovesWithoutChange = 1500;
constexpr float kMostSecondsWithoutChange = Client::kPatience;

class Monkey {
 public:
  // The last moves play on until the screen changes, so that a dead end that they began is still seen.
  void Play(Client& client, int moves, uint64_t seed, bool isLast) {
    random = Random(seed);
    client.holdsWorkers = true;
    client.leastCountedLevel = LogLevel::Exception;
    for (; (moves > 0 || (isLast && movesWithoutChange > 0)) && client.errors.empty(); --moves) {
      const std::vector<Tap> taps = Sight().Taps();
      WatchForDeadEnd(taps);
      Move(client, taps);
      // Mostly impatient, so that taps land in the middle of fades and calls.
      client.RunFor(random.Range(0, 4) == 0 ? random.Range(0.f, 1.f) : 0);
    }
    if (!client.errors.empty()) throw Failure("An exception was logged: " + client.errors.front());
  }

  // Answers the scenes it was in, a line each.
  void Explore(Client& client, int moves, uint64_t seed) {
    random = Random(seed);
    client.holdsWorkers = true;
    std::set<std::string> scenes;
    for (; moves > 0 && client.errors.empty(); --moves) {
      const std::vector<Tap> taps = Sight().Taps();
      WatchForDeadEnd(taps);
      scenes.insert(Scenes::ActiveName());
      TapLeastTapped(client, taps);
      // Long enough for most fades and calls to end, so that the next choice is made on what they lead to.
      client.RunFor(0.5f);
    }
    if (!client.errors.empty()) throw Failure("An error was logged: " + client.errors.front());
    client.answer = str::Join(std::vector(scenes.begin(), scenes.end()), "\n");
  }

 private:
  // Of the taps that were made least on this screen, one at random; a field that has the focus is typed into first.
  // With nothing to tap, it waits.
  void TapLeastTapped(Client& client, const std::vector<Tap>& taps) {
    if (const Ref<UiTextField> field = UiTextField::Focused()) {
      Type(*field);
      return client.Frame();
    }
    if (taps.empty()) return;
    const std::string scene = Scenes::ActiveName();
    const auto count = [&](const Tap& tap) { return tapCounts[scene + tap.path]; };
    const int least = count(*std::ranges::min_element(taps, {}, count));
    const auto choices = seq::Where(taps, [&](const Tap& tap) { return count(tap) == least; });
    const Tap& tap = choices[random.Range(0, seq::Size(choices))];
    ++tapCounts[scene + tap.path];
    client.Press({static_cast<float>(tap.x), static_cast<float>(Screen::Height() - tap.y)}, 0);
  }

  void Move(Client& client, const std::vector<Tap>& taps) {
    tapCount = taps.size();
    const int kind = random.Range(0, 100);
    if (const Ref<UiTextField> field = UiTextField::Focused(); field && kind < 30) {
      Trace("type");
      Type(*field);
      client.Frame();
    } else if (kind < 4) {
      Trace("back");
      Host::PressBackKey();
      client.Frame();
    } else if (kind < 12) {
      Trace("drag");
      Drag(client);
    } else if (kind < 24 || taps.empty()) {
      const Vec2 point = Anywhere();
      Trace(Format("press {0} {1}", RoundToInt(point.x), RoundToInt(point.y)));
      client.Press(point, 0);
    } else {
      const Tap& tap = taps[random.Range(0, seq::Size(taps))];
      Trace("tap " + tap.path);
      client.Press({static_cast<float>(tap.x), static_cast<float>(Screen::Height() - tap.y)}, kind < 28 ? 0.8f : 0);
    }
  }

  // With LUMO_MONKEY_MOVES set, each move is logged with the frame it begins in, so that two plays of one seed can be
  // laid side by side to find where they part.
  void Trace(const std::string& move) const {
    static const bool isTraced = std::getenv("LUMO_MONKEY_MOVES") != nullptr;
    if (isTraced)
      std::cerr << "[move] " << Time::FrameCount() << ' ' << Scenes::ActiveName() << " taps " << tapCount << " jobs "
                << Workers::JobsStarted() << ' ' << move << '\n';
  }

  void Drag(Client& client) {
    const Vec2 from = Anywhere(), to = Anywhere();
    Pointer::Press(from);
    for (int frame = 1; frame <= 4; ++frame) {
      client.Frame();
      Pointer::Move(from + (to - from) * frame / 4);
    }
    Pointer::Release(to);
    client.Frame();
  }

  // A few letters, of the kinds that players type, and sometimes too many.
  void Type(UiTextField& field) {
    static const std::vector<std::string> kLetters = {"あ", "カ", "灯", "★", "A", "z", "7", " ", "😀"};
    std::string text;
    for (int letters = random.Range(0, 14); letters > 0; --letters)
      text += kLetters[random.Range(0, seq::Size(kLetters))];
    field.SetText("");
    field.Type(text);
    field.EndEdit();
  }

  Vec2 Anywhere() {
    return {random.Range(0.f, static_cast<float>(Screen::Width())),
            random.Range(0.f, static_cast<float>(Screen::Height()))};
  }

  // Clocks go on counting in a game that is stuck, so only the scene and what can be tapped count as a change. Nothing
  // to tap for longer than any wait of the game is a dead end, whatever was tried meanwhile.
  void WatchForDeadEnd(const std::vector<Tap>& taps) {
    const std::string scene = Scenes::ActiveName();
    // The way taken, for whoever reads the log of a failed run.
    if (scene != std::exchange(lastScene, scene)) std::cerr << "[monkey] " << scene << '\n';
    std::string view = scene;
    for (const Tap& tap : taps) view += tap.path;
    const float now = Time::Real();
    if (std::exchange(lastView, view) != view) {
      movesWithoutChange = 0;
      changedAt = now;
    } else {
      ++movesWithoutChange;
    }
    if (!taps.empty()) tappableAt = now;
    if (now - tappableAt > kMostSecondsWithoutChange) throw Failure("Nothing can be tapped here: " + Holders());
    if (movesWithoutChange > kMostMovesWithoutChange && now - changedAt > kMostSecondsWithoutChange)
      throw Failure("Nothing leads on from here: " + Holders());
  }

  // What may be keeping the screen as it is.
  static std::string Holders() {
    const bool spinner = PopupManager::HasInstance() && PopupManager::Instance()->IsActiveMiniLoading();
    const bool pictures = ImageLoader::HasInstance() &&
                          ImageLoader::Instance()->GetLoadingStatus() == ImageLoader::LoadingStatus::LoadingNow;
    return Format(
        "spinner {0}, picture batch {1}, scene loading {2}, transfers {3}, logged in {4}, installs [{5}], "
        "pictures awaited [{6}]",
        spinner ? "on" : "off", pictures ? "loading" : "idle",
        SceneLoader::HasInstance() && SceneLoader::Instance()->IsLoadingScene ? "yes" : "no", net::TransfersInFlight(),
        LumoShell::Instance()->IsReadyUserAccount() ? "yes" : "no",
        str::Join(seq::Select(FileInstall::Started(), [](const auto& entry) { return entry.first; }), ", "),
        AwaitedPictures());
  }

  // The pictures that a single request or a batch asked for and that are not in the cache yet.
  static std::string AwaitedPictures() {
    if (!ImageLoader::HasInstance()) return "";
    const auto loader = ImageLoader::Instance();
    return str::Join(
        seq::Where(loader->LoadingImagePathList(), [&](const std::string& path) { return !loader->IsCached(path); }),
        ", ");
  }

  Random random;
  size_t tapCount = 0;
  std::map<std::string, int> tapCounts;  // by scene and path
  std::string lastScene, lastView;
  int movesWithoutChange = 0;
  float changedAt = 0, tappableAt = 0;
};

const Step<Client> kMoves("random moves", "N: the client's side of `monkey`: N random moves",
                          [](Client& client, Arguments& arguments) {
                            static Monkey monkey;
                            const int moves = arguments.Integer();
                            const uint64_t seed = str::TryParseLong(arguments.Word()).value();
                            monkey.Play(client, moves, seed, arguments.Take("last"));
                          });

const Step<Client> kExploringMoves("exploring moves",
                                   "N: the client's side of `explore`: N taps on what was tapped least",
                                   [](Client& client, Arguments& arguments) {
                                     static Monkey explorer;
                                     const int moves = arguments.Integer();
                                     explorer.Explore(client, moves, str::TryParseLong(arguments.Word()).value());
                                   });

// The scenes that "explore" has been in, over every client it played.
std::set<std::string> explored;

// As for the monkey, a client that quit is started again.
const Step<Supervisor> kExplore(
    "explore", "N: N taps, each on what was tapped least on its screen; any logged error or a dead end fails",
    [](Supervisor& supervisor, Arguments& arguments) {
      Random seeds(supervisor.clientSetup.seed);
      for (int left = arguments.Integer(); left > 0; left -= kMovesPerStep) {
        try {
          const std::string scenes = supervisor.Ask(
              Format("exploring moves {0} {1}", std::min(left, kMovesPerStep), seeds.Range(0, INT32_MAX)));
          for (const std::string& scene : str::Split(scenes, "\n"))
            if (!scene.empty()) explored.insert(scene);
        } catch (const Failure& failure) {
          if (failure.what() != std::string_view(Client::kHasQuit)) throw;
          supervisor.KillClient();
        }
      }
    });

const Step<Supervisor> kExpectExplored("expect explored", "SCENE...: `explore` reached those scenes",
                                       [](Supervisor&, Arguments& arguments) {
                                         std::vector<std::string> missed;
                                         while (!arguments.AtEnd()) {
                                           const std::string scene = arguments.Word();
                                           if (!explored.contains(scene)) missed.push_back(scene);
                                         }
                                         if (!missed.empty())
                                           throw Failure(
                                               "Never reached " + str::Join(missed, ", ") + "; reached " +
                                               str::Join(std::vector(explored.begin(), explored.end()), ", "));
                                       });

// Quitting is one of the things that a player can tap. The game is then started again.
const Step<Supervisor> kMonkey(
    "monkey", "N: N taps, drags, back keys and typed texts at random; an exception or a dead end fails",
    [](Supervisor& supervisor, Arguments& arguments) {
      Random seeds(supervisor.clientSetup.seed);
      for (int left = arguments.Integer(); left > 0; left -= kMovesPerStep) {
        try {
          supervisor.Ask(Format("random moves {0} {1}{2}", std::min(left, kMovesPerStep), seeds.Range(0, INT32_MAX),
                                left <= kMovesPerStep ? " last" : ""));
        } catch (const Failure& failure) {
          if (failure.what() != std::string_view(Client::kHasQuit)) throw;
          supervisor.KillClient();
        }
      }
    });

}  // namespace
}  // namespace Lumo::Drive
