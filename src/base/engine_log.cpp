/*
 * Prints each entry at once and keeps it in a bounded queue until Take empties it, with one mutex
 * over both.
 */
#include "base/engine_log.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "base/error.h"

namespace Lumo::EngineLog {
namespace {

constexpr size_t kKeptEntries = 1000;
// Indexed by LogLevel, so the order must follow the enumeration.
constexpr const char* kLevelNames[] = {"info", "warning", "error", "exception"};

struct Journal {
  std::mutex mutex;
  std::deque<LogEntry> entries;
};

// Never destroyed: static destructors may still log.
Journal& TheJournal() {
  static Journal* journal = new Journal;
  return *journal;
}

}  // namespace

void Write(LogLevel level, std::string message) {
  Journal& journal = TheJournal();
  // Held while printing too, so standard error and the queue show the same order.
  std::lock_guard lock(journal.mutex);
  std::fprintf(stderr, "[%s] %s\n", kLevelNames[static_cast<int>(level)], message.c_str());
  if (journal.entries.size() == kKeptEntries) journal.entries.pop_front();
  journal.entries.push_back({level, std::move(message)});
}

void Info(std::string message) { Write(LogLevel::Info, std::move(message)); }
void Warning(std::string message) { Write(LogLevel::Warning, std::move(message)); }
void Error(std::string message) { Write(LogLevel::Error, std::move(message)); }

void CurrentException() {
  try {
    // Throws the handled exception again to learn its type. With none being handled, this would
    // call std::terminate.
    throw;
  } catch (const std::exception& error) {
    Write(LogLevel::Exception, TypeName(typeid(error)) + ": " + error.what());
  } catch (...) {
    Write(LogLevel::Exception, "Unknown exception");
  }
}

std::vector<LogEntry> Take() {
  Journal& journal = TheJournal();
  std::lock_guard lock(journal.mutex);
  // Copied and cleared under one lock, so no entry is lost or handed over twice.
  std::vector<LogEntry> taken(journal.entries.begin(), journal.entries.end());
  journal.entries.clear();
  return taken;
}

}  // namespace Lumo::EngineLog
