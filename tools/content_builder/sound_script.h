// The line-based text files that describe sounds and movies, and the stamps that let an unchanged
// description skip its build.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Lumo::Synth {

// One line without its comment: plain words in order, and `key=value` options.
struct ScriptLine {
  std::string place;  // "file:line", for messages
  std::string text;
  std::vector<std::string> words;
  std::map<std::string, std::string> options;

  [[noreturn]] void Fail(const std::string& problem) const;
  const std::string& Word(size_t index) const;
  std::string Option(const std::string& key, const std::string& fallback) const;
  float Number(const std::string& word) const;
};

// The lines of every file with that extension in the folder, in file-name order.
std::vector<ScriptLine> ReadScripts(const std::filesystem::path& folder, const std::string& extension);

std::vector<std::string> SplitAt(const std::string& text, char separator);

// Some output files and the description they are made from.
struct BuildJob {
  std::string recipe;
  std::vector<std::filesystem::path> outputs;
  std::function<void()> build;
};

// Runs, in parallel, the jobs whose recipe changed or whose outputs are missing, and deletes the
// outputs that `stampFile` remembers and no job makes any more.
void RunJobs(const std::vector<BuildJob>& jobs, const std::filesystem::path& stampFile);

}  // namespace Lumo::Synth
