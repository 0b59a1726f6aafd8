// The priority of the threads that do the strangers' work apart: their hashes (costly_work.h) and their connections
// (https_listener.h). The lowest, so that it yields to the players' work and to the rest of the server's: done beside
// it at the same priority, a player's hash took twice its time alone, and three times beside a crowd's handshakes.
#pragma once

namespace Lumo::Server {

// For the calling thread: a thread's priority is its own on Linux.
void TakeTheStrangersPriority();

}  // namespace Lumo::Server
