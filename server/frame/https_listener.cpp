#include "server/frame/https_listener.h"

#include <httplib.h>

namespace Lumo::Server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxRequestSize = 1 << 20;
constexpr size_t kThreads = 32;  // a kept-alive connection holds one
constexpr time_t kKeepAliveSeconds = 60;

HttpRequest Read(const httplib::Request& request) {
  HttpRequest read{request.path,
                   {request.params.begin(), request.params.end()},
                   {request.headers.begin(), request.headers.end()},
                   request.body};
  // The library splits a value that holds "=" in the wrong place, and content-network tokens do.
  const size_t mark = request.target.find('?');
  std::istringstream query(mark == std::string::npos ? "" : request.target.substr(mark + 1));
  for (std::string pair; std::getline(query, pair, '&');) {
    if (std::ranges::count(pair, '=') > 1) read.query[pair.substr(0, pair.find('='))] = pair.substr(pair.find('=') + 1);
  }
  return read;
}

void Write(HttpResponse answer, httplib::Response& response) {
  response.status = answer.status;
  response.headers = {answer.headers.begin(), answer.headers.end()};
  if (!answer.breaksOff) {
    response.body = std::move(answer.body);
    return;
  }
  // Something must arrive: a client sends a request again by itself when a kept-alive connection dies in silence.
  const auto sendHalf = [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;
  };
  response.set_content_provider(answer.body.size() + 1, HeaderValue(answer.headers, "Content-Type"), sendHalf);
}

// Stopping waits for kept-alive connections, and the library offers no way to end them.
void HangUp(int port) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
    const int descriptor = std::stoi(entry.path().filename());
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET &&
        ntohs(address.sin_port) == port) {
      shutdown(descriptor, SHUT_RDWR);
    }
  }
}

}  // namespace

HttpsListener::HttpsListener(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                             int wantedPort, std::function<HttpResponse(const HttpRequest&)> answer)
    : server(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())) {
  server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server->set_tcp_nodelay(true);
  server->set_keep_alive_max_count(SIZE_MAX);
  server->set_keep_alive_timeout(kKeepAliveSeconds);
  server->set_payload_max_length(kMaxRequestSize);
  socket_t listening = INVALID_SOCKET;
  // In place of the default, which would let two servers share one port.
  server->set_socket_options([&listening](socket_t socket) {
    const int yes = 1;
    setsockopt(listening = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  const auto serve = [answer](const httplib::Request& request, httplib::Response& response) {
    Write(answer(Read(request)), response);
  };
  server->Get(".*", serve).Post(".*", serve);
  // A request that the library cannot read is answered 400, and the rest of it is then read as further requests, each
  // answered 400 too: the client would take those answers for its next requests. Such a connection is closed.
  // The library knows the peer only of a request that it could read.
  server->set_error_handler([](const httplib::Request& request, httplib::Response& response) {
    if (request.remote_port < 0) response.set_header("Connection", "close");
  });

  port = wantedPort == 0                               ? server->bind_to_any_port(kLoopback)
         : server->bind_to_port(kLoopback, wantedPort) ? wantedPort
                                                       : -1;
  if (port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));
  listen(listening, SOMAXCONN);  // the library's backlog of 5 makes a burst of downloads wait a second
  thread = std::thread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();
}

HttpsListener::~HttpsListener() {
  server->stop();
  HangUp(port);
  thread.join();
}

}  // namespace Lumo::Server
