#include "engine/storage/file_notices.h"

#include <algorithm>

#include "base/engine_log.h"

namespace Lumo::FileNotices {
namespace {

struct Notices {
  std::vector<std::filesystem::path> added;
  std::vector<std::filesystem::path> waiting;
};

Notices& TheNotices() {
  static Notices notices;
  return notices;
}

}  // namespace

void Add(const std::filesystem::path& file) {
  Notices& notices = TheNotices();
  if (std::ranges::find(notices.added, file) != notices.added.end()) return;
  EngineLog::Warning("Something that is not a file stands where " + file.string() + " should be");
  notices.added.push_back(file);
  notices.waiting.push_back(file);
}

std::vector<std::filesystem::path> Take() { return std::exchange(TheNotices().waiting, {}); }

}  // namespace Lumo::FileNotices
