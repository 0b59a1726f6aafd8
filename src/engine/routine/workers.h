// The pool of worker threads. A job must not touch scene objects; its exceptions are logged.
#pragma once

#include <functional>

#include "base/callback.h"

namespace Lumo::Workers {

// Runs `job` on a worker. `onDone` follows on the main thread at the start of a later frame; the completions of one
// frame come in the order their jobs were started.
void Run(std::function<void()> job, Callback<> onDone = nullptr);

// For the frame loop.
void DeliverFinished();
void Shutdown();

}  // namespace Lumo::Workers
