/*
 * Appends each request to a log on disk and to a list in memory; emptying the log leaves the list
 * whole.
 */
#include "kits/device/journal.h"

#include <algorithm>
#include <fstream>

#include "engine/storage/folders.h"

namespace Lumo::device {
namespace {

constexpr uintmax_t MaxFileSize = 1 << 20;

std::vector<std::string> lines;

}  // namespace

void Journal::Record(std::string line) {
  std::ranges::replace(line, '\n', ' ');
  const std::filesystem::path file = Folders::Root() / "journal.log";
  std::error_code missing;
  // On failure file_size returns the largest uintmax_t, so a missing file counts as too large and
  // the truncating open creates it.
  const bool startAfresh = std::filesystem::file_size(file, missing) > MaxFileSize;
  std::ofstream(file, startAfresh ? std::ios::trunc : std::ios::app) << line << '\n';
  lines.push_back(std::move(line));
}

const std::vector<std::string>& Journal::ThisRun() { return lines; }

}  // namespace Lumo::device
