/*
 * Turns description files into lines of words and options, and runs the builds made from them when
 * they are stale. ReadScripts feeds each text line through ParseLine, and a ScriptLine then hands
 * out its parts and reports a bad one with its file and line. RunJobs compares a hash of each
 * recipe with the one saved per output, runs the due jobs on several threads and saves the new
 * hashes only after they have succeeded.
 */
#include "sound_script.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Lumo::Synth {
namespace {

namespace fs = std::filesystem;
using Stamps = std::map<std::string, size_t>;

// Raise this when the synthesiser or the painter changes, so that everything is made again.
constexpr int RecipeVersion = 1;

// A # makes a comment only at the very start; elsewhere it is part of a word. A word splits at its
// first =, so "name=a=b" gives the option "name" with the value "a=b", and a repeated key keeps
// its last value.
ScriptLine ParseLine(std::string text, std::string place) {
  if (text.starts_with('#')) text.clear();
  ScriptLine line{.place = std::move(place), .text = text, .words = {}, .options = {}};
  std::istringstream stream(text);
  for (std::string word; stream >> word;) {
    if (const size_t equals = word.find('='); equals != std::string::npos)
      line.options[word.substr(0, equals)] = word.substr(equals + 1);
    else
      line.words.push_back(word);
  }
  return line;
}

// A missing file gives no stamps, so every job that has outputs counts as due. Reading stops at
// the first entry that does not parse.
Stamps ReadStamps(const fs::path& file) {
  Stamps stamps;
  std::ifstream in(file);
  std::string output;
  for (size_t stamp = 0; in >> std::quoted(output) >> stamp;) stamps[output] = stamp;
  return stamps;
}

void WriteStamps(const fs::path& file, const Stamps& stamps) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file);
  for (const auto& [output, stamp] : stamps) out << std::quoted(output) << ' ' << stamp << '\n';
}

void RunInParallel(const std::vector<const BuildJob*>& jobs) {
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers;
  // hardware_concurrency may give 0 when it cannot tell, and without a worker no job would run.
  for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      // The shared counter gives each index to one worker, so a free thread simply takes the next
      // job.
      for (size_t index = next++; index < jobs.size(); index = next++) jobs[index]->build();
    }));
  }
  // Passes on an exception from a job. The other futures then wait in their destructors, so no
  // thread outlives the locals it refers to.
  for (auto& worker : workers) worker.get();
}

}  // namespace

void ScriptLine::Fail(const std::string& problem) const { throw std::runtime_error(place + ": " + problem); }

const std::string& ScriptLine::Word(size_t index) const {
  if (index >= words.size()) Fail("the line ends too early");
  return words[index];
}

std::string ScriptLine::Option(const std::string& key, const std::string& fallback) const {
  const auto found = options.find(key);
  return found == options.end() ? fallback : found->second;
}

float ScriptLine::Number(const std::string& word) const {
  char* end = nullptr;
  const float number = std::strtof(word.c_str(), &end);
  // Testing the range this way round also refuses NaN. An empty word needs its own test, because
  // strtof leaves `end` on the terminator.
  if (word.empty() || *end != '\0' || !(number >= 0 && number <= 1000))
    Fail("\"" + word + "\" is not a number from 0 to 1000");
  return number;
}

std::vector<ScriptLine> ReadScripts(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == extension) files.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the result the same from run to run.
  std::ranges::sort(files);

  std::vector<ScriptLine> lines;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    int number = 0;
    for (std::string text; std::getline(in, text);) {
      ScriptLine line = ParseLine(text, file.string() + ":" + std::to_string(++number));
      // Blank lines, comments and lines with nothing but options have no words and drop out, yet
      // still count in the line number.
      if (!line.words.empty()) lines.push_back(std::move(line));
    }
  }
  return lines;
}

// Empty parts between separators are kept, but not one after the last: "a,,b," gives "a", "" and
// "b". An empty text gives no parts.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

void RunJobs(const std::vector<BuildJob>& jobs, const fs::path& stampFile) {
  Stamps old = ReadStamps(stampFile);
  Stamps current;
  std::vector<const BuildJob*> due;
  for (const BuildJob& job : jobs) {
    const size_t stamp = std::hash<std::string>{}(std::to_string(RecipeVersion) + job.recipe);
    bool isCurrent = true;
    // One stale or missing output makes the whole job due. A job without outputs never is.
    for (const fs::path& output : job.outputs) {
      isCurrent = isCurrent && old[output] == stamp && fs::exists(output);
      current[output] = stamp;
      fs::create_directories(output.parent_path());
    }
    if (!isCurrent) due.push_back(&job);
  }
  for (const auto& [output, stamp] : old)
    if (!current.contains(output)) fs::remove(output);

  // An interrupted build must not leave a half-written file under a valid stamp.
  for (const BuildJob* job : due)
    for (const fs::path& output : job->outputs) old.erase(output);
  WriteStamps(stampFile, old);
  // A job that throws ends the function here. The due outputs then have no stamp on disk, so their
  // jobs run again next time.
  RunInParallel(due);
  WriteStamps(stampFile, current);
}

}  // namespace Lumo::Synth
