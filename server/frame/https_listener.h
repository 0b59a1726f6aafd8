// Accepts HTTPS requests on the loopback address and hands each whole request to one function, on a pool of workers.
// One thread reads and writes every connection without blocking, so that a peer who connects and says nothing, idles
// or trickles costs a socket and a few kilobytes, never a worker. Each stage of a connection has a deadline of its own:
// its handshake, its idling between requests, its request in whole and its answer's travel.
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
  class Loop;

  int port = 0;
  std::unique_ptr<Loop> loop;
};

}  // namespace Lumo::Server
