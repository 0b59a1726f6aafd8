// Accepts HTTPS requests on the loopback address and hands each whole request to one function, on a pool of workers.
// Threads as many as the machine's cores read and write every connection without waiting on any, so that a peer who
// connects and says nothing, idles or trickles costs a socket and a few kilobytes, never a worker; the handshakes run
// on threads of their own, so that one who floods it with them leaves the others served. Each stage of a connection has
// a deadline of its own: its handshake, its idling between requests, its request in whole and its answer's travel. What
// unfinished requests and unsent answers hold together has one bound, past which a new request is refused.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "server/frame/http_message.h"

namespace Lumo::Server {

class HttpsListener {
 public:
  // Port 0 takes any free one. Throws when it cannot listen.
  HttpsListener(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile, int wantedPort,
                std::function<HttpResponse(const HttpRequest&)> answer);
  ~HttpsListener();

  int Port() const { return port; }

 private:
  class Front;

  int port = 0;
  std::unique_ptr<Front> front;
};

}  // namespace Lumo::Server
