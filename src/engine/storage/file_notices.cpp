/*
 * Collects files with a problem from any thread until they are taken, one list for each kind of
 * problem. The Add functions go through AddOnce, which also logs a warning, and the Take functions
 * empty one list. One mutex guards all the lists.
 */
#include "engine/storage/file_notices.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "base/engine_log.h"

namespace Lumo::FileNotices {
namespace {

struct Waiting {
  std::vector<std::filesystem::path> blocked;
  std::vector<std::filesystem::path> unwritable;
  std::vector<std::filesystem::path> unreadable;
};

// `added` is never emptied, unlike `waiting`, so a file that has been taken is not listed again.
struct Notices {
  std::mutex lock;
  std::vector<std::filesystem::path> added;
  Waiting waiting;
};

Notices& TheNotices() {
  static auto& notices = *new Notices();  // a worker may still add one as the program ends
  return notices;
}

void AddOnce(const std::filesystem::path& file, std::vector<std::filesystem::path> Waiting::* list,
             const std::string& warning) {
  Notices& notices = TheNotices();
  {
    const std::scoped_lock hold(notices.lock);
    // One list serves all three kinds: a file added as blocked is ignored if it is later added as
    // unwritable. Paths are compared as written, so two spellings of one file count as two.
    if (std::ranges::find(notices.added, file) != notices.added.end()) return;
    notices.added.push_back(file);
    (notices.waiting.*list).push_back(file);
  }
  // Logged after the lock is released, so that other threads need not wait for the log.
  EngineLog::Warning(warning);
}

std::vector<std::filesystem::path> Take(std::vector<std::filesystem::path> Waiting::* list);

}  // namespace

void Add(const std::filesystem::path& file) {
  AddOnce(file, &Waiting::blocked, "Something that is not a file stands where " + file.string() + " should be");
}

void AddUnwritable(const std::filesystem::path& file) {
  AddOnce(file, &Waiting::unwritable, file.string() + " may not be written: what the game keeps there is not saved");
}

void AddUnreadable(const std::filesystem::path& file) {
  AddOnce(file, &Waiting::unreadable, file.string() + " may not be read: the game neither uses nor writes it");
}

std::vector<std::filesystem::path> TakeBlocked() { return Take(&Waiting::blocked); }

std::vector<std::filesystem::path> TakeUnwritable() { return Take(&Waiting::unwritable); }

std::vector<std::filesystem::path> TakeUnreadable() { return Take(&Waiting::unreadable); }

namespace {

std::vector<std::filesystem::path> Take(std::vector<std::filesystem::path> Waiting::* list) {
  Notices& notices = TheNotices();
  const std::scoped_lock hold(notices.lock);
  return std::exchange(notices.waiting.*list, {});
}

}  // namespace
}  // namespace Lumo::FileNotices
