// The HTTPS front on Boost.Beast's parser over Asio's TLS stream: the one file of the server that sees them. Asio runs
// the reads and writes of every connection on as many threads as the machine has cores, each connection on a strand
// of its own, and the handshakes on two threads of their own; what is ours is the policy over it, the deadline of each
// stage, the strict head, whole requests only to the workers, and one bound on what unfinished requests and unsent
// answers hold together.
#include "server/frame/https_listener.h"

#include <malloc.h>
#include <openssl/ssl.h>
#include <sys/resource.h>

#include <atomic>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Lumo::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Parser = http::request_parser<http::string_body>;
using namespace std::chrono_literals;

// A connection's handshake, from its arrival, must be done within this.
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
// The handshakes run on threads of their own, few and of a lower priority, so that a flood of new connections leaves
// the players who have made theirs served. On more threads, though still only a core's work in all, they slowed
// every other thread's TLS: the player's call during 16 peers' flood took 10 ms on 15 threads, 5.6 ms on 4, 2.9 ms
// on 2, and 1.8 ms alone.
constexpr unsigned kHandshakeThreads = 2;
constexpr int kHandshakeNiceness = 10;
// Out of descriptors, the listening socket rests this long before it accepts again.
constexpr auto kAcceptRest = 100ms;
// Workers serve whole requests only, so few are busy at once; more come while every one is taken (a stalled call).
constexpr size_t kMostWorkers = 64;
// After a request or an answer this large is freed, the memory goes back to the system: the allocator otherwise keeps
// it, and 300 peers who never read a large file kept 600 MB after they had gone.
constexpr size_t kTrimAfterBytes = 256 << 10;
// What the bodies of unfinished requests and the unsent answers of every connection hold together. Past it a new
// request is refused at once, so that the server's memory never grows with the number of peers who send or never read.
constexpr size_t kMostHeldBytes = 256 << 20;
constexpr std::string_view kBusy =
    "The server holds as much as it may for the requests and answers on their way. Try again in a moment.";
// What a connection holds to read a request besides its body, as the bound counts it: its buffer, its parser and the
// TLS library's record buffers.
constexpr size_t kReadingBytes = 64 << 10;
// A connection that waits for a request reads into a small buffer; one whose request has begun, a whole TLS record.
constexpr size_t kIdleReadBytes = 1 << 10;
constexpr size_t kReadBytes = 16 << 10;
// The head with the empty line that ends it.
constexpr size_t kMostHeadWithEndBytes = kMostHeadBytes + 4;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

Clock::duration TravelTime(size_t bytes) {
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(bytes) / kLeastBytesPerSecond));
}

std::string_view ViewOf(beast::string_view text) { return {text.data(), text.size()}; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Each connection holds a descriptor, and as many silent peers as the system allows may come at once.
void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// Beast's reading errors, as the status of their refusal. The parser reads HTTP/1 only: a request line that names
// another version of HTTP is answered so.
int StatusOf(const beast::error_code& error, std::string_view bytes = {}) {
  if (error == http::error::bad_version) {
    const std::string_view line = bytes.substr(0, bytes.find("\r\n"));
    const size_t version = line.rfind(" HTTP/");
    return version != std::string_view::npos && line.size() == version + 9 && IsDigit(line[version + 6]) &&
                   line[version + 7] == '.' && IsDigit(line[version + 8])
               ? 505
               : 400;
  }
  if (error == http::error::header_limit) return 431;
  if (error == http::error::body_limit) return 413;
  if (error == http::error::bad_transfer_encoding) return 501;
  return 400;
}

// The parser joins a folded line to the one before, where some peers read another header: the bytes are looked at
// before it sees them. What it has taken ended each line only once it saw the line after.
bool HoldsAFoldedLine(std::string_view bytes) {
  const size_t end = bytes.find("\r\n\r\n");
  const std::string_view head = bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 2);
  return head.find("\r\n ") != std::string_view::npos || head.find("\r\n\t") != std::string_view::npos;
}

// A head as its bytes come: the parser, and how many of the head's bytes it has taken.
struct HeadReading {
  HeadReading() { parser.body_limit(kMostBodyBytes); }

  // Gives the parser what it can take of the bytes, and how many it took; 0 or the status of the head's refusal.
  // The head is whole once the parser says so. However the bytes come apart, the head may have 32 KB.
  std::pair<size_t, int> Take(std::string_view bytes) {
    const std::string_view within = bytes.substr(0, kMostHeadWithEndBytes - taken);
    if (HoldsAFoldedLine(within)) return {0, 400};
    parser.header_limit(static_cast<uint32_t>(kMostHeadWithEndBytes - taken));
    beast::error_code error;
    const size_t used = parser.put(asio::buffer(bytes.data(), bytes.size()), error);
    taken += used;
    if (error && error != http::error::need_more) return {used, StatusOf(error, bytes)};
    return {used, 0};
  }

  // Once the head is whole: the request it asks for, or the status of its refusal.
  std::variant<RequestHead, int> Checked() const {
    const auto& header = parser.get();
    HeadParts parts{.method = ViewOf(header.method_string()),
                    .target = ViewOf(header.target()),
                    .version = static_cast<int>(header.version())};
    for (const auto& field : header) parts.fields.emplace_back(ViewOf(field.name_string()), ViewOf(field.value()));
    return CheckHead(parts);
  }

  Parser parser;
  size_t taken = 0;
};

// Hands freed memory back to the system on a thread of its own, once things have been quiet for a moment, or at the
// longest wait: a trim walks every arena with its lock held, and one after each large answer of a burst kept every
// allocation of the others waiting.
class Trimmer {
 public:
  Trimmer()
      : thread([this] {
          std::unique_lock lock(mutex);
          for (;;) {
            wake.wait(lock, [this] { return firstAsk || isStopping; });
            while (!isStopping && Clock::now() < std::min(lastAsk + kQuiet, *firstAsk + kLongestWait))
              wake.wait_until(lock, std::min(lastAsk + kQuiet, *firstAsk + kLongestWait));
            if (isStopping) return;
            firstAsk.reset();
            lock.unlock();
            malloc_trim(0);
            lock.lock();
          }
        }) {}
  ~Trimmer() {
    {
      const std::lock_guard lock(mutex);
      isStopping = true;
    }
    wake.notify_one();
    thread.join();
  }
  Trimmer(const Trimmer&) = delete;
  Trimmer& operator=(const Trimmer&) = delete;

  void Ask() {
    {
      const std::lock_guard lock(mutex);
      lastAsk = Clock::now();
      if (!firstAsk) firstAsk = lastAsk;
    }
    wake.notify_one();
  }

 private:
  static constexpr Clock::duration kQuiet = 100ms, kLongestWait = 1s;

  std::mutex mutex;
  std::condition_variable wake;
  std::optional<Clock::time_point> firstAsk;  // of those not yet trimmed after
  Clock::time_point lastAsk;
  bool isStopping = false;
  std::thread thread;
};

// The bytes that unfinished requests and unsent answers hold, counted against their bound.
class Holdings {
 public:
  // A share of the bound, given back when it goes, after what it counted was freed; a large one has the freed memory
  // handed back to the system.
  class Share {
   public:
    Share() = default;
    Share(Holdings& holdings, size_t bytes) : holdings(&holdings), bytes(bytes) {}
    Share(Share&& other) noexcept
        : holdings(std::exchange(other.holdings, nullptr)), bytes(std::exchange(other.bytes, 0)) {}
    Share& operator=(Share&& other) noexcept {
      Release();
      holdings = std::exchange(other.holdings, nullptr);
      bytes = std::exchange(other.bytes, 0);
      return *this;
    }
    ~Share() { Release(); }

   private:
    void Release() {
      if (!holdings) return;
      holdings->held -= bytes;
      if (bytes >= kTrimAfterBytes) holdings->trimmer.Ask();
      holdings = nullptr;
    }

    Holdings* holdings = nullptr;
    size_t bytes = 0;
  };

  // A share for a request's body or an answer, unless what is held with it would pass the bound.
  std::optional<Share> TryHold(size_t bytes) {
    if (held.fetch_add(bytes) + bytes > kMostHeldBytes) {
      held -= bytes;
      return std::nullopt;
    }
    return Share(*this, bytes);
  }

 private:
  Trimmer trimmer;
  std::atomic<size_t> held = 0;
};

// A whole request, with its share of the bound, which goes after it.
struct HeldRequest {
  Holdings::Share share;
  HttpRequest request;
  bool keepsAlive = true;
};

// An answer on its way, its share going after it.
struct HeldAnswer {
  Holdings::Share share;
  std::string head, body;
  bool closes = false;
};

// An Asio context that the front ends itself: a connection's handlers stand in both of its contexts, so each drops
// them before either is gone.
class Context : public asio::io_context {
 public:
  using asio::io_context::shutdown;
};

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
    jobs.clear();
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
      job = nullptr;
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  std::vector<std::thread> threads;  // guarded by mutex while the front runs
  size_t idle = 0;
  bool isStopping = false;
};

}  // namespace

class HttpsListener::Front {
 public:
  Front(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile, int wantedPort,
        std::function<HttpResponse(const HttpRequest&)> answer)
      : tls(MakeContext(certificateFile, keyFile)),
        acceptor(io),
        rest(io),
        handshakesWork(handshakes.get_executor()),
        answer(std::move(answer)) {
    Listen(wantedPort);
    Accept();
    const unsigned count = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned index = 0; index < count; ++index) threads.emplace_back([this] { Run(io); });
    for (unsigned index = 0; index < kHandshakeThreads; ++index) {
      threads.emplace_back([this] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kHandshakeNiceness);
        Run(handshakes);
      });
    }
  }

  ~Front() {
    io.stop();
    handshakes.stop();
    for (std::thread& thread : threads) thread.join();
    workers.Stop();
    handshakes.shutdown();
    io.shutdown();
  }

  Front(const Front&) = delete;
  Front& operator=(const Front&) = delete;

  int Port() const { return acceptor.local_endpoint().port(); }

 private:
  class Connection;

  static asio::ssl::context MakeContext(const std::filesystem::path& certificateFile,
                                        const std::filesystem::path& keyFile) {
    asio::ssl::context context(asio::ssl::context::tls_server);
    SSL_CTX* native = context.native_handle();
    SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION);
    SSL_CTX_set_options(native, SSL_OP_NO_RENEGOTIATION);
    // Buffers go back while a connection idles.
    SSL_CTX_set_mode(native, SSL_MODE_RELEASE_BUFFERS);
    if (SSL_CTX_use_certificate_chain_file(native, certificateFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(native, keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(native) != 1)
      throw std::runtime_error("cannot read the server's certificate or key");
    return context;
  }

  // On the loopback address; port 0 takes any free one. Not SO_REUSEPORT, which would let two servers share one port.
  void Listen(int wantedPort) {
    beast::error_code error;
    if (wantedPort < 0 || wantedPort > 65535)
      throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));
    const tcp::endpoint address(asio::ip::address_v4::loopback(), static_cast<uint16_t>(wantedPort));
    if (acceptor.open(address.protocol(), error) || acceptor.set_option(tcp::acceptor::reuse_address(true), error) ||
        acceptor.bind(address, error) || acceptor.listen(asio::socket_base::max_listen_connections, error))
      throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));
  }

  void Accept();

  // A handler that throws ends only its own connection, which holds no operation any more.
  static void Run(Context& context) {
    for (;;) {
      try {
        context.run();
        return;
      } catch (...) {
      }
    }
  }

  // On a worker's thread.
  void Serve(const std::shared_ptr<Connection>& connection, std::shared_ptr<HeldRequest> request);

  asio::ssl::context tls;
  Holdings holdings;
  // Every connection's sockets and timers, and its handlers once its handshake is done.
  Context io;
  tcp::acceptor acceptor;
  asio::steady_timer rest;
  // The handlers of the connections' handshakes, on threads of a lower priority.
  Context handshakes;
  asio::executor_work_guard<asio::io_context::executor_type> handshakesWork;
  std::function<HttpResponse(const HttpRequest&)> answer;
  Workers workers;
  std::vector<std::thread> threads;
};

// One peer's connection, from its arrival to its end, on a strand of its own: every handler of its operations and of
// its deadline runs there, one at a time. It lives while an operation or a worker holds it.
class HttpsListener::Front::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Front& front, tcp::socket arrived)
      : front(front),
        executor(arrived.get_executor()),
        handshaking(asio::make_strand(front.handshakes)),
        socket(std::move(arrived)),
        timer(executor) {}

  // The handshake waits for the peer's first bytes, so that a peer who says nothing holds no TLS state. Until it is
  // done, the connection's handlers run on a strand of the handshakes' threads.
  void Start() {
    Arm(kHandshakeTime);
    socket.async_wait(tcp::socket::wait_read,
                      asio::bind_executor(handshaking, [self = shared_from_this()](const beast::error_code& error) {
                        if (!error && self->stage == Stage::Arriving) self->Handshake();
                      }));
  }

  // From a worker: the answer goes out on the connection's strand.
  void Answer(std::shared_ptr<HeldAnswer> answer) {
    asio::post(executor,
               [self = shared_from_this(), answer = std::move(answer)]() mutable { self->Send(std::move(answer)); });
  }

 private:
  enum class Stage {
    Arriving,  // until its handshake is done
    Idle,      // between requests
    Reading,   // a request has begun
    Serving,   // a worker has the request
    Writing,   // the answer is on its way
    Closing,   // a refusal or a cut was sent; what comes is dropped
  };

  tcp::socket& Socket() { return stream ? stream->next_layer() : socket; }

  void Handshake() {
    stream.emplace(std::move(socket), front.tls);
    stream->async_handshake(
        asio::ssl::stream_base::server,
        asio::bind_executor(handshaking, [self = shared_from_this()](const beast::error_code& error) {
          if (error) return self->Close();
          self->Disarm();
          asio::post(self->executor, [self] { self->WaitForRequest(); });
        }));
  }

  void WaitForRequest() {
    reading.emplace();
    if (buffer.size() > 0) {  // it came beside the last one
      if (Begin()) Take();
      return;
    }
    buffer.shrink_to_fit();
    stage = Stage::Idle;
    Arm(std::chrono::seconds(kIdleSeconds));
    ReadSome(kIdleReadBytes);
  }

  // False when the request is refused: what its connection holds to read it counts against the bound from its
  // first byte.
  bool Begin() {
    stage = Stage::Reading;
    Arm(kRequestTime);
    std::optional<Holdings::Share> share = front.holdings.TryHold(kReadingBytes);
    if (!share) {
      Refuse(503, kBusy);
      return false;
    }
    readingShare = std::move(*share);
    return true;
  }

  void ReadSome(size_t bytes) {
    stream->async_read_some(buffer.prepare(bytes),
                            [self = shared_from_this()](const beast::error_code& error, size_t read) {
                              if (self->isLate) return self->BeginClosing();
                              if (error) return self->Close();
                              self->buffer.commit(read);
                              if (self->stage == Stage::Idle && !self->Begin()) return;
                              self->Take();
                            });
  }

  std::string_view Buffered() const { return {static_cast<const char*>(buffer.data().data()), buffer.data().size()}; }

  // Takes what the buffer holds into the request: reads more, refuses, or hands the whole request to a worker.
  void Take() {
    if (!reading->parser.is_header_done()) {
      const auto [used, refusal] = reading->Take(Buffered());
      buffer.consume(used);
      if (refusal) return Refuse(refusal);
      if (!reading->parser.is_header_done()) return ReadSome(kReadBytes);
      if (!TakeHead()) return;
      if (head->expectsContinue && buffer.size() < head->bodyBytes) return SendContinue();
    }
    while (!reading->parser.is_done() && buffer.size() > 0) {
      beast::error_code error;
      const size_t used = reading->parser.put(buffer.data(), error);
      buffer.consume(used);
      if (error && error != http::error::need_more) return Refuse(StatusOf(error));
      if (used == 0) break;
    }
    if (!reading->parser.is_done()) return ReadSome(kReadBytes);
    Serve();
  }

  // False when the head is refused. Its body's bytes are counted against the bound before any is read.
  bool TakeHead() {
    auto checked = reading->Checked();
    if (const int* status = std::get_if<int>(&checked)) {
      Refuse(*status);
      return false;
    }
    head = std::move(std::get<RequestHead>(checked));
    std::optional<Holdings::Share> share = front.holdings.TryHold(head->bodyBytes);
    if (!share) {
      Refuse(503, kBusy);
      return false;
    }
    bodyShare = std::move(*share);
    return true;
  }

  void SendContinue() {
    asio::async_write(*stream, asio::buffer(kContinue),
                      [self = shared_from_this()](const beast::error_code& error, size_t) {
                        if (self->isLate) return self->BeginClosing();
                        if (error) return self->Close();
                        self->Take();
                      });
  }

  void Serve() {
    stage = Stage::Serving;
    Disarm();
    auto request = std::make_shared<HeldRequest>(HeldRequest{
        .share = std::move(bodyShare), .request = std::move(head->request), .keepsAlive = head->keepsAlive});
    request->request.body = std::move(reading->parser.get().body());
    reading.reset();
    head.reset();
    readingShare = {};
    front.workers.Add([self = shared_from_this(), request = std::move(request)]() mutable {
      self->front.Serve(self, std::move(request));
    });
  }

  void Refuse(int status, std::string_view reason = {}) {
    reading.reset();
    head.reset();
    readingShare = {};
    bodyShare = {};
    buffer.consume(buffer.size());
    auto refusal = std::make_shared<HeldAnswer>();
    refusal->head = WriteRefusal(status, reason);
    refusal->closes = true;
    Send(std::move(refusal));
  }

  void Send(std::shared_ptr<HeldAnswer> answer) {
    sending = std::move(answer);
    stage = Stage::Writing;
    Arm(kRequestTime + TravelTime(sending->head.size() + sending->body.size()));
    // Not a std::array: Asio's walk over an array of two gives the TLS stream an empty buffer before the body, which
    // Beast takes for the end of what there is to write.
    const std::vector buffers{asio::buffer(std::as_const(sending->head)), asio::buffer(std::as_const(sending->body))};
    asio::async_write(*stream, buffers, [self = shared_from_this()](const beast::error_code& error, size_t) {
      const bool closes = self->sending->closes;
      self->sending.reset();
      if (error) return self->Close();
      if (closes) return self->BeginClosing();
      self->WaitForRequest();
    });
  }

  // Tells the peer that the connection ends, and drops what it still sends until it ends it too or the time is up.
  void BeginClosing() {
    stage = Stage::Closing;
    isLate = false;
    reading.reset();
    head.reset();
    readingShare = {};
    bodyShare = {};
    buffer = beast::flat_buffer();
    Arm(kClosingTime);
    stream->async_shutdown([self = shared_from_this()](const beast::error_code&) { self->Close(); });
  }

  // Ends every operation of the connection; it goes once their handlers have run.
  void Close() {
    beast::error_code ignored;
    Socket().close(ignored);
    Disarm();
  }

  void Arm(Clock::duration after) {
    timer.expires_after(after);
    auto late = [self = shared_from_this(), armed = ++arming](const beast::error_code& error) {
      if (!error && armed == self->arming) self->Late();
    };
    if (stage == Stage::Arriving) return timer.async_wait(asio::bind_executor(handshaking, std::move(late)));
    timer.async_wait(std::move(late));
  }

  void Disarm() {
    ++arming;
    timer.cancel();
  }

  // Past the stage's deadline: one that idles or sends a request too slowly is told so, any other is cut.
  void Late() {
    if (stage == Stage::Idle || stage == Stage::Reading) {
      isLate = true;
      beast::error_code ignored;
      Socket().cancel(ignored);
    } else if (stage != Stage::Serving) {
      Close();
    }
  }

  Front& front;
  asio::any_io_executor executor;
  asio::strand<asio::io_context::executor_type> handshaking;
  tcp::socket socket;  // until its handshake begins
  std::optional<beast::ssl_stream<tcp::socket>> stream;
  asio::steady_timer timer;
  // Which arming of the timer is in force. A deadline of the handshake that came as it ended reads it on the other
  // strand.
  std::atomic<uint64_t> arming = 0;
  Stage stage = Stage::Arriving;
  bool isLate = false;  // its reading was cancelled at its deadline
  beast::flat_buffer buffer;
  Holdings::Share readingShare, bodyShare;  // of the request on its way
  std::optional<HeadReading> reading;
  std::optional<RequestHead> head;
  std::shared_ptr<HeldAnswer> sending;
};

void HttpsListener::Front::Accept() {
  acceptor.async_accept(asio::make_strand(io), [this](const beast::error_code& error, tcp::socket socket) {
    if (error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
        error == asio::error::no_memory) {
      rest.expires_after(kAcceptRest);
      rest.async_wait([this](const beast::error_code&) { Accept(); });
      return;
    }
    if (!error) {
      beast::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      std::make_shared<Connection>(*this, std::move(socket))->Start();
    }
    if (error != asio::error::operation_aborted) Accept();
  });
}

void HttpsListener::Front::Serve(const std::shared_ptr<Connection>& connection, std::shared_ptr<HeldRequest> request) {
  auto answered = std::make_shared<HeldAnswer>();
  try {
    HttpResponse response = answer(request->request);
    answered->head = WriteHead(response, request->keepsAlive, kIdleSeconds);
    response.body.resize(SentBodyBytes(response));
    answered->body = std::move(response.body);
    answered->closes = !request->keepsAlive || response.breaksOff;
  } catch (...) {
    answered->head = WriteRefusal(500);
    answered->body.clear();
    answered->closes = true;
  }
  request.reset();  // its memory, and then its share
  // Answers made side by side may pass the bound together: the one that would is refused in its place.
  if (auto share = holdings.TryHold(answered->head.size() + answered->body.size())) {
    answered->share = std::move(*share);
  } else {
    answered->head = WriteRefusal(503, kBusy);
    answered->body = {};
    answered->closes = true;
  }
  connection->Answer(std::move(answered));
}

std::variant<RequestHead, int> ReadHead(std::string_view head) {
  const std::string bytes = std::string(head) + "\r\n\r\n";
  HeadReading reading;
  if (const int refusal = reading.Take(bytes).second) return refusal;
  if (!reading.parser.is_header_done()) return 400;
  return reading.Checked();
}

HttpsListener::HttpsListener(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                             int wantedPort, std::function<HttpResponse(const HttpRequest&)> answer) {
  // A peer that hangs up while its answer is written must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  RaiseOpenFileLimit();
  front = std::make_unique<Front>(certificateFile, keyFile, wantedPort, std::move(answer));
  port = front->Port();
}

HttpsListener::~HttpsListener() = default;

}  // namespace Lumo::Server
