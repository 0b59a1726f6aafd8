/*
 * Turns a script's text into steps, one line at a time, and a step's words into typed arguments.
 * Script keeps a stack of sources: Next reads the top one, an include or repeat line pushes
 * another, and a finished one is popped, so callers see one flat run of lines. Arguments consumes
 * its text from the front, so a step must call the readers in the order of its words.
 */
#include "tools/drive/script.h"

#include <fstream>
#include <iostream>

#include "base/format.h"
#include "base/strings.h"

namespace Lumo::Drive {

// Built on the first call, so it is ready for a static initialiser of another file, whichever runs
// first.
std::vector<StepDescription>& EveryStep() {
  static std::vector<StepDescription> steps;
  return steps;
}

namespace {

constexpr size_t kDeepestInclude = 16;

// The steps that name a file or folder of the run, and whether the path is all that follows the step's name.
struct FileStep {
  std::string_view name;
  bool isRest;
};
constexpr FileStep kFileSteps[] = {{"shot", true},
                                   {"cut file", true},
                                   {"garble file", true},
                                   {"expect files", false},
                                   {"empty file", true},
                                   {"scramble file", true},
                                   {"put folder at", true},
                                   {"put file at", true},
                                   {"put loop at", true},
                                   {"make read-only", true},
                                   {"make writable", true},
                                   {"make unreadable", true},
                                   {"make readable", true},
                                   {"garble first block of file", true},
                                   {"garble last block of file", true},
                                   {"put other table in file", true}};

// Gives the offending path, or nothing if the line may run. The added spaces match whole words:
// "shot a" is checked, "shots a" is not. A missing path counts as empty and is refused.
std::optional<std::string> RefusedPath(const std::string& text) {
  for (const FileStep& step : kFileSteps) {
    if (!(text + " ").starts_with(std::string(step.name) + " ")) continue;
    Arguments arguments(text.substr(step.name.size()));
    const std::string path = arguments.AtEnd() ? "" : step.isRest ? arguments.Rest() : arguments.Word();
    if (!StaysInside(path)) return path;
  }
  return std::nullopt;
}

}  // namespace

// The base is built before the members, so the message is made before the line is moved from.
RefusedLine::RefusedLine(Line line, const std::string& reason)
    : Failure("FAILED " + line.place + ": " + line.text + "\n  " + reason), line(std::move(line)), reason(reason) {}

// Judges the text alone, with dots folded: a/../b becomes b and passes, a/../../b becomes ../b and
// does not.
bool StaysInside(std::string_view path) {
  const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
  return !path.empty() && path.find('\0') == std::string_view::npos && normal.is_relative() &&
         (normal.empty() || *normal.begin() != "..");
}

Script::Script(const std::filesystem::path& file) {
  if (file.empty()) {
    sources.push_back({"stdin", std::make_unique<std::istream>(std::cin.rdbuf())});
    return;
  }
  // Reads everything through once, so that an unreadable include or a refused path throws before
  // any step is handed out.
  for (Script reading(file, WithoutReadingAhead{}); reading.Next();) {
  }
  Open(file);
}

Script::Script(const std::filesystem::path& file, WithoutReadingAhead) { Open(file); }

void Script::Open(const std::filesystem::path& file, int times) {
  auto stream = std::make_unique<std::ifstream>(file);
  // The first file and sixteen nested ones fit, which also stops a file that includes itself.
  if (!*stream || sources.size() > kDeepestInclude) throw Failure("Cannot read " + file.string());
  sources.push_back({file, std::move(stream), 0, times});
}

void Script::LeaveIncludes() {
  // The outermost source keeps its position, so reading goes on after the line that led inwards.
  if (sources.size() > 1) sources.resize(1);
}

std::optional<Line> Script::Next() {
  while (!sources.empty()) {
    Source& source = sources.back();
    std::string text;
    if (!std::getline(*source.stream, text)) {
      // For "repeat 3" the count goes 2, 1, 0: two rewinds, then the pop. The stream is cleared
      // first because seekg fails on one that has hit its end.
      if (--source.timesLeft > 0) {
        source.stream->clear();
        source.stream->seekg(0);
        source.number = 0;
      } else {
        sources.pop_back();
      }
      continue;
    }
    ++source.number;
    text = str::Trim(text);
    if (text.starts_with("include ")) {
      Open(source.path.parent_path() / str::Trim(text.substr(8)));
    } else if (text.starts_with("repeat ")) {
      Arguments arguments(text.substr(7));
      const int times = arguments.Integer();
      Open(source.path.parent_path() / arguments.Rest(), times);
    } else if (!text.empty() && !text.starts_with('#')) {
      Line line{Format("{0}:{1}", source.path.string(), source.number), text};
      if (const std::optional<std::string> path = RefusedPath(text)) {
        throw RefusedLine(std::move(line),
                          "\"" + *path + "\" is outside the run's folders: name a path relative to them");
      }
      return line;
    }
  }
  return std::nullopt;
}

Arguments::Arguments(std::string text) : rest(str::Trim(text)) {}

std::string Arguments::Word() {
  if (AtEnd()) throw Failure("The step needs more arguments");
  const size_t quote = rest.starts_with('"') ? 1 : 0;
  const size_t end = std::min(rest.find(quote ? '"' : ' ', quote), rest.size());
  const std::string word = rest.substr(quote, end - quote);
  rest = str::Trim(rest.substr(std::min(end + 1, rest.size())));
  return str::Replace(word, "\\n", "\n");
}

int Arguments::Integer() { return str::ParseInt(Word()); }
float Arguments::Number() { return str::ParseFloat(Word()); }

std::string Arguments::Rest() {
  // "a b" loses its quotes, while "a" b is returned with them.
  const bool isOneQuotedWord = rest.starts_with('"') && rest.find('"', 1) == rest.size() - 1;
  return AtEnd() || isOneQuotedWord ? Word() : str::Replace(std::exchange(rest, ""), "\\n", "\n");
}

std::string Arguments::Piece() {
  std::string piece = Rest();
  // Rest already throws when nothing is left, so what is caught here is a quoted empty word.
  if (piece.empty()) throw Failure("The step needs a piece of the message: an empty one matches every message");
  return piece;
}

// A failed match leaves the text untouched, so optional words can be tried in turn.
bool Arguments::Take(const std::string& word) {
  if (!(rest + " ").starts_with(word + " ")) return false;
  rest = str::Trim(rest.substr(word.size()));
  return true;
}

}  // namespace Lumo::Drive
