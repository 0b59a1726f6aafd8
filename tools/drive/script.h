// The lines of a journey, and the table of steps that they name.
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Drive {

// A step did not hold.
struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

// A run that this machine cannot give what it needs, such as a small disk: it ends at once, neither passed nor failed.
struct Skipped : std::runtime_error {
  using runtime_error::runtime_error;
};
// The exit status of a skipped run, which the tests take as skipped.
constexpr int kSkippedStatus = 77;

struct Line {
  std::string place;  // "file:number"
  std::string text;
};

// A line that no run may play, found as the journey is read: a file of the machine where a file of the run belongs.
struct RefusedLine : Failure {
  RefusedLine(Line line, const std::string& reason);

  Line line;
  std::string reason;
};

// Gives the lines that are not blank or comments, one at a time, following `include FILE` and `repeat N FILE`.
// A file is read whole before its first line is given, so that a refused line fails the run before it begins.
class Script {
 public:
  // The empty path is standard input, whose lines are checked as they come.
  explicit Script(const std::filesystem::path& file);
  std::optional<Line> Next();
  // Gives up the rest of every file included, so that the next line is the journey's own.
  void LeaveIncludes();

 private:
  struct WithoutReadingAhead {};
  Script(const std::filesystem::path& file, WithoutReadingAhead);

  struct Source {
    std::filesystem::path path;
    std::unique_ptr<std::istream> stream;
    int number = 0;
    int timesLeft = 1;
  };
  void Open(const std::filesystem::path& file, int times = 1);

  std::vector<Source> sources;
};

// A path that a step names stays inside the run's folders: it is relative and does not climb out of them with "..".
bool StaysInside(std::string_view path);

// What follows a step's name. Double quotes keep spaces in a word, and \n is a line feed.
class Arguments {
 public:
  explicit Arguments(std::string text);

  bool AtEnd() const { return rest.empty(); }
  std::string Word();
  int Integer();
  float Number();
  // Everything that is left, as one word.
  std::string Rest();
  // The same, which must not be empty: a piece of a message that every message contains would match them all.
  std::string Piece();
  // Takes the next word when it is this one.
  bool Take(const std::string& word);

 private:
  std::string rest;
};

// A step's name and its line of description, as `lumo-drive --steps` prints them. Every step of docs/journeys.md's
// table is one of these, and scripts/steps.sh fails on one that no row of the table names.
struct StepDescription {
  std::string name;
  std::string does;
};
// Every step registered, of the client and of the supervisor, in the order that they were.
std::vector<StepDescription>& EveryStep();

// Steps register themselves, each with one line on its arguments and what it does:
// `const Step<Client> kBack("back", "the back key", [](Client& client, Arguments& arguments) { ... });`
template <class Context>
struct Step {
  using Action = void (*)(Context&, Arguments&);

  Step(const std::string& name, const char* does, Action action) {
    Table().emplace_back(name + " ", action);
    EveryStep().push_back({name, does});
  }

  // Runs the step with the longest name that `line` starts with, and tells whether there was one.
  static bool Run(Context& context, const std::string& line) {
    std::pair<std::string, Action> best;
    for (const auto& entry : Table()) {
      if ((line + " ").starts_with(entry.first) && entry.first.size() > best.first.size()) best = entry;
    }
    if (!best.second) return false;
    Arguments arguments((line + " ").substr(best.first.size()));
    best.second(context, arguments);
    if (!arguments.AtEnd()) throw Failure("The step does not take \"" + arguments.Rest() + "\"");
    return true;
  }

 private:
  static std::vector<std::pair<std::string, Action>>& Table() {
    static std::vector<std::pair<std::string, Action>> table;
    return table;
  }
};

}  // namespace Lumo::Drive
