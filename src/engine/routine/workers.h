// The pool of worker threads. A job must not touch scene objects; its exceptions are logged.
#pragma once

#include <functional>

#include "base/callback.h"

namespace Lumo::Workers {

// Runs `job` on a worker. `onDone` follows on the main thread at the start of a later frame; the completions of one
// frame come in the order their jobs were started.
void Run(std::function<void()> job, Callback<> onDone = nullptr);
// Runs `job(0)` to `job(count - 1)` on this thread and on the workers that are free, and returns when all are done.
// The first exception that a job throws is thrown here, once the others have ended.
void ForEach(size_t count, const std::function<void(size_t)>& job);

// For the frame loop.
void DeliverFinished();
void Shutdown();

}  // namespace Lumo::Workers
