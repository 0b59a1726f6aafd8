// The steps that the playing process carries out. docs/journeys.md lists them.
#include <cctype>
#include <iostream>

#include "base/files.h"
#include "base/format.h"
#include "base/json_value.h"
#include "base/seq.h"
#include "base/strings.h"
#include "engine/net/network.h"
#include "engine/render/renderer.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_text_field.h"
#include "kits/device/journal.h"
#include "screen/scene/scene_loader.h"
#include "tools/drive/client.h"
#include "tools/drive/sight.h"

namespace Lumo::Drive {
namespace {

constexpr int kDragFrames = 8;
constexpr float kRepeatedTapPause = 0.3f;

// "scene NAME", "text TEXT", "reads PATH TEXT" (a text at the end of PATH reads TEXT whole, as a name does outside the
// field that it is typed in), "target T", "frame N" or "journal TEXT" (a line of this run's device journal holds TEXT,
// as a share that leaves nothing on the screen does) or "passes expect ..." (that check of the client's holds, as
// `expect worn` does for a costume's mark), each optionally after "no".
struct Condition {
  Condition(Client& client, Arguments& arguments)
      : client(client), negated(arguments.Take("no")), kind(arguments.Word()), value(arguments.Rest()) {}

  bool operator()() const {
    if (kind == "scene") return negated != (Scenes::ActiveName() == value && !IsChangingScene());
    if (kind == "text") return negated != Sight().ShowsText(value);
    if (kind == "reads") {
      const size_t space = value.find(' ');
      return negated != Sight().ShowsTextAt(value.substr(0, space), space == value.npos ? "" : value.substr(space + 1));
    }
    if (kind == "target") return negated != Sight().Locate(value).has_value();
    if (kind == "frame") return negated != (Time::FrameCount() >= str::ParseInt(value));
    if (kind == "journal")
      return negated !=
             seq::Any(device::Journal::ThisRun(), [&](const std::string& line) { return str::Contains(line, value); });
    if (kind == "passes") return negated != Passes();
    throw Failure("There is no condition \"" + kind + "\"");
  }
  // A check that fails is a condition that does not hold yet, and what it said is kept for the complaint; a line that
  // is no step is a fault of the journey.
  bool Passes() const {
    if (!value.starts_with("expect ")) throw Failure("A condition passes only a check: \"" + value + "\"");
    bool isStep = false;
    try {
      isStep = Step<Client>::Run(client, value);
    } catch (const Failure& failure) {
      checkSaid = failure.what();
      return false;
    }
    if (!isStep) throw Failure("There is no step \"" + value + "\"");
    return true;
  }
  std::string Complaint() const {
    if (kind == "passes" && !negated && !checkSaid.empty())
      return Format("The check \"{0}\" does not pass: {1}", value, checkSaid);
    if (kind == "passes") return Format("The check \"{0}\" {1}", value, negated ? "still passes" : "does not pass");
    return Format("The {0} \"{1}\" is {2}there", kind, value, negated ? "still " : "not ");
  }
  static bool IsChangingScene() { return SceneLoader::HasInstance() && SceneLoader::Instance()->IsLoadingScene; }

  Client& client;
  bool negated;
  std::string kind;
  std::string value;
  mutable std::string checkSaid;  // by the check's last failure
};

void WaitFor(Client& client, Arguments& arguments) {
  const Condition condition(client, arguments);
  client.RunUntil([&] { return condition(); }, [&] { return condition.Complaint(); });
}

void Expect(Client& client, Arguments& arguments) {
  const Condition condition(client, arguments);
  if (!condition()) throw Failure(condition.Complaint());
}

void FillField(Client& client, const std::string& text) {
  const Ref<UiTextField> field = UiTextField::Focused();
  if (!field) throw Failure("No text field has the keyboard");
  field->SetText("");
  field->Type(text);
  field->EndEdit();
  client.Frame();
}

// "keep tapping T [T...] until CONDITION" taps the first target that can be reached. A target "T=TEXT" is a text
// field: it is filled with TEXT, and left alone until another target has been tapped. A target "T!" is tapped once
// and then left alone in the same way, for a button that stays in sight after it has done its work. A target "T~" is
// held, as a finger opens a card's detail. A target "T@SCENE" is tapped only while that scene is shown, for a button
// that another screen's popup shares, such as the 閉じる of home's news and of a screen's help.
void KeepTapping(Client& client, Arguments& arguments) {
  struct Target {
    std::string path;
    std::optional<std::string> text;
    bool once = false;
    bool filled = false;
    float hold = 0;
    std::string scene;
  };
  std::vector<Target> targets;
  while (!arguments.Take("until")) {
    std::string word = arguments.Word();
    std::string scene;
    // After the last "@", a scene's name begins with a capital; a list's "@N" names an item.
    const size_t at = word.rfind('@');
    if (at != std::string::npos && at > 0 && at + 1 < word.size() &&
        std::isupper(static_cast<unsigned char>(word[at + 1]))) {
      scene = word.substr(at + 1);
      word.resize(at);
    }
    const size_t equals = word.find('=');
    if (equals != std::string::npos)
      targets.push_back({word.substr(0, equals), word.substr(equals + 1)});
    else if (word.size() > 1 && word.ends_with('!'))
      targets.push_back({word.substr(0, word.size() - 1), std::nullopt, true});
    else if (word.size() > 1 && word.ends_with('~'))
      targets.push_back({.path = word.substr(0, word.size() - 1), .hold = 0.8f});
    else
      targets.push_back({word, std::nullopt});
    targets.back().scene = scene;
  }
  const Condition condition(client, arguments);
  // Long enough for a whole battle of taps.
  for (const Deadline deadline = client.After(5 * Client::kPatience); !condition(); client.RunFor(kRepeatedTapPause)) {
    if (deadline.HasPassed()) throw Failure(condition.Complaint());
    const Sight sight;
    const auto canTap = [&](const Target& target) {
      return !target.filled && (target.scene.empty() || Scenes::ActiveName() == target.scene) &&
             sight.Locate(target.path);
    };
    const int reachable = seq::FindIndex(targets, canTap);
    if (reachable < 0) continue;
    Target& target = targets[reachable];
    client.Press(*sight.Locate(target.path), target.hold);
    if (target.text) {
      // A field that is still on its way in takes no keyboard yet: it is tapped again.
      target.filled = static_cast<bool>(UiTextField::Focused());
      if (target.filled) FillField(client, *target.text);
    } else {
      for (Target& other : targets) other.filled = false;
      target.filled = target.once;
    }
  }
}

// "tap over T": a finger lands on the middle of T, whatever covers it, as on a button under a popup.
void TapOver(Client& client, Arguments& arguments) {
  const std::string target = arguments.Rest();
  std::optional<Vec2> place;
  client.RunUntil([&] { return (place = Sight().Beneath(target)).has_value(); }, "\"" + target + "\" is not drawn");
  client.Press(*place, 0);
}

void Hold(Client& client, Arguments& arguments) {
  const Vec2 point = client.Find(arguments.Word());
  client.Press(point, arguments.Number());
}

// The finger rests before it lifts, so that nothing coasts, unless it is a fling. The way is given in pixels of the
// reference size, so that a drag moves a list as far at every size of the screen.
void Drag(Client& client, Arguments& arguments, bool rests) {
  const Vec2 start = client.Find(arguments.Word());
  const float right = arguments.Number();
  const Vec2 way = Vec2{right, -arguments.Number()} * Screen::PixelsPerUnit();
  Pointer::Press(start);
  client.Frame();
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Pointer::Move(start + way * frame / kDragFrames);
    client.Frame();
  }
  if (rests) client.RunFor(0.4f);
  Pointer::Release(start + way);
  client.Frame();
}

void Type(Client& client, Arguments& arguments) { FillField(client, arguments.Rest()); }

void ClaimErrors(Client& client, const std::string& piece) {
  std::erase_if(client.errors, [&](const std::string& error) { return str::Contains(error, piece); });
}

void ExpectError(Client& client, Arguments& arguments) {
  const std::string piece = arguments.Piece();
  const auto matches = [&](const std::string& error) { return str::Contains(error, piece); };
  client.RunUntil([&] { return seq::Any(client.errors, matches); }, "No such error was logged");
  ClaimErrors(client, piece);
}

// "expect errors N PIECE": as "expect error", once N such errors have been logged, and no more.
void ExpectErrors(Client& client, Arguments& arguments) {
  const int wanted = arguments.Integer();
  const std::string piece = arguments.Piece();
  const auto count = [&] {
    return seq::Count(client.errors, [&](const std::string& error) { return str::Contains(error, piece); });
  };
  client.RunUntil([&] { return count() >= wanted; }, "Fewer such errors were logged");
  client.RunFor(1);
  if (count() != wanted) throw Failure(Format("{0} such errors were logged", count()));
  ClaimErrors(client, piece);
}

// "expect warnings N PIECE": exactly N warnings holding PIECE have been logged since the client started.
void ExpectWarnings(Client& client, Arguments& arguments) {
  const int wanted = arguments.Integer();
  const std::string piece = arguments.Piece();
  const int count =
      seq::Count(client.warnings, [&](const std::string& warning) { return str::Contains(warning, piece); });
  if (count != wanted) throw Failure(Format("{0} such warnings were logged", count));
}

// "KEY VALUE": a number is the stored value whole, a text a piece of it; "none" is no such key, and "some" any value.
void ExpectPreference(Client&, Arguments& arguments) {
  const std::string key = arguments.Word(), wanted = arguments.Rest();
  const std::string stored =
      Preferences::HasKey(key) ? Preferences::GetString(key, ToText(Preferences::GetInt(key))) : "none";
  const bool isNumber = str::TryParseLong(wanted).has_value();
  if (wanted == "some" && stored != "none") return;
  if (isNumber ? stored != wanted : !str::Contains(stored, wanted)) throw Failure("The preference is " + stored);
}

// "cut preference KEY" keeps the first half of a stored text, "garble preference KEY" changes every third byte of it.
void DamagePreference(Arguments& arguments, bool cut) {
  const std::string key = arguments.Rest();
  if (!Preferences::HasKey(key)) throw Failure("There is no preference " + key);
  std::string value = Preferences::GetString(key);
  if (cut) value.resize(value.size() / 2);
  for (size_t at = 0; !cut && at < value.size(); at += 3) value[at] = static_cast<char>(value[at] ^ 0x5A);
  Preferences::SetString(key, value);
  Preferences::Save();
}

// "store preference KEY NUMBER" writes any whole number under the key, also one that no int holds, as a file written
// by hand or by another build would.
void StorePreference(Arguments& arguments) {
  const std::string key = arguments.Word(), number = arguments.Rest();
  const std::optional<Json::Value> value = Json::Value::TryParse(number);
  if (!value || !value->IsInteger()) throw Failure("Not a whole number: " + number);
  Preferences::Save();
  const std::filesystem::path file = Folders::Root() / "preferences.json";
  std::optional<Json::Value> values = Json::Value::TryParse(ReadFile(file).value_or("{}"));
  if (!values || !values->IsObject()) throw Failure("The preferences cannot be read");
  values->Set(key, *value);
  WriteFileAtomically(file, values->Dump());
  Preferences::Reload();
}

void OpenScene(Client& client, Arguments& arguments) {
  const std::string name = arguments.Rest();
  // Refused at once, saying why, rather than waiting out the time of a scene that will never open.
  if (Catalogue::Get().IsHidden(name))
    throw Failure(name + " is a developers' scene, which needs `developer on` (or --developer) first");
  if (!Catalogue::Get().HasScene(name)) throw Failure("There is no scene named " + name);
  if (const std::optional<std::string> lacks = Catalogue::Get().Lacks(name, nullptr))
    throw Failure("The scene is not entered with nothing handed to it: it needs " + *lacks);
  SceneLoader::Instance()->StartAddScene(name);
  client.RunUntil([&] { return Scenes::ActiveName() == name && !Condition::IsChangingScene(); },
                  "The scene did not open");
}

const Step<Client> kSteps[] = {
    {"wait", "CONDITION: runs frames until it holds; gives up after 120 s of game time", WaitFor},
    {"wait seconds", "N: runs N seconds of game time",
     [](Client& client, Arguments& arguments) { client.RunFor(arguments.Number()); }},
    {"wait frames", "N: runs N frames",
     [](Client& client, Arguments& arguments) { client.RunFor(arguments.Number() * Host::kFrameSeconds); }},
    {"wait quit", "runs frames until the game asks to quit",
     [](Client& client, Arguments&) { client.RunUntil(Host::IsQuitRequested, "The game did not quit"); }},
    {"tap", "T: taps the target, waiting up to 30 s for it to take the tap",
     [](Client& client, Arguments& arguments) { client.Press(client.Find(arguments.Rest()), 0); }},
    {"tap over", "T: taps the middle of what T draws, whatever covers it", TapOver},
    {"keep tapping", "T [T...] until CONDITION: taps the first target that can be reached, again and again",
     KeepTapping},
    {"hold", "T SECONDS: holds the finger down on the target", Hold},
    {"drag", "T DX DY: drags from the target by that many pixels at 1334x750",
     [](Client& client, Arguments& arguments) { Drag(client, arguments, true); }},
    {"fling", "T DX DY: as `drag`, let go while moving",
     [](Client& client, Arguments& arguments) { Drag(client, arguments, false); }},
    {"type", "TEXT: replaces the focused field's text", Type},
    {"back", "presses the back key",
     [](Client& client, Arguments&) {
       Host::PressBackKey();
       client.Frame();
     }},
    {"expect", "CONDITION: it holds now", Expect},
    {"expect error", "PIECE: waits for a logged error whose message holds PIECE", ExpectError},
    {"expect errors", "N PIECE: as `expect error`, once exactly N such errors have been logged", ExpectErrors},
    {"expect preference", "KEY VALUE: the stored preference; `none` is no such key, `some` any value",
     ExpectPreference},
    {"expect warnings", "N PIECE: exactly N warnings holding PIECE since the client started", ExpectWarnings},
    {"expect no errors", "no error has been logged so far",
     [](Client& client, Arguments&) {
       if (!client.errors.empty()) throw Failure("An error was logged: " + client.errors.front());
     }},
    {"allow error", "PIECE: errors whose message holds PIECE are no longer counted, after a restart too",
     [](Client& client, Arguments& arguments) {
       ClaimErrors(client, client.allowedErrors.emplace_back(arguments.Piece()));
     }},
    {"state", "prints the scene, the texts, the taps and the errors as one JSON line",
     [](Client& client, Arguments&) { std::cout << client.State() << std::endl; }},
    {"shot", "FILE.png: a screenshot into the run's folder",
     [](Client&, Arguments& arguments) { Renderer::Capture().SavePng(arguments.Rest()); }},
    {"open scene", "NAME: enters a scene that no tap leads to, with nothing handed to it", OpenScene},
    {"cut preference", "KEY: halves the stored preference",
     [](Client&, Arguments& arguments) { DamagePreference(arguments, true); }},
    {"garble preference", "KEY: changes the stored preference's bytes, as a damaged file would",
     [](Client&, Arguments& arguments) { DamagePreference(arguments, false); }},
    {"store preference", "KEY NUMBER: stores a whole number under the key, also one past an int",
     [](Client&, Arguments& arguments) { StorePreference(arguments); }},
    {"resize", "W H: the device's screen takes that size",
     [](Client& client, Arguments& arguments) {
       const int width = arguments.Integer();
       client.Resize(width, arguments.Integer());
       client.RunFor(0.1f);
     }},
    {"expect screen", "W H: the game draws at that size",
     [](Client&, Arguments& arguments) {
       const std::string wanted = ToText(arguments.Integer()) + "x" + ToText(arguments.Integer());
       const std::string drawn = ToText(Screen::Width()) + "x" + ToText(Screen::Height());
       if (drawn != wanted) throw Failure("The game draws at " + drawn);
     }},
    {"minimise", "the game goes to the background, as a player's device leaving it",
     [](Client&, Arguments&) { Host::SetPaused(true); }},
    {"restore", "the game comes back from the background", [](Client&, Arguments&) { Host::SetPaused(false); }},
    {"skip hours", "N: the device's clock moves on that many hours",
     [](Client& client, Arguments& arguments) { client.MoveClock(TimeSpan::FromHours(arguments.Number())); }},
    {"network", "on|off: the device's network",
     [](Client&, Arguments& arguments) { net::SetReachable(arguments.Word() == "on"); }},
};

}  // namespace
}  // namespace Lumo::Drive
