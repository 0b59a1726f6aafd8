// Accepts HTTPS requests on the loopback address and hands each whole request to one function, on a pool of workers.
// A thread for each of the machine's cores reads, writes and makes the handshakes of its share of the connections,
// waiting on none, so that a peer who connects and says nothing, idles or trickles costs a socket and a few
// kilobytes, never a worker; handshakes take turns, so that one who floods it with them leaves the others served. Each
// operation of a connection has a deadline of its own: its handshake, its wait for a request, its request in whole, its
// answer's travel and its close. What unfinished requests and unsent answers hold is counted as it is held, against one
// bound, and the connections are bounded in number, so that what they hold stays within it too: at the bound, the one
// that has waited longest on its peer, idle, in a request or in its handshake, makes room for a newcomer. A stranger's
// connection, told by its address (players_addresses.h), is served on threads of its own at the lowest priority, with
// turns of its own for its handshake, so that a crowd of strangers takes the cores that the players' work leaves.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>

#include "server/frame/held_bytes.h"
#include "server/frame/http_message.h"
#include "server/frame/players_addresses.h"
#include "server/frame/workers.h"

namespace Lumo::Server {

// How much the front takes on at once.
struct FrontLimits {
  // Handshakes that do the server's part at once; 0 for two of every three of the front's threads, so that the other
  // threads read and write the connections that have made theirs.
  size_t handshakes = 0;
  // Connections at once, and fewer where the process may open fewer files: at most as many as the bound on what the
  // front holds has room for (held_bytes.h).
  size_t connections = HeldBytes::kMostConnections;
  // Threads that run the handlers at most.
  size_t workers = Workers::kMostThreads;
};

class HttpsListener {
 public:
  // Port 0 takes any free one. Throws when it cannot listen. Without the players' addresses, which must outlive the
  // listener, no connection is a stranger's.
  HttpsListener(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile, int wantedPort,
                std::function<HttpResponse(const HttpRequest&)> answer, FrontLimits limits = {},
                PlayersAddresses* players = nullptr);
  ~HttpsListener();

  int Port() const { return port; }

 private:
  class Front;

  int port = 0;
  std::unique_ptr<Front> front;
};

}  // namespace Lumo::Server
