// The game's log. Only errors and exceptions get through; an exception also brings up the error dialog.
// Whatever must be visible in a release is therefore logged as an error.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/engine_log.h"
#include "base/format.h"

namespace Lumo {

struct Debug {
  static void Log(std::string_view) {}
  static void LogWarning(std::string_view) {}
  template <class... Args>
  static void LogFormat(std::string_view, const Args&...) {}
  template <class... Args>
  static void LogWarningFormat(std::string_view, const Args&...) {}
  static void Assert(bool) {}
  static void Break() {}

  static void LogError(std::string message) { EngineLog::Error(std::move(message)); }
  template <class... Args>
  static void LogErrorFormat(std::string_view format, const Args&... args) {
    LogError(Format(format, args...));
  }
  static void LogException(const std::exception& exception) { EngineLog::Write(LogLevel::Exception, exception.what()); }
  static void LogException(std::exception_ptr exception) {
    RunLogged([&] { std::rethrow_exception(exception); });
  }

#ifdef NDEBUG
  static constexpr bool isDebugBuild = false;
#else
  static constexpr bool isDebugBuild = true;
#endif
};

}  // namespace Lumo
