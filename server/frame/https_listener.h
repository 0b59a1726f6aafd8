// Accepts HTTPS requests on the loopback address and hands each whole request to one function, on a pool of workers.
// Threads as many as the machine's cores read, write and make the handshakes of every connection without waiting on
// any, so that a peer who connects and says nothing, idles or trickles costs a socket and a few kilobytes, never a
// worker; handshakes take turns, so that one who floods it with them leaves the others served. Each operation of a
// connection has a deadline of its own: its handshake, its wait for a request, its request in whole, its answer's
// travel and its close. What unfinished requests and unsent answers hold is counted as it is held, against one bound.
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
