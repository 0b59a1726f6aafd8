// The process-wide log. Any thread may write; lines go to standard error and are queued for the frame loop, which
// hands them to the game on the main thread (Host::Logged in engine/scene/host.h).
#pragma once

#include <string>
#include <vector>

namespace Lumo {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
};

namespace EngineLog {

void Write(LogLevel level, std::string message);
void Info(std::string message);
void Warning(std::string message);
void Error(std::string message);
// Logs the exception being handled. Call it inside a catch block.
void CurrentException();

// Hands over the entries written since the last call. Only the newest thousand are kept.
std::vector<LogEntry> Take();

}  // namespace EngineLog

// Runs `action`; an exception is logged instead of passed on. Tells whether it ran through.
template <class F>
bool RunLogged(F&& action) {
  try {
    action();
    return true;
  } catch (...) {
    EngineLog::CurrentException();
    return false;
  }
}

}  // namespace Lumo
