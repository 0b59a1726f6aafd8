/*
 * Gives the calling thread Linux's weakest nice value.
 */
#include "server/frame/strangers_priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace Lumo::Server {

void TakeTheStrangersPriority() {
  constexpr int kLowest = 19;
  // The process's id here would change only its main thread.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowest);
}

}  // namespace Lumo::Server
