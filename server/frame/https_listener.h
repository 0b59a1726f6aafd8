// Accepts HTTPS requests on the loopback address and hands each to one function. Each connection is served on a thread
// of its own, and one that keeps its thread without a request for long is closed.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "base/http_headers.h"

namespace httplib {
class SSLServer;
}

namespace Lumo::Server {

struct HttpRequest {
  std::string path;
  std::map<std::string, std::string> query;
  HttpHeaders headers;
  std::string body;
};

struct HttpResponse {
  int status = 200;
  HttpHeaders headers;
  std::string body;
  bool breaksOff = false;  // the connection is cut halfway through the body
};

class HttpsListener {
 public:
  // Port 0 takes any free one. Throws when it cannot listen.
  HttpsListener(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile, int wantedPort,
                std::function<HttpResponse(const HttpRequest&)> answer);
  ~HttpsListener();

  int Port() const { return port; }

 private:
  class Watch;

  std::unique_ptr<httplib::SSLServer> server;
  std::unique_ptr<Watch> watch;
  int port = 0;
  std::thread thread;
};

}  // namespace Lumo::Server
