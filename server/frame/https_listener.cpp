#include "server/frame/https_listener.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <condition_variable>
#include <deque>
#include <map>

namespace Lumo::Server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxRequestSize = 1 << 20;
// A connection has a worker of its own from the moment it arrives; past this many, new ones wait for a worker.
constexpr size_t kMostWorkers = 512;
// A kept-alive connection that sends nothing for this long is closed by the library.
constexpr time_t kIdleSeconds = 5;
// A handshake, or a request after the last answer, that is not in whole within this is cut, however slowly it trickles.
constexpr auto kRequestTime = std::chrono::seconds(10);
// An answer is given the time to travel at this pace before the next request's time starts.
constexpr double kLeastBytesPerSecond = 256 << 10;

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

// Gives each connection a worker as it arrives, so that a peer who keeps one waiting keeps only its own. The library's
// own pool has a fixed number of workers, which as many idle connections could hold.
class GrowingPool : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> job) override {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    if (idle == 0 && workers.size() < kMostWorkers) {
      workers.emplace_back([this] { Work(); });
    } else {
      wake.notify_one();
    }
  }

  void shutdown() override {
    {
      const std::lock_guard lock(mutex);
      isStopping = true;
    }
    wake.notify_all();
    for (std::thread& worker : workers) worker.join();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex);
    for (;;) {
      ++idle;
      wake.wait(lock, [this] { return !jobs.empty() || isStopping; });
      --idle;
      if (jobs.empty()) return;
      std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  std::vector<std::thread> workers;  // only the thread that enqueues and the one that shuts down touch it
  size_t idle = 0;
  bool isStopping = false;
};

}  // namespace

// Cuts the connections that hold a worker without being answered. It learns of a connection from the TLS library,
// which names it as its handshake starts and as it is freed, and of its answers from the worker that serves it.
class HttpsListener::Watch {
 public:
  explicit Watch(SSL_CTX& context) {
    SSL_CTX_set_app_data(&context, this);
    SSL_CTX_set_info_callback(&context, &Watch::OnTlsEvent);
    thread = std::thread([this] { CutLateOnes(); });
  }

  ~Watch() {
    {
      const std::lock_guard lock(mutex);
      isStopping = true;
    }
    wake.notify_all();
    thread.join();
  }

  // On the worker's thread, around the answer to a request of its connection.
  void Answering() {
    Change([](Connection& connection) { connection.isAnswering = true; });
  }
  void Answered(size_t bytes) {
    const auto travel = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(bytes) / kLeastBytesPerSecond));
    Change([&](Connection& connection) {
      connection.isAnswering = false;
      connection.deadline = Clock::now() + kRequestTime + travel;
    });
  }

  // Ends every connection: the library waits for kept-alive ones as it stops.
  void CutAll() {
    const std::lock_guard lock(mutex);
    isClosing = true;
    for (auto& [tls, connection] : connections) shutdown(connection.socket, SHUT_RDWR);
  }

 private:
  struct Connection {
    int socket = -1;  // a copy of the descriptor, so that its number is not another's before the copy is closed
    Clock::time_point deadline;
    bool isAnswering = false;
  };

  static int FreeIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &Watch::OnFree);
    return index;
  }

  static void OnTlsEvent(const SSL* tls, int where, int) {
    if (!(where & SSL_CB_HANDSHAKE_START) || !SSL_is_server(const_cast<SSL*>(tls))) return;
    auto* watch = static_cast<Watch*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(tls)));
    current = tls;
    SSL_set_ex_data(const_cast<SSL*>(tls), FreeIndex(), watch);
    const std::lock_guard lock(watch->mutex);
    if (watch->connections.contains(tls)) return;  // a handshake again on one connection
    const int socket = dup(SSL_get_fd(tls));
    if (socket < 0) return;
    watch->connections[tls] = {socket, Clock::now() + kRequestTime};
    if (watch->isClosing) shutdown(socket, SHUT_RDWR);
    watch->wake.notify_all();
  }

  static void OnFree(void* parent, void* watch, CRYPTO_EX_DATA*, int, long, void*) {
    if (!watch) return;
    if (current == parent) current = nullptr;
    static_cast<Watch*>(watch)->Forget(static_cast<const SSL*>(parent));
  }

  void Forget(const SSL* tls) {
    const std::lock_guard lock(mutex);
    const auto found = connections.find(tls);
    if (found == connections.end()) return;
    close(found->second.socket);
    connections.erase(found);
  }

  void Change(const std::function<void(Connection&)>& change) {
    const std::lock_guard lock(mutex);
    if (const auto found = connections.find(current); found != connections.end()) change(found->second);
  }

  void CutLateOnes() {
    std::unique_lock lock(mutex);
    while (!isStopping) {
      Clock::time_point next = Clock::now() + kRequestTime;
      for (auto& [tls, connection] : connections) {
        if (connection.isAnswering) continue;
        if (connection.deadline <= Clock::now()) {
          shutdown(connection.socket, SHUT_RDWR);
          connection.deadline = Clock::time_point::max();  // once; it is forgotten when the library frees it
        } else {
          next = std::min(next, connection.deadline);
        }
      }
      wake.wait_until(lock, next);
    }
  }

  // The connection that this worker serves: the library serves a connection on one thread from its handshake on.
  static thread_local const SSL* current;

  std::mutex mutex;
  std::condition_variable wake;
  std::map<const SSL*, Connection> connections;
  bool isClosing = false;
  bool isStopping = false;
  std::thread thread;
};

thread_local const SSL* HttpsListener::Watch::current = nullptr;

HttpsListener::HttpsListener(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                             int wantedPort, std::function<HttpResponse(const HttpRequest&)> answer)
    : server(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())),
      watch(std::make_unique<Watch>(*server->ssl_context())) {
  server->new_task_queue = [] { return new GrowingPool; };
  server->set_tcp_nodelay(true);
  server->set_keep_alive_max_count(SIZE_MAX);
  server->set_keep_alive_timeout(kIdleSeconds);
  server->set_payload_max_length(kMaxRequestSize);
  socket_t listening = INVALID_SOCKET;
  // In place of the default, which would let two servers share one port.
  server->set_socket_options([&listening](socket_t socket) {
    const int yes = 1;
    setsockopt(listening = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  const auto serve = [answer, this](const httplib::Request& request, httplib::Response& response) {
    watch->Answering();
    HttpResponse answered = answer(Read(request));
    const size_t bytes = answered.body.size();
    Write(std::move(answered), response);
    watch->Answered(bytes);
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
  watch->CutAll();
  thread.join();
}

}  // namespace Lumo::Server
