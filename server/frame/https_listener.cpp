// The HTTPS front: Boost.Beast's HTTP/1 parser over OpenSSL on Asio's sockets, the one file of the server that sees
// them, and each peer's connection from its arrival to its end. Asio runs every connection on a few threads, each
// connection on a strand of its own. What is ours is the policy over it: a deadline on each operation, the strict
// head, whole requests only to the workers, what is held counted against its bound as it comes, the bound on
// connections, and the lingering close after a refusal.
#include "server/frame/https_listener.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/resource.h>

#include <boost/asio/defer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/frame/handshake_turns.h"
#include "server/frame/held_bytes.h"
#include "server/frame/memory_trim.h"
#include "server/frame/used_tickets.h"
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
// larger than the room.
constexpr size_t kIdleReadBytes = 1 << 10;
constexpr size_t kSmallReadBytes = 4 << 10;
constexpr size_t kReadBytes = 16 << 10;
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

// The threads that read and write every connection and make their handshakes: two in every five of the machine's
// cores, at least two (6 of 15). A connection's reads and writes are short, and its handshake's turns bound the long
// part, so that a few threads serve them all. With one for each core, each thread was woken to take a handler from the
// one queue of them, and beside a flood of handshakes a player's call waited at each of its steps for one to come; with
// a quarter of the cores and half of them for the turns (4 and 2), a player's hello waited about a millisecond behind
// the flood's for a turn, its median call 1.8 to 2.6 times its median alone, against 1.6 to 2.1 with 6 and 4.
unsigned FrontThreads() { return std::max(2u, (2 * std::thread::hardware_concurrency() + 2) / 5); }

// Handshakes that do the server's part at once, by default: two of every three threads, so that the others read and
// write the connections that have made theirs, and accept new ones.
size_t DefaultTurns() { return std::max(1u, 2 * FrontThreads() / 3); }

// As many connections as asked, and fewer where the process may not open as many files: a peer past the bound is then
// closed at once rather than left in the backlog while the listener waits for a descriptor.
size_t MostConnections(size_t asked) {
  asked = std::min(asked, HeldBytes::kMostConnections);
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return asked;
  return std::min(asked,
                  static_cast<size_t>(std::max<rlim_t>(limit.rlim_cur, 2 * kOtherDescriptors)) - kOtherDescriptors);
}

// A handshake's turn, which it holds while the server does its part: until its first flight is written, with the
// signature in it, or until the handshake ends before. What comes after waits on the peer, whom a stranger may make as
// slow as its deadline lets it: a turn held over that wait left the players' hellos waiting behind peers who do
// nothing. A hello that the server asks again for, with a key share that it takes, gives back its turn as the question
// is written, and takes another for the hello that answers it, ahead of those that wait, which came after it.
struct HeldTurn {
  HandshakeTurns* turns = nullptr;
  bool isAskedAgain = false;

  void Release() {
    if (turns) std::exchange(turns, nullptr)->Done();
  }
};

// Where a connection's TLS state points to its turn.
int TurnIndex() {
  static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

// Told of each step of a handshake, on the connection's strand, within the handshake's own operation.
void ReleaseTheTurnOnceTheServersPartIsWritten(const SSL* ssl, int where, int) {
  if ((where & SSL_CB_LOOP) == 0) return;
  auto* turn = static_cast<HeldTurn*>(SSL_get_ex_data(ssl, TurnIndex()));
  if (!turn) return;
  // A full handshake of TLS 1.2 ends the server's first flight with its hello done; every other, with its finished.
  // One that comes to wait for what the client sends before its finished has asked for another hello.
  const OSSL_HANDSHAKE_STATE state = SSL_get_state(ssl);
  if (state == TLS_ST_SW_SRVR_DONE || state == TLS_ST_SW_FINISHED) return turn->Release();
  if (state == TLS_ST_EARLY_DATA && turn->turns) {
    turn->isAskedAgain = true;
    turn->Release();
  }
}

// How long a ticket may be used, as OpenSSL has it by default, and how many used ones are remembered over that time,
// some 4 MB at most: each ticket comes from a full handshake, so that a stranger fills the list only with as many full
// handshakes, each in its turn, and then only ends resumptions until the oldest are forgotten.
constexpr long kTicketSeconds = 7200;
constexpr size_t kMostUsedTickets = 1 << 16;

// Where a connection's TLS state points to the fingerprint of the ticket that resumed it.
int TicketIndex() {
  static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

// A ticket's session is known by its key, which is the ticket's own: TLS 1.3 gives each ticket a key of its own.
uint64_t FingerprintOf(const SSL_SESSION* session) {
  unsigned char key[SSL_MAX_MASTER_KEY_LENGTH] = {};
  const size_t size = SSL_SESSION_get_master_key(session, key, sizeof key);
  const uint64_t fingerprint = std::hash<std::string_view>{}({reinterpret_cast<const char*>(key), size});
  OPENSSL_cleanse(key, sizeof key);
  return fingerprint;
}

// Told of each ticket that a hello offers, once OpenSSL has read it: a ticket resumes its session once, and a
// resumption brings no new ticket. A hello that the server asked again for offers the ticket that its first claimed.
SSL_TICKET_RETURN ResumeEachTicketOnce(SSL* ssl, SSL_SESSION* session, const unsigned char*, size_t,
                                       SSL_TICKET_STATUS status, void* used) {
  switch (status) {
    case SSL_TICKET_SUCCESS:
    case SSL_TICKET_SUCCESS_RENEW:
      break;
    case SSL_TICKET_EMPTY:
    case SSL_TICKET_NO_DECRYPT:
      return SSL_TICKET_RETURN_IGNORE_RENEW;
    case SSL_TICKET_NONE:
      return SSL_TICKET_RETURN_IGNORE;
    default:
      return SSL_TICKET_RETURN_ABORT;
  }
  auto* claimed = static_cast<std::optional<uint64_t>*>(SSL_get_ex_data(ssl, TicketIndex()));
  const uint64_t fingerprint = FingerprintOf(session);
  if (claimed && *claimed == fingerprint) return SSL_TICKET_RETURN_USE;
  if (!claimed || !static_cast<UsedTickets*>(used)->Claim(fingerprint)) return SSL_TICKET_RETURN_IGNORE_RENEW;
  *claimed = fingerprint;
  return SSL_TICKET_RETURN_USE;
}

// What OpenSSL writes is kept for the connection to send, up to about two records at a time.
constexpr size_t kMostOutgoingBytes = 32 << 10;

// OpenSSL's output, taken into the string that the connection sends from.
BIO_METHOD* OutgoingMethod() {
  static BIO_METHOD* const method = [] {
    BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "outgoing");
    BIO_meth_set_write_ex(made, [](BIO* bio, const char* bytes, size_t size, size_t* written) {
      auto& outgoing = *static_cast<std::string*>(BIO_get_data(bio));
      BIO_clear_retry_flags(bio);
      if (outgoing.size() >= kMostOutgoingBytes) {
        BIO_set_retry_write(bio);
        return 0;
      }
      outgoing.append(bytes, size);
      *written = size;
      return 1;
    });
    BIO_meth_set_ctrl(made, [](BIO*, int command, long, void*) -> long { return command == BIO_CTRL_FLUSH ? 1 : 0; });
    BIO_meth_set_create(made, [](BIO* bio) {
      BIO_set_init(bio, 1);
      return 1;
    });
    return made;
  }();
  return method;
}

// A connection's TLS. OpenSSL reads the socket itself, once Asio has seen that something has come, and writes into a
// string that Asio sends: Asio's own TLS stream kept two buffers of a record and a pair of 17 KB buffers between the
// two, 68 KB a connection, idle or not, where OpenSSL alone gives back its buffers whenever it holds no part of a
// record. Asio reads and writes speculatively, so that what comes or drains just before it is asked to wait is not
// missed, as it would be by a plain wait on the socket. Each operation ends through the connection's strand, never
// within its start, so that records that have all come at once, however many, are taken one turn after another.
class TlsSocket {
 public:
  TlsSocket(tcp::socket& socket, SSL_CTX& context) : socket(socket), ssl(SSL_new(&context), SSL_free) {
    if (!ssl) throw std::bad_alloc();
    BIO* incoming = BIO_new_socket(socket.native_handle(), BIO_NOCLOSE);
    BIO* out = BIO_new(OutgoingMethod());
    if (!incoming || !out) {
      BIO_free(incoming);
      BIO_free(out);
      throw std::bad_alloc();
    }
    BIO_set_data(out, &outgoing);
    SSL_set_bio(ssl.get(), incoming, out);
    SSL_set_accept_state(ssl.get());
  }

  SSL* Native() const { return ssl.get(); }

  // Each handler is called with the error, or none. Before the handshake goes on with what its peer has sent, it is
  // given to the pause, which runs it when it may go on.
  template <class Handler>
  void Handshake(Handler handler, std::function<void(std::function<void()>)> pause) {
    pauseOnIncoming = std::move(pause);
    Drive([this](size_t&) { return SSL_do_handshake(ssl.get()); },
          [this, handler = std::move(handler)](const beast::error_code& error, size_t) mutable {
            pauseOnIncoming = nullptr;
            handler(error);
          });
  }

  // The handler is called with the error and the bytes read.
  template <class Handler>
  void ReadSome(asio::mutable_buffer space, Handler handler) {
    Drive([this, space](size_t& read) { return SSL_read_ex(ssl.get(), space.data(), space.size(), &read); },
          std::move(handler));
  }

  // Writes the bytes in whole; they must stay as they are until the handler is called.
  template <class Handler>
  void Write(std::vector<asio::const_buffer> pieces, Handler handler) {
    WriteFrom(std::move(pieces), 0,
              [handler = std::move(handler)](const beast::error_code& error, size_t) mutable { handler(error); });
  }

  // Sends the TLS close, without waiting for the peer's.
  template <class Handler>
  void Shutdown(Handler handler) {
    Drive(
        [this](size_t&) {
          const int result = SSL_shutdown(ssl.get());
          return result >= 0 ? 1 : result;
        },
        [handler = std::move(handler)](const beast::error_code& error, size_t) mutable { handler(error); });
  }

 private:
  // Runs the step, which returns what its OpenSSL call does, until it is done or fails; what it wrote is sent before
  // it is done and before it waits for the peer.
  template <class Step, class Handler>
  void Drive(Step step, Handler handler) {
    // OpenSSL's errors are kept for each thread: one left by another connection would read as this one's.
    ERR_clear_error();
    // A closed socket's descriptor may be another connection's by now.
    if (!socket.is_open()) return Finish(std::move(handler), asio::error::bad_descriptor);
    size_t bytes = 0;
    const int result = step(bytes);
    const int error = result == 1 ? SSL_ERROR_NONE : SSL_get_error(ssl.get(), result);
    if (!outgoing.empty() && (error == SSL_ERROR_NONE || error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE))
      return Send([this, step = std::move(step), handler = std::move(handler), error,
                   bytes](const beast::error_code& failed) mutable {
        if (failed) return Finish(std::move(handler), failed);
        if (error == SSL_ERROR_NONE) return Finish(std::move(handler), {}, bytes);
        Drive(std::move(step), std::move(handler));
      });
    switch (error) {
      case SSL_ERROR_NONE:
        return Finish(std::move(handler), {}, bytes);
      case SSL_ERROR_WANT_READ:
        return AwaitIncoming(std::move(step), std::move(handler));
      case SSL_ERROR_ZERO_RETURN:
        return Finish(std::move(handler), asio::error::eof);
      default:
        return Finish(std::move(handler), asio::error::connection_reset);
    }
  }

  // Sends what OpenSSL wrote; the next step is told of the error, or none.
  template <class Next>
  void Send(Next next) {
    sending = std::move(outgoing);
    outgoing = {};
    asio::async_write(socket, asio::buffer(sending),
                      [this, next = std::move(next)](const beast::error_code& error, size_t) mutable {
                        sending = {};
                        next(error);
                      });
  }

  // Waits for something to come, without taking it: OpenSSL reads it.
  template <class Step, class Handler>
  void AwaitIncoming(Step step, Handler handler) {
    socket.async_receive(
        asio::buffer(&peeked, 1), tcp::socket::message_peek,
        [this, step = std::move(step), handler = std::move(handler)](const beast::error_code& error, size_t) mutable {
          if (error) return Finish(std::move(handler), error);
          if (!pauseOnIncoming) return Drive(std::move(step), std::move(handler));
          pauseOnIncoming([this, step, handler] { Drive(step, handler); });
        });
  }

  template <class Handler>
  void WriteFrom(std::vector<asio::const_buffer> pieces, size_t next, Handler handler) {
    while (next < pieces.size() && pieces[next].size() == 0) ++next;
    if (next == pieces.size()) return Finish(std::move(handler), {});
    const asio::const_buffer piece = pieces[next];
    Drive([this, piece](size_t& written) { return SSL_write_ex(ssl.get(), piece.data(), piece.size(), &written); },
          [this, pieces = std::move(pieces), next, handler = std::move(handler)](const beast::error_code& error,
                                                                                 size_t) mutable {
            if (error) return handler(error, 0);
            WriteFrom(std::move(pieces), next + 1, std::move(handler));
          });
  }

  // Deferred, as what follows on the same thread, rather than posted, which would wake another for it.
  template <class Handler>
  void Finish(Handler handler, beast::error_code error, size_t bytes = 0) {
    asio::defer(socket.get_executor(),
                [handler = std::move(handler), error, bytes]() mutable { handler(error, bytes); });
  }

  tcp::socket& socket;
  std::unique_ptr<SSL, decltype(&SSL_free)> ssl;
  std::string outgoing, sending;
  char peeked = 0;
  std::function<void(std::function<void()>)> pauseOnIncoming;  // while the handshake lasts
};

// A hello longer than a record is refused once read: OpenSSL takes one of up to 128 KB, and keeps the buffer that it
// grew for it until the handshake ends, after the turn, for as long as the peer stalls. The hellos of clients are of a
// few hundred bytes to a few kilobytes.
constexpr size_t kMostHelloBytes = 16 << 10;

size_t HelloBytes(SSL* ssl) {
  const unsigned char* part = nullptr;
  size_t bytes = 2 + 32 + 1 + SSL_client_hello_get0_session_id(ssl, &part) + 2 +
                 SSL_client_hello_get0_ciphers(ssl, &part) + 1 + SSL_client_hello_get0_compression_methods(ssl, &part);
  int* types = nullptr;
  size_t count = 0;
  if (SSL_client_hello_get1_extensions_present(ssl, &types, &count) != 1) return bytes;
  for (size_t index = 0; index < count; ++index) {
    size_t extension = 0;
    SSL_client_hello_get0_ext(ssl, static_cast<unsigned>(types[index]), &part, &extension);
    bytes += 4 + extension;
  }
  OPENSSL_free(types);
  return bytes;
}

int RefuseALongHello(SSL* ssl, int* alert, void*) {
  if (HelloBytes(ssl) <= kMostHelloBytes) return SSL_CLIENT_HELLO_SUCCESS;
  *alert = SSL_AD_DECODE_ERROR;
  return SSL_CLIENT_HELLO_ERROR;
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
      : tls(MakeContext(certificateFile, keyFile, usedTickets)),
        mostConnections(MostConnections(limits.connections)),
        held(trim),
        turns(limits.handshakes > 0 ? limits.handshakes : DefaultTurns()),
        acceptor(io),
        rest(io),
        answer(std::move(answer)) {
    Listen(wantedPort);
    Accept();
    for (unsigned index = 0; index < FrontThreads(); ++index) threads.emplace_back([this] { Run(); });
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

  using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

  static TlsContext MakeContext(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                                UsedTickets& usedTickets) {
    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context) throw std::runtime_error("cannot make the server's TLS context");
    SSL_CTX* native = context.get();
    SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION);
    // The key exchange on the two curves that are cheap to compute, whatever the system's settings prefer: P-384 costs
    // the server 20 times what they do, and made a flood of handshakes 20 times as heavy. A client that offers another
    // first is asked again for one of these, which every client of TLS 1.3 has.
    if (SSL_CTX_set1_groups_list(native, "X25519:P-256") != 1)
      throw std::runtime_error("cannot set the server's key exchange");
    SSL_CTX_set_options(native, SSL_OP_NO_RENEGOTIATION);
    // Buffers go back while a connection idles.
    SSL_CTX_set_mode(native, SSL_MODE_RELEASE_BUFFERS);
    // A returning client resumes its session from the ticket it was given, without a full handshake, once for each
    // ticket (used_tickets.h).
    static constexpr unsigned char kSessionContext[] = "lumo";
    SSL_CTX_set_session_id_context(native, kSessionContext, sizeof kSessionContext - 1);
    SSL_CTX_set_num_tickets(native, 1);
    // The tickets hold the sessions to resume, so the server keeps none: its cache would hold a session for each full
    // handshake of TLS 1.2, 20,000 of them for five minutes, outside every bound.
    SSL_CTX_set_session_cache_mode(native, SSL_SESS_CACHE_OFF);
    SSL_CTX_set_timeout(native, kTicketSeconds);
    SSL_CTX_set_session_ticket_cb(native, nullptr, ResumeEachTicketOnce, &usedTickets);
    SSL_CTX_set_info_callback(native, ReleaseTheTurnOnceTheServersPartIsWritten);
    SSL_CTX_set_client_hello_cb(native, RefuseALongHello, nullptr);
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

  using Waiting = std::list<std::weak_ptr<Connection>>;

  void Accept();
  // Whether a connection that has just come may stay: under the bound, or once the one that has waited longest on its
  // peer has been told to go in its place.
  bool Admit();
  // A connection that waits on its peer, for its next request, the rest of a request or the rest of its handshake, may
  // be closed for a newcomer; one that the server works for may not.
  void Waits(const std::shared_ptr<Connection>& connection);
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

  UsedTickets usedTickets{kMostUsedTickets, std::chrono::seconds(kTicketSeconds)};  // before the context that uses it
  TlsContext tls;
  const size_t mostConnections;
  MemoryTrim trim;
  HeldBytes held;
  std::mutex connectionsMutex;  // guards the two below and each connection's place among those that wait
  size_t connections = 0;
  Waiting waiting;  // the one that has waited longest on its peer first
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
      : front(front),
        executor(arrived.get_executor()),
        socket(std::move(arrived)),
        deadline(executor),
        share(front.held, room) {}

  // Its TLS state goes back to the system with the others of a burst.
  ~Connection() {
    front.Leaves(*this);
    if (tls) front.trim.Ask();
  }

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // The handshake waits for the peer's hello to come, so that a peer who says nothing holds no TLS state, and takes
  // its turn once it has.
  void Start() {
    beast::error_code error;
    socket.non_blocking(true, error);
    if (error) return Close();
    ExpireAfter(kHandshakeTime);
    // Asio receives speculatively, where a plain wait would miss what came just before it.
    socket.async_receive(
        asio::buffer(&peeked, 1), tcp::socket::message_peek,
        [self = shared_from_this()](const beast::error_code& error, size_t) {
          if (error) return self->Close();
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
  // Under the front's lock: whether it counts among the front's connections, and its place among those that wait on
  // their peers.
  bool isCounted = true;
  std::optional<Waiting::iterator> waitsAt;

 private:
  // Closes the connection once the time has passed, unless another deadline is given before.
  void ExpireAfter(Clock::duration time) {
    deadline.expires_after(time);
    deadline.async_wait([connection = weak_from_this()](const beast::error_code& error) {
      if (error) return;
      if (auto self = connection.lock()) self->Close();
    });
  }

  std::string_view Buffered() const { return {static_cast<const char*>(buffer.data().data()), buffer.data().size()}; }

  void Handshake() {
    turn.turns = &front.turns;
    if (!socket.is_open()) return turn.Release();
    tls.emplace(socket, *front.tls);
    SSL_set_ex_data(tls->Native(), TurnIndex(), &turn);
    SSL_set_ex_data(tls->Native(), TicketIndex(), &ticket);
    front.Waits(shared_from_this());
    tls->Handshake(
        [self = shared_from_this()](const beast::error_code& error) {
          self->turn.Release();
          if (error) return self->Close();
          self->front.Works(*self);
          self->WaitForRequest();
        },
        [connection = weak_from_this()](std::function<void()> goOn) {
          const auto self = connection.lock();
          if (!self) return;
          if (!std::exchange(self->turn.isAskedAgain, false)) return goOn();
          self->turn.turns = &self->front.turns;
          self->front.turns.Take([self, goOn = std::move(goOn)] { asio::post(self->executor, goOn); }, true);
        });
  }

  void WaitForRequest() {
    reading.emplace();
    if (buffer.size() > 0) {  // it came beside the last one
      Begin();
      return Take();
    }
    buffer.shrink_to_fit();
    ExpireAfter(std::chrono::seconds(kIdleSeconds));
    front.Waits(shared_from_this());
    ReadSome(kIdleReadBytes);
  }

  // A request's first byte has come.
  void Begin() {
    isReading = true;
    ExpireAfter(kRequestTime);
    front.Waits(shared_from_this());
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
    tls->ReadSome(space, [self = shared_from_this()](const beast::error_code& error, size_t read) {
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
    tls->Write({asio::buffer(kContinue)}, [self = shared_from_this()](const beast::error_code& error) {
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
    front.Works(*this);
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
    ExpireAfter(kRequestTime + TravelTime(sending->head.size() + sending->body.size()));
    tls->Write({asio::buffer(std::as_const(sending->head)), asio::buffer(std::as_const(sending->body))},
               [self = shared_from_this()](const beast::error_code& error) {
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
    ExpireAfter(kClosingTime);
    SSL_set_shutdown(tls->Native(), SSL_RECEIVED_SHUTDOWN);
    tls->Shutdown([self = shared_from_this()](const beast::error_code& error) {
      if (error) return self->Close();
      beast::error_code ignored;
      self->socket.shutdown(tcp::socket::shutdown_send, ignored);
      self->Drop();
    });
  }

  void Drop() {
    socket.async_read_some(buffer.prepare(kDroppedBytes),
                           [self = shared_from_this()](const beast::error_code& error, size_t) {
                             if (error) return self->Close();
                             self->Drop();
                           });
  }

  // Ends every operation of the connection; it goes once their handlers have run.
  void Close() {
    beast::error_code ignored;
    socket.close(ignored);
  }

  Front& front;
  asio::any_io_executor executor;
  tcp::socket socket;
  char peeked = 0;  // the first byte of the hello, left for the handshake
  asio::steady_timer deadline;
  HeldTurn turn;                   // while its handshake does the server's part, before the TLS state that points to it
  std::optional<uint64_t> ticket;  // the fingerprint of the one that resumed it, before the TLS state that points to it
  std::optional<TlsSocket> tls;    // from its handshake on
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
    for (auto each = waiting.begin(); !evicted && each != waiting.end(); ++each) evicted = each->lock();
    if (!evicted) return false;
    waiting.erase(*evicted->waitsAt);
    evicted->waitsAt.reset();
    // The newcomer takes its place in the count at once, so that the count never passes the bound.
    evicted->isCounted = false;
  }
  evicted->Evict();
  return true;
}

void HttpsListener::Front::Waits(const std::shared_ptr<Connection>& connection) {
  const std::lock_guard lock(connectionsMutex);
  if (!connection->isCounted || connection->waitsAt) return;
  connection->waitsAt = waiting.insert(waiting.end(), connection);
}

void HttpsListener::Front::Works(Connection& connection) {
  const std::lock_guard lock(connectionsMutex);
  if (connection.waitsAt) waiting.erase(*connection.waitsAt);
  connection.waitsAt.reset();
}

void HttpsListener::Front::Leaves(Connection& connection) {
  const std::lock_guard lock(connectionsMutex);
  if (connection.waitsAt) waiting.erase(*connection.waitsAt);
  connection.waitsAt.reset();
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
