// The HTTPS front: Boost.Beast's HTTP/1 parser over Asio's TLS stream, the one file of the server that sees them, and
// each peer's connection from its arrival to its end. Asio runs every connection on as many threads as the machine has
// cores, each connection on a strand of its own. What is ours is the policy over it: a deadline on each operation, the
// strict head, whole requests only to the workers, what is held counted against its bound as it comes, the bound on
// connections, and the lingering close after a refusal.
#include "server/frame/https_listener.h"

#include <openssl/ssl.h>
#include <sys/resource.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <chrono>
#include <csignal>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/frame/handshake_turns.h"
#include "server/frame/held_bytes.h"
#include "server/frame/memory_trim.h"
#include "server/frame/workers.h"

namespace Lumo::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A connection's handshake, from its arrival, must be done within this.
constexpr auto kHandshakeTime = 3s;
// A kept-alive connection that sends nothing for this long after an answer is closed. Each answer announces it.
constexpr int kIdleSeconds = 5;
// A request whose first byte has come must be in whole within this, head and body, however slowly it trickles.
constexpr auto kRequestTime = 10s;
// An answer is given this long, and the time to travel at the pace below, to reach its peer.
constexpr double kLeastBytesPerSecond = 256 << 10;
// After a refusal, what the peer still sends is read and dropped for this long, so that the refusal is not lost to
// the reset that closing over unread bytes would send.
constexpr auto kClosingTime = 1s;
// Out of descriptors, the listening socket rests this long before it accepts again.
constexpr auto kAcceptRest = 100ms;
constexpr std::string_view kBusy =
    "The server holds as much as it may for the requests and answers on their way. Try again in a moment.";
// A connection that waits for a request reads into a small buffer; one whose request has begun, a few kilobytes at a
// time, so that a small call stays within its connection's room, and a whole TLS record at a time once its body is
// larger than the room; one that has just come, its peer's hello.
constexpr size_t kIdleReadBytes = 1 << 10;
constexpr size_t kSmallReadBytes = 4 << 10;
constexpr size_t kReadBytes = 16 << 10;
constexpr size_t kHelloBytes = 2 << 10;
// Descriptors that the process keeps beside its connections: its store, its content files, its log.
constexpr size_t kOtherDescriptors = 100;
// What is read and dropped at a time in the lingering close.
constexpr size_t kDroppedBytes = 4 << 10;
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

// As many connections as asked, and fewer where the process may not open as many files: a peer past the bound is then
// closed at once rather than left in the backlog while the listener waits for a descriptor.
size_t MostConnections(size_t asked) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return asked;
  return std::min(asked,
                  static_cast<size_t>(std::max<rlim_t>(limit.rlim_cur, 2 * kOtherDescriptors)) - kOtherDescriptors);
}

// A handshake's turn, which it holds while the server does its part: until its first flight is written, with the
// signature in it, or until the handshake ends before. What comes after waits on the peer, whom a stranger may make as
// slow as its deadline lets it: a turn held over that wait left the players' hellos waiting behind peers who do
// nothing.
struct HeldTurn {
  HandshakeTurns* turns = nullptr;

  void Release() {
    if (turns) std::exchange(turns, nullptr)->Done();
  }
};

// Where a connection's TLS state points to its turn: Asio keeps the state's own pointer for itself.
int TurnIndex() {
  static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

// Told of each step of a handshake, on the connection's strand, within the handshake's own operation.
void ReleaseTheTurnOnceTheServersPartIsWritten(const SSL* ssl, int where, int) {
  if ((where & SSL_CB_LOOP) == 0) return;
  // A full handshake of TLS 1.2 ends the server's first flight with its hello done; every other, with its finished.
  const OSSL_HANDSHAKE_STATE state = SSL_get_state(ssl);
  if (state != TLS_ST_SW_SRVR_DONE && state != TLS_ST_SW_FINISHED) return;
  if (auto* turn = static_cast<HeldTurn*>(SSL_get_ex_data(ssl, TurnIndex()))) turn->Release();
}

// A request's body that holds what has come of it, as the connection reserves it: Beast's string body reserves the
// whole announced length at once, which a stranger could announce and never send.
struct GrowingBody {
  using value_type = std::string;

  class reader {
   public:
    template <bool isRequest, class Fields>
    reader(http::header<isRequest, Fields>&, value_type& body) : body(body) {}

    void init(const boost::optional<uint64_t>&, beast::error_code& error) { error = {}; }

    template <class Buffers>
    size_t put(const Buffers& buffers, beast::error_code& error) {
      error = {};
      size_t taken = 0;
      for (auto each = asio::buffer_sequence_begin(buffers); each != asio::buffer_sequence_end(buffers); ++each) {
        const asio::const_buffer piece(*each);
        body.append(static_cast<const char*>(piece.data()), piece.size());
        taken += piece.size();
      }
      return taken;
    }

    void finish(beast::error_code& error) { error = {}; }

   private:
    value_type& body;
  };
};

using Parser = http::request_parser<GrowingBody>;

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

// A whole request, with its share of the bound, which goes after it.
struct HeldRequest {
  HeldBytes::Share share;
  HttpRequest request;
  bool keepsAlive = true;
};

// An answer on its way, its share going after it.
struct HeldAnswer {
  HeldBytes::Share share;
  std::string head, body;
  bool closes = false;
};

// An Asio context that the front ends itself: the connections' handlers are dropped before it goes.
class Context : public asio::io_context {
 public:
  using asio::io_context::shutdown;
};

}  // namespace

class HttpsListener::Front {
 public:
  Front(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile, int wantedPort,
        std::function<HttpResponse(const HttpRequest&)> answer, const FrontLimits& limits)
      : tls(MakeContext(certificateFile, keyFile)),
        mostConnections(MostConnections(limits.connections)),
        held(trim, mostConnections),
        turns(limits.handshakes > 0 ? limits.handshakes : std::max(2u, std::thread::hardware_concurrency() / 2)),
        acceptor(io),
        rest(io),
        answer(std::move(answer)) {
    Listen(wantedPort);
    Accept();
    const unsigned count = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned index = 0; index < count; ++index) threads.emplace_back([this] { Run(); });
  }

  ~Front() {
    io.stop();
    for (std::thread& thread : threads) thread.join();
    workers.Stop();
    turns.Clear();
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
    // A returning client resumes its session from the ticket it was given, without a full handshake.
    static constexpr unsigned char kSessionContext[] = "lumo";
    SSL_CTX_set_session_id_context(native, kSessionContext, sizeof kSessionContext - 1);
    SSL_CTX_set_num_tickets(native, 1);
    SSL_CTX_set_info_callback(native, ReleaseTheTurnOnceTheServersPartIsWritten);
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
  // Whether a connection that has just come may stay: under the bound, or once the one that has idled longest has been
  // told to go in its place.
  bool Admit();
  // A connection that waits for its peer's next request may be closed for a newcomer; one that is busy may not.
  void Idles(const std::shared_ptr<Connection>& connection);
  void Works(Connection& connection);
  void Leaves(Connection& connection);

  // A handler that throws ends only its own connection, which holds no operation any more.
  void Run() {
    for (;;) {
      try {
        io.run();
        return;
      } catch (...) {
      }
    }
  }

  // On a worker's thread.
  void Serve(const std::shared_ptr<Connection>& connection, std::shared_ptr<HeldRequest> request);

  asio::ssl::context tls;
  const size_t mostConnections;
  MemoryTrim trim;
  HeldBytes held;
  std::mutex connectionsMutex;  // guards the two below and each connection's place among the idle
  size_t connections = 0;
  std::list<std::weak_ptr<Connection>> idle;  // the one that has idled longest first
  HandshakeTurns turns;
  Context io;
  tcp::acceptor acceptor;
  asio::steady_timer rest;
  std::function<HttpResponse(const HttpRequest&)> answer;
  Workers workers;
  std::vector<std::thread> threads;
};

// One peer's connection, from its arrival to its end, on a strand of its own. Each operation is given its deadline
// as it starts, on the TCP stream below TLS, which closes the socket when it passes: the hello and the handshake
// 3 s from the arrival, the wait for a request 5 s, the request 10 s from its first byte, the answer its travel, the
// lingering close its second. It lives while an operation or a worker holds it.
class HttpsListener::Front::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Front& front, tcp::socket arrived)
      : front(front), executor(arrived.get_executor()), arriving(std::move(arrived)), share(front.held, room) {}

  // Its TLS state, some 70 KB, goes back to the system with the others of a burst.
  ~Connection() {
    front.Leaves(*this);
    if (stream) front.trim.Ask();
  }

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // The peer's hello is read below TLS, so that a peer who says nothing holds no TLS state, and is handed to the
  // handshake once its turn comes.
  void Start() {
    arriving->expires_after(kHandshakeTime);
    arriving->async_read_some(
        buffer.prepare(kHelloBytes), [self = shared_from_this()](const beast::error_code& error, size_t read) {
          if (error) return self->Close();
          self->buffer.commit(read);
          self->front.turns.Take([self] { asio::post(self->executor, [self] { self->Handshake(); }); });
        });
  }

  // From a worker: the answer goes out on the connection's strand.
  void Answer(std::shared_ptr<HeldAnswer> answer) {
    asio::post(executor,
               [self = shared_from_this(), answer = std::move(answer)]() mutable { self->Send(std::move(answer)); });
  }

  // From any thread: the connection is closed to make room for another.
  void Evict() {
    asio::post(executor, [self = shared_from_this()] { self->Close(); });
  }

  HeldBytes::Room room;  // before the shares that use it
  // Under the front's lock: whether it counts among the front's connections, and its place among the idle ones.
  bool isCounted = true;
  std::optional<std::list<std::weak_ptr<Connection>>::iterator> idleAt;

 private:
  beast::tcp_stream& Lowest() { return stream ? beast::get_lowest_layer(*stream) : *arriving; }

  std::string_view Buffered() const { return {static_cast<const char*>(buffer.data().data()), buffer.data().size()}; }

  void Handshake() {
    stream.emplace(std::move(*arriving), front.tls);
    arriving.reset();
    turn.turns = &front.turns;
    SSL_set_ex_data(stream->native_handle(), TurnIndex(), &turn);
    stream->async_handshake(asio::ssl::stream_base::server, buffer.data(),
                            [self = shared_from_this()](const beast::error_code& error, size_t) {
                              self->turn.Release();
                              if (error) return self->Close();
                              self->buffer.consume(self->buffer.size());
                              self->WaitForRequest();
                            });
  }

  void WaitForRequest() {
    reading.emplace();
    if (buffer.size() > 0) {  // it came beside the last one
      Begin();
      return Take();
    }
    buffer.shrink_to_fit();
    Lowest().expires_after(std::chrono::seconds(kIdleSeconds));
    front.Idles(shared_from_this());
    ReadSome(kIdleReadBytes);
  }

  // A request's first byte has come.
  void Begin() {
    isReading = true;
    Lowest().expires_after(kRequestTime);
  }

  // What the connection holds for the request on its way, counted against the bound; false, with the request refused,
  // when there is no room for it. The TLS record that has partly come is the connection's own, as the rest of its TLS
  // state, and the bound on connections bounds it.
  bool Count(size_t bodyBytes) {
    if (share.Set(buffer.capacity() + (isReading ? bodyBytes : 0))) return true;
    Refuse(503, kBusy);
    return false;
  }

  size_t BodyCapacity() { return reading ? reading->parser.get().body().capacity() : 0; }

  void ReadSome(size_t bytes) {
    const auto space = buffer.prepare(bytes);
    if (!Count(BodyCapacity())) return;
    stream->async_read_some(space, [self = shared_from_this()](const beast::error_code& error, size_t read) {
      if (!self->isReading) self->front.Works(*self);
      if (error) return self->Close();
      self->buffer.commit(read);
      if (!self->isReading) self->Begin();
      self->Take();
    });
  }

  // Takes what the buffer holds into the request: reads more, refuses, or hands the whole request to a worker.
  void Take() {
    if (!reading->parser.is_header_done()) {
      const auto [used, refusal] = reading->Take(Buffered());
      buffer.consume(used);
      if (refusal) return Refuse(refusal);
      if (!reading->parser.is_header_done()) return ReadSome(kSmallReadBytes);
      if (!TakeHead()) return;
      if (head->expectsContinue && buffer.size() < head->bodyBytes) return SendContinue();
    }
    while (!reading->parser.is_done() && buffer.size() > 0) {
      if (!MakeRoomForBody()) return;
      beast::error_code error;
      const size_t used = reading->parser.put(buffer.data(), error);
      buffer.consume(used);
      if (error && error != http::error::need_more) return Refuse(StatusOf(error));
      if (used == 0) break;
    }
    if (!reading->parser.is_done())
      return ReadSome(head->bodyBytes > HeldBytes::kRoomBytes ? kReadBytes : kSmallReadBytes);
    Serve();
  }

  // False when the head is refused.
  bool TakeHead() {
    auto checked = reading->Checked();
    if (const int* status = std::get_if<int>(&checked)) {
      Refuse(*status);
      return false;
    }
    head = std::move(std::get<RequestHead>(checked));
    return true;
  }

  // The body grows by what has come of it, its room reserved and counted before the bytes go in: twice what it had,
  // as a string grows, but never past its announced length.
  bool MakeRoomForBody() {
    std::string& body = reading->parser.get().body();
    const size_t wanted = body.size() + std::min(buffer.size(), head->bodyBytes - body.size());
    if (wanted <= body.capacity()) return true;
    const size_t room = std::max(wanted, std::min(2 * body.capacity(), head->bodyBytes));
    if (!Count(room)) return false;
    body.reserve(room);
    return true;
  }

  void SendContinue() {
    asio::async_write(*stream, asio::buffer(kContinue),
                      [self = shared_from_this()](const beast::error_code& error, size_t) {
                        if (error) return self->Close();
                        self->Take();
                      });
  }

  void Serve() {
    auto request = std::make_shared<HeldRequest>(HeldRequest{
        .share = share.Part(BodyCapacity()), .request = std::move(head->request), .keepsAlive = head->keepsAlive});
    request->request.body = std::move(reading->parser.get().body());
    EndRequest();
    front.workers.Add([self = shared_from_this(), request = std::move(request)]() mutable {
      self->front.Serve(self, std::move(request));
    });
  }

  void EndRequest() {
    reading.reset();
    head.reset();
    isReading = false;
    share.Set(buffer.capacity());
  }

  void Refuse(int status, std::string_view reason = {}) {
    EndRequest();
    buffer.consume(buffer.size());
    auto refusal = std::make_shared<HeldAnswer>();
    refusal->head = WriteRefusal(status, reason);
    refusal->closes = true;
    Send(std::move(refusal));
  }

  void Send(std::shared_ptr<HeldAnswer> answer) {
    sending = std::move(answer);
    Lowest().expires_after(kRequestTime + TravelTime(sending->head.size() + sending->body.size()));
    // Not a std::array: Asio's walk over an array of two gives the TLS stream an empty buffer before the body, which
    // Beast takes for the end of what there is to write.
    const std::vector buffers{asio::buffer(std::as_const(sending->head)), asio::buffer(std::as_const(sending->body))};
    asio::async_write(*stream, buffers, [self = shared_from_this()](const beast::error_code& error, size_t) {
      const bool closes = self->sending->closes;
      self->sending.reset();
      if (error) return self->Close();
      if (closes) return self->CloseLingering();
      self->WaitForRequest();
    });
  }

  // The lingering close: the TLS close goes after the refusal without waiting for the peer's, then the end of what
  // this side sends; what the peer still sends is read below TLS and dropped until it ends the connection too or the
  // second is up.
  void CloseLingering() {
    EndRequest();
    buffer = beast::flat_buffer();
    Lowest().expires_after(kClosingTime);
    SSL_set_shutdown(stream->native_handle(), SSL_RECEIVED_SHUTDOWN);
    stream->async_shutdown([self = shared_from_this()](const beast::error_code& error) {
      if (error) return self->Close();
      beast::error_code ignored;
      self->Lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
      self->Drop();
    });
  }

  void Drop() {
    Lowest().async_read_some(buffer.prepare(kDroppedBytes),
                             [self = shared_from_this()](const beast::error_code& error, size_t) {
                               if (error) return self->Close();
                               self->Drop();
                             });
  }

  // Ends every operation of the connection; it goes once their handlers have run.
  void Close() { Lowest().close(); }

  Front& front;
  asio::any_io_executor executor;
  std::optional<beast::tcp_stream> arriving;  // until its handshake begins
  HeldTurn turn;  // while its handshake does the server's part, before the TLS state that points to it
  std::optional<beast::ssl_stream<beast::tcp_stream>> stream;
  beast::flat_buffer buffer;
  HeldBytes::Share share;  // what the request on its way holds
  bool isReading = false;  // its first byte has come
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
    if (!error && !Admit()) {
      beast::error_code ignored;
      socket.close(ignored);
    } else if (!error) {
      beast::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      std::make_shared<Connection>(*this, std::move(socket))->Start();
    }
    if (error != asio::error::operation_aborted) Accept();
  });
}

bool HttpsListener::Front::Admit() {
  std::shared_ptr<Connection> evicted;
  {
    const std::lock_guard lock(connectionsMutex);
    if (connections < mostConnections) {
      ++connections;
      return true;
    }
    // One that is going already leaves its place to its own end.
    for (auto each = idle.begin(); !evicted && each != idle.end(); ++each) evicted = each->lock();
    if (!evicted) return false;
    idle.erase(*evicted->idleAt);
    evicted->idleAt.reset();
    // The newcomer takes its place in the count at once, so that the count never passes the bound.
    evicted->isCounted = false;
  }
  evicted->Evict();
  return true;
}

void HttpsListener::Front::Idles(const std::shared_ptr<Connection>& connection) {
  const std::lock_guard lock(connectionsMutex);
  if (!connection->isCounted) return;
  connection->idleAt = idle.insert(idle.end(), connection);
}

void HttpsListener::Front::Works(Connection& connection) {
  const std::lock_guard lock(connectionsMutex);
  if (connection.idleAt) idle.erase(*connection.idleAt);
  connection.idleAt.reset();
}

void HttpsListener::Front::Leaves(Connection& connection) {
  const std::lock_guard lock(connectionsMutex);
  if (connection.idleAt) idle.erase(*connection.idleAt);
  connection.idleAt.reset();
  if (connection.isCounted) --connections;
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
  answered->share = HeldBytes::Share(held, connection->room);
  if (!answered->share.Set(answered->head.size() + answered->body.size())) {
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
                             int wantedPort, std::function<HttpResponse(const HttpRequest&)> answer,
                             FrontLimits limits) {
  // A peer that hangs up while its answer is written must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  RaiseOpenFileLimit();
  front = std::make_unique<Front>(certificateFile, keyFile, wantedPort, std::move(answer), limits);
  port = front->Port();
}

HttpsListener::~HttpsListener() = default;

}  // namespace Lumo::Server
