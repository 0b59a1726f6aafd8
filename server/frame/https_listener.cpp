#include "server/frame/https_listener.h"

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Lumo::Server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A handshake that is not done within this is cut.
constexpr auto kHandshakeTime = 3s;
// A kept-alive connection that sends nothing for this long after an answer is closed. Each answer announces it.
constexpr int kIdleSeconds = 5;
// A request whose first byte has come must be in whole within this, head and body, however slowly it trickles.
constexpr auto kRequestTime = 10s;
// An answer is given this long, and the time to travel at the pace below, to reach its peer.
constexpr double kLeastBytesPerSecond = 256 << 10;
// After a refusal or a cut, what the peer still sends is read and dropped for this long, so that the refusal is not
// lost to the reset that closing over unread bytes would send.
constexpr auto kClosingTime = 1s;
// How often the deadlines are looked at.
constexpr auto kTick = 100ms;
// Workers serve whole requests only, so few are busy at once; more come while every one is taken (a stalled call).
constexpr size_t kMostWorkers = 64;
// After a request this large, the memory that its reading and decoding freed goes back to the system: each worker's
// allocations otherwise stay in an arena of its own, and a burst of large requests kept a hundred megabytes.
constexpr size_t kTrimAfterBytes = 256 << 10;
constexpr size_t kReadBytes = 16 << 10;  // a whole TLS record
constexpr size_t kMostWriteBytes = 1 << 20;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// Each connection holds a descriptor, and as many silent peers as the system allows may come at once.
void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// The listening socket on the loopback address, and the port it took.
std::pair<int, int> ListenOn(int wantedPort) {
  const int listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int yes = 1;
  // Not SO_REUSEPORT, which would let two servers share one port.
  setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(wantedPort))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (listening < 0 || wantedPort < 0 || wantedPort > 65535 ||
      bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listening, SOMAXCONN) != 0 || getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    if (listening >= 0) close(listening);
    throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));
  }
  return {listening, ntohs(address.sin_port)};
}

SSL_CTX* MakeContext(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  if (!context) throw std::runtime_error("cannot make a TLS context");
  SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
  SSL_CTX_set_options(context, SSL_OP_NO_RENEGOTIATION);
  // Buffers go back while a connection idles; a write may end partway and go on from a buffer that has moved.
  SSL_CTX_set_mode(context,
                   SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  if (SSL_CTX_use_certificate_chain_file(context, certificateFile.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(context, keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(context) != 1) {
    SSL_CTX_free(context);
    throw std::runtime_error("cannot read the server's certificate or key");
  }
  return context;
}

Clock::duration TravelTime(size_t bytes) {
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(bytes) / kLeastBytesPerSecond));
}

// Runs jobs on threads that it starts as they are needed, up to kMostWorkers, and keeps.
class Workers {
 public:
  ~Workers() { Stop(); }

  void Add(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    if (jobs.size() > idle && threads.size() < kMostWorkers) {
      threads.emplace_back([this] { Work(); });
    } else {
      wake.notify_one();
    }
  }

  // Waits for the jobs that have started; those that have not are dropped.
  void Stop() {
    {
      const std::lock_guard lock(mutex);
      isStopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
    threads.clear();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex);
    for (;;) {
      ++idle;
      wake.wait(lock, [this] { return !jobs.empty() || isStopping; });
      --idle;
      if (isStopping) return;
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
  std::vector<std::thread> threads;  // only the loop's thread and the one that stops touch it
  size_t idle = 0;
  bool isStopping = false;
};

}  // namespace

class HttpsListener::Loop {
 public:
  Loop(SSL_CTX* context, int listening, std::function<HttpResponse(const HttpRequest&)> answer)
      : context(context),
        listening(listening),
        epoll(epoll_create1(EPOLL_CLOEXEC)),
        wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
        answer(std::move(answer)) {
    if (epoll < 0 || wake < 0) throw std::runtime_error("cannot wait for connections");
    Watch(listening, kListening, EPOLLIN, EPOLL_CTL_ADD);
    Watch(wake, kWake, EPOLLIN, EPOLL_CTL_ADD);
    thread = std::thread([this] { Run(); });
  }

  ~Loop() {
    isStopping = true;
    Wake();
    thread.join();
    workers.Stop();
    while (!connections.empty()) Remove(connections.begin()->first);
    close(wake);
    close(epoll);
    close(listening);
    SSL_CTX_free(context);
  }

  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

 private:
  enum class Stage {
    Handshake,
    Idle,     // between requests
    Reading,  // a request has begun
    Serving,  // a worker has the request
    Writing,  // the answer is on its way
    Closing,  // a refusal or a cut was sent; what comes is dropped
  };

  struct Connection {
    uint64_t id = 0;
    int socket = -1;
    SSL* tls = nullptr;
    Stage stage = Stage::Handshake;
    Clock::time_point deadline;
    std::string input;   // read and not yet taken as a request
    size_t scanned = 0;  // of the input, searched for the head's end
    std::optional<RequestHead> head;
    size_t headBytes = 0;
    std::string output;
    size_t written = 0;
    bool closesAfterAnswer = false;
    bool wantsWrite = false;  // the TLS library waits to write before it can go on
    bool isOver = false;
    uint32_t watched = 0;  // the events it is watched for
  };

  // An answer made on a worker's thread, for the loop to send.
  struct Answered {
    uint64_t id = 0;
    std::string bytes;
    bool closes = false;
  };

  static constexpr uint64_t kListening = 0, kWake = 1;

  void Watch(int socket, uint64_t id, uint32_t events, int operation) const {
    epoll_event event{.events = events, .data = {.u64 = id}};
    epoll_ctl(epoll, operation, socket, &event);
  }

  void Wake() const {
    const uint64_t one = 1;
    (void)!write(wake, &one, sizeof one);
  }

  void Run() {
    std::vector<epoll_event> events(256);
    Clock::time_point nextTick = Clock::now() + kTick;
    while (!isStopping) {
      const int count = epoll_wait(epoll, events.data(), static_cast<int>(events.size()),
                                   std::chrono::duration_cast<std::chrono::milliseconds>(kTick).count());
      for (int index = 0; index < count; ++index) {
        const uint64_t id = events[index].data.u64;
        if (id == kListening) {
          Accept();
        } else if (id == kWake) {
          TakeAnswers();
        } else if (const auto found = connections.find(id); found != connections.end()) {
          Connection& connection = *found->second;
          if (events[index].events & (EPOLLERR | EPOLLHUP)) {
            connection.isOver = true;
          } else {
            Advance(connection);
          }
          if (connection.isOver) Remove(id);
        }
      }
      if (Clock::now() >= nextTick) {
        CutLateOnes();
        if (isAcceptPaused) {
          isAcceptPaused = false;
          Watch(listening, kListening, EPOLLIN, EPOLL_CTL_MOD);
        }
        nextTick = Clock::now() + kTick;
      }
    }
  }

  void Accept() {
    for (;;) {
      const int socket = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // Out of descriptors: the listening socket would wake the loop at once again, so it rests for a tick.
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
          isAcceptPaused = true;
          Watch(listening, kListening, 0, EPOLL_CTL_MOD);
        }
        return;
      }
      const int yes = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
      SSL* tls = SSL_new(context);
      if (!tls || SSL_set_fd(tls, socket) != 1) {
        SSL_free(tls);
        close(socket);
        continue;
      }
      SSL_set_accept_state(tls);
      auto connection = std::make_unique<Connection>();
      connection->id = nextId++;
      connection->socket = socket;
      connection->tls = tls;
      connection->deadline = Clock::now() + kHandshakeTime;
      connection->watched = EPOLLIN;
      Watch(socket, connection->id, EPOLLIN, EPOLL_CTL_ADD);
      connections.emplace(connection->id, std::move(connection));
    }
  }

  void Remove(uint64_t id) {
    const auto found = connections.find(id);
    if (found == connections.end()) return;
    SSL_free(found->second->tls);
    close(found->second->socket);  // which also ends its watch
    connections.erase(found);
  }

  // Takes the connection as far as it can go without waiting.
  void Advance(Connection& connection) {
    if (connection.stage == Stage::Closing) {
      Drain(connection);
      return;
    }
    if (connection.stage == Stage::Handshake && !Handshake(connection)) return;
    if (!connection.output.empty()) Flush(connection);
    if (connection.isOver) return;
    if (connection.stage == Stage::Idle || connection.stage == Stage::Reading) ReadSome(connection);
    if (!connection.isOver) UpdateWatch(connection);
  }

  // True once the handshake is done.
  bool Handshake(Connection& connection) {
    ERR_clear_error();
    const int result = SSL_accept(connection.tls);
    if (result == 1) {
      connection.stage = Stage::Idle;
      connection.deadline = Clock::now() + std::chrono::seconds(kIdleSeconds);
      return true;
    }
    if (!Waits(connection, result)) connection.isOver = true;
    if (!connection.isOver) UpdateWatch(connection);
    return false;
  }

  // Whether the TLS library's failure is only a wait, and for what.
  static bool Waits(Connection& connection, int result) {
    switch (SSL_get_error(connection.tls, result)) {
      case SSL_ERROR_WANT_READ:
        connection.wantsWrite = false;
        return true;
      case SSL_ERROR_WANT_WRITE:
        connection.wantsWrite = true;
        return true;
      default:
        return false;
    }
  }

  void ReadSome(Connection& connection) {
    while (!connection.isOver && (connection.stage == Stage::Idle || connection.stage == Stage::Reading)) {
      ERR_clear_error();
      const int result = SSL_read(connection.tls, scratch.data(), static_cast<int>(scratch.size()));
      if (result <= 0) {
        if (!Waits(connection, result)) connection.isOver = true;
        return;
      }
      if (connection.stage == Stage::Idle) {
        connection.stage = Stage::Reading;
        connection.deadline = Clock::now() + kRequestTime;
      }
      connection.input.append(scratch.data(), static_cast<size_t>(result));
      TakeRequest(connection);
    }
  }

  // Hands the request to a worker once it is in whole, or refuses a head that cannot be read.
  void TakeRequest(Connection& connection) {
    if (!connection.head) {
      const size_t end = connection.input.find("\r\n\r\n", connection.scanned < 3 ? 0 : connection.scanned - 3);
      if (end == std::string::npos) {
        connection.scanned = connection.input.size();
        if (connection.input.size() > kMostHeadBytes) Refuse(connection, 431);
        return;
      }
      auto read = ReadHead(std::string_view(connection.input).substr(0, end));
      if (const int* status = std::get_if<int>(&read)) {
        Refuse(connection, *status);
        return;
      }
      connection.head = std::move(std::get<RequestHead>(read));
      connection.headBytes = end + 4;
      connection.input.reserve(connection.headBytes + connection.head->bodyBytes);
      if (connection.head->expectsContinue &&
          connection.input.size() < connection.headBytes + connection.head->bodyBytes)
        connection.output += kContinue;
    }
    const size_t whole = connection.headBytes + connection.head->bodyBytes;
    if (connection.input.size() < whole) return;

    HttpRequest request = std::move(connection.head->request);
    const bool keepsAlive = connection.head->keepsAlive;
    if (connection.input.size() == whole) {
      request.body = std::move(connection.input);
      request.body.erase(0, connection.headBytes);
      connection.input = {};
    } else {
      request.body = connection.input.substr(connection.headBytes, connection.head->bodyBytes);
      connection.input.erase(0, whole);
      connection.input.shrink_to_fit();
    }
    connection.head.reset();
    connection.scanned = 0;
    connection.stage = Stage::Serving;
    workers.Add([this, id = connection.id, request = std::move(request), keepsAlive]() mutable {
      Serve(id, std::move(request), keepsAlive);
    });
  }

  void Refuse(Connection& connection, int status) {
    connection.input = {};
    connection.head.reset();
    connection.output += WriteRefusal(status);
    connection.closesAfterAnswer = true;
    connection.stage = Stage::Writing;
    connection.deadline = Clock::now() + kRequestTime;
  }

  // On a worker's thread.
  void Serve(uint64_t id, HttpRequest request, bool keepsAlive) {
    Answered answered{.id = id};
    try {
      const HttpResponse response = answer(request);
      answered.bytes = WriteAnswer(response, keepsAlive, kIdleSeconds);
      answered.closes = !keepsAlive || response.breaksOff;
    } catch (const std::exception&) {
      answered.bytes = WriteRefusal(500);
      answered.closes = true;
    }
    {
      const std::lock_guard lock(answersMutex);
      answers.push_back(std::move(answered));
    }
    Wake();
    const bool wasLarge = request.body.size() >= kTrimAfterBytes;
    request = {};
    if (wasLarge) malloc_trim(0);
  }

  void TakeAnswers() {
    uint64_t count = 0;
    (void)!read(wake, &count, sizeof count);
    std::vector<Answered> taken;
    {
      const std::lock_guard lock(answersMutex);
      taken.swap(answers);
    }
    for (Answered& answered : taken) {
      const auto found = connections.find(answered.id);
      if (found == connections.end()) continue;  // cut while it was served
      Connection& connection = *found->second;
      connection.deadline = Clock::now() + kRequestTime + TravelTime(answered.bytes.size());
      connection.output += answered.bytes;
      connection.closesAfterAnswer = answered.closes;
      connection.stage = Stage::Writing;
      Advance(connection);
      if (connection.isOver) Remove(answered.id);
    }
  }

  void Flush(Connection& connection) {
    while (connection.written < connection.output.size()) {
      const size_t left = std::min(connection.output.size() - connection.written, kMostWriteBytes);
      ERR_clear_error();
      const int result =
          SSL_write(connection.tls, connection.output.data() + connection.written, static_cast<int>(left));
      if (result <= 0) {
        if (!Waits(connection, result)) connection.isOver = true;
        return;
      }
      connection.written += static_cast<size_t>(result);
    }
    connection.output = {};
    connection.written = 0;
    connection.wantsWrite = false;
    if (connection.stage == Stage::Writing) AfterAnswer(connection);
  }

  // The answer has gone: the connection waits for the next request, or ends.
  void AfterAnswer(Connection& connection) {
    if (connection.closesAfterAnswer) {
      BeginClosing(connection);
      return;
    }
    connection.stage = Stage::Idle;
    connection.deadline = Clock::now() + std::chrono::seconds(kIdleSeconds);
    if (!connection.input.empty()) {  // the next request came beside the last one
      connection.stage = Stage::Reading;
      connection.deadline = Clock::now() + kRequestTime;
      TakeRequest(connection);
    }
  }

  void BeginClosing(Connection& connection) {
    ERR_clear_error();
    SSL_shutdown(connection.tls);
    shutdown(connection.socket, SHUT_WR);
    connection.stage = Stage::Closing;
    connection.deadline = Clock::now() + kClosingTime;
    connection.wantsWrite = false;
    connection.input = {};
    connection.output = {};
    UpdateWatch(connection);
  }

  void Drain(Connection& connection) {
    for (;;) {
      const ssize_t received = recv(connection.socket, scratch.data(), scratch.size(), 0);
      if (received > 0) continue;
      if (received < 0 && errno == EINTR) continue;
      if (received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) connection.isOver = true;
      return;
    }
  }

  void UpdateWatch(Connection& connection) {
    uint32_t events = 0;
    switch (connection.stage) {
      case Stage::Serving:
        break;
      case Stage::Writing:
        events = connection.wantsWrite || !connection.output.empty() ? EPOLLOUT : EPOLLIN;
        break;
      case Stage::Closing:
        events = EPOLLIN;
        break;
      default:
        events = connection.wantsWrite ? EPOLLOUT : EPOLLIN;
        if (!connection.output.empty()) events |= EPOLLOUT;
    }
    if (events == connection.watched) return;
    connection.watched = events;
    Watch(connection.socket, connection.id, events, EPOLL_CTL_MOD);
  }

  // Ends each connection that is past its deadline: one that idles is told so, one that is late is cut.
  void CutLateOnes() {
    const Clock::time_point now = Clock::now();
    std::vector<uint64_t> over;
    for (auto& [id, connection] : connections) {
      if (connection->stage == Stage::Serving || connection->deadline > now) continue;
      if (connection->stage == Stage::Idle || connection->stage == Stage::Reading) {
        BeginClosing(*connection);
      } else {
        over.push_back(id);
      }
    }
    for (const uint64_t id : over) Remove(id);
  }

  SSL_CTX* context;
  int listening;
  int epoll;
  int wake;
  std::function<HttpResponse(const HttpRequest&)> answer;
  std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections;  // the loop's thread alone touches these
  uint64_t nextId = 2;
  std::array<char, kReadBytes> scratch{};
  bool isAcceptPaused = false;
  std::mutex answersMutex;
  std::vector<Answered> answers;  // guarded by answersMutex
  std::atomic<bool> isStopping = false;
  Workers workers;
  std::thread thread;
};

HttpsListener::HttpsListener(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                             int wantedPort, std::function<HttpResponse(const HttpRequest&)> answer) {
  // A peer that hangs up while its answer is written must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  RaiseOpenFileLimit();
  SSL_CTX* context = MakeContext(certificateFile, keyFile);
  int listening = -1;
  try {
    std::tie(listening, port) = ListenOn(wantedPort);
  } catch (...) {
    SSL_CTX_free(context);
    throw;
  }
  loop = std::make_unique<Loop>(context, listening, std::move(answer));
}

HttpsListener::~HttpsListener() = default;

}  // namespace Lumo::Server
