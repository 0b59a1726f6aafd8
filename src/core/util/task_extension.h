// Work that nobody waits for.
#pragma once

#include <functional>

#include "core/debug.h"
#include "engine/routine/workers.h"

namespace Lumo {

struct TaskExtension {
  // Runs `task` on a worker. Its failure is logged as an error, so it does not bring up the error dialog.
  static void FireAndForget(std::function<void()> task) {
    Workers::Run([task] {
      try {
        task();
      } catch (const std::exception& error) {
        Debug::LogError(error.what());
      }
    });
  }
};

}  // namespace Lumo
