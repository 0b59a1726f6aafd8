#include "server/frame/tls_socket.h"

#include <openssl/err.h>
#include <sys/socket.h>

#include <algorithm>
#include <boost/asio/defer.hpp>
#include <boost/asio/write.hpp>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>

#include "server/frame/hello_gathering.h"

namespace Lumo::Server {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// What OpenSSL writes is kept for the connection to send, up to about two records at a time.
constexpr size_t kMostOutgoingBytes = 32 << 10;

// A record: its type, its version and its length, then as many bytes, of at most 16 KB and what protecting them adds.
constexpr size_t kRecordHeadBytes = 5;
constexpr size_t kMostRecordBytes = (16 << 10) + 256;
// A fatal alert of a message that cannot be read, in a record of TLS 1.2, which every client reads before it knows the
// version that the server speaks.
constexpr unsigned char kDecodeErrorAlert[] = {21, 3, 3, 0, 2, 2, 50};

size_t RecordLength(std::string_view bytes, size_t at) {
  return static_cast<size_t>(static_cast<unsigned char>(bytes[at + 3])) << 8 |
         static_cast<unsigned char>(bytes[at + 4]);
}

// How many more bytes the first record needs to be whole; 0 once it is, or once its head says that it is none.
std::optional<size_t> RecordWanted(std::string_view bytes) {
  if (bytes.size() < kRecordHeadBytes) return kRecordHeadBytes - bytes.size();
  const size_t whole = kRecordHeadBytes + RecordLength(bytes, 0);
  if (whole > kRecordHeadBytes + kMostRecordBytes) return 0;  // the library refuses it
  return whole > bytes.size() ? whole - bytes.size() : 0;
}

// Reads below TLS into the bytes until the measure wants no more of them. What has come already is taken on the spot,
// as a hello that came with its connection: a receive that is done at once would end through the thread's queue,
// behind whatever its other connections have waiting there.
template <class Measure>
void ReadUntil(tcp::socket& socket, std::string& bytes, Measure measure, Done handler) {
  for (;;) {
    const std::optional<size_t> wanted = measure(std::string_view(bytes));
    if (!wanted) {
      return asio::async_write(socket, asio::buffer(kDecodeErrorAlert),
                               [handler = std::move(handler)](const ErrorCode& error, size_t) {
                                 handler(error ? error : asio::error::message_size);
                               });
    }
    if (*wanted == 0) {
      return asio::defer(socket.get_executor(), [handler = std::move(handler)] { handler({}); });
    }
    const size_t had = bytes.size();
    bytes.resize(had + *wanted);
    ErrorCode error;
    const size_t read = socket.receive(asio::buffer(bytes.data() + had, *wanted), 0, error);
    bytes.resize(had + read);
    if (!error) continue;
    if (error != asio::error::would_block && error != asio::error::try_again) {
      return asio::defer(socket.get_executor(), [handler = std::move(handler), error] { handler(error); });
    }
    bytes.resize(had + *wanted);
    return socket.async_receive(
        asio::buffer(bytes.data() + had, *wanted),
        [&socket, &bytes, had, measure, handler = std::move(handler)](const ErrorCode& error, size_t read) mutable {
          bytes.resize(had + read);
          if (error) return handler(error);
          ReadUntil(socket, bytes, measure, std::move(handler));
        });
  }
}

// The most that is read below TLS at a time while a hello comes: what comes after it goes to the library as it came.
constexpr size_t kHelloReadBytes = 4 << 10;

// A hello's reading, its bytes taken as they come, until it is whole; what has come already is taken on the spot.
struct HelloReading {
  HelloReading(tcp::socket& socket, std::string& bytes, Done handler)
      : socket(socket), gathering(bytes), handler(std::move(handler)) {}

  tcp::socket& socket;
  HelloGathering gathering;
  Done handler;
  char peeked = 0;
};

void GoOn(std::shared_ptr<HelloReading> reading) {
  for (;;) {
    const std::optional<size_t> wanted = reading->gathering.Wanted();
    if (!wanted) {
      return asio::async_write(
          reading->socket, asio::buffer(kDecodeErrorAlert),
          [reading](const ErrorCode& error, size_t) { reading->handler(error ? error : asio::error::message_size); });
    }
    if (*wanted == 0) {
      return asio::defer(reading->socket.get_executor(), [reading] { reading->handler({}); });
    }
    char bytes[kHelloReadBytes];
    ErrorCode error;
    const size_t read = reading->socket.receive(asio::buffer(bytes), 0, error);
    if (!error) {
      reading->gathering.Take({bytes, read});
      continue;
    }
    if (error != asio::error::would_block && error != asio::error::try_again) {
      return asio::defer(reading->socket.get_executor(), [reading, error] { reading->handler(error); });
    }
    // Waits for something to come, without taking it.
    return reading->socket.async_receive(asio::buffer(&reading->peeked, 1), tcp::socket::message_peek,
                                         [reading](const ErrorCode& error, size_t) {
                                           if (error) return reading->handler(error);
                                           GoOn(reading);
                                         });
  }
}

// OpenSSL's input: what was read below TLS, then the socket once the handshake is done.
BIO_METHOD* IncomingMethod() {
  static BIO_METHOD* const method = [] {
    BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "incoming");
    BIO_meth_set_read_ex(made, [](BIO* bio, char* bytes, size_t size, size_t* read) {
      auto& incoming = *static_cast<TlsSocket::Incoming*>(BIO_get_data(bio));
      BIO_clear_retry_flags(bio);
      if (incoming.taken < incoming.bytes.size()) {
        *read = std::min(size, incoming.bytes.size() - incoming.taken);
        std::memcpy(bytes, incoming.bytes.data() + incoming.taken, *read);
        incoming.taken += *read;
        if (incoming.taken == incoming.bytes.size()) {
          std::string().swap(incoming.bytes);
          incoming.taken = 0;
        }
        return 1;
      }
      if (!incoming.readsSocket || !incoming.socket->is_open()) {
        BIO_set_retry_read(bio);
        return 0;
      }
      const ssize_t received = recv(incoming.socket->native_handle(), bytes, size, 0);
      if (received > 0) {
        *read = static_cast<size_t>(received);
        return 1;
      }
      if (received == 0) {
        incoming.isEnded = true;
      } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
        BIO_set_retry_read(bio);
      }
      return 0;
    });
    BIO_meth_set_ctrl(made, [](BIO* bio, int command, long, void*) -> long {
      if (command == BIO_CTRL_EOF) return static_cast<TlsSocket::Incoming*>(BIO_get_data(bio))->isEnded ? 1 : 0;
      return command == BIO_CTRL_FLUSH ? 1 : 0;
    });
    BIO_meth_set_create(made, [](BIO* bio) {
      BIO_set_init(bio, 1);
      return 1;
    });
    return made;
  }();
  return method;
}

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

}  // namespace

void ReadHello(tcp::socket& socket, std::string& bytes, Done handler) {
  GoOn(std::make_shared<HelloReading>(socket, bytes, std::move(handler)));
}

TlsSocket::TlsSocket(tcp::socket& socket, SSL_CTX& context, std::string hello)
    : socket(socket), incoming{.bytes = std::move(hello), .socket = &socket}, ssl(SSL_new(&context), SSL_free) {
  if (!ssl) throw std::bad_alloc();
  BIO* in = BIO_new(IncomingMethod());
  BIO* out = BIO_new(OutgoingMethod());
  if (!in || !out) {
    BIO_free(in);
    BIO_free(out);
    throw std::bad_alloc();
  }
  BIO_set_data(in, &incoming);
  BIO_set_data(out, &outgoing);
  SSL_set_bio(ssl.get(), in, out);
  SSL_set_accept_state(ssl.get());
}

TlsSocket::~TlsSocket() = default;

void TlsSocket::Handshake(Done handler, const bool& helloNext, Pause pausing, Elsewhere workElsewhere) {
  isHelloNext = &helloNext;
  pause = std::move(pausing);
  elsewhere = std::move(workElsewhere);
  Drive([this](size_t&) { return SSL_do_handshake(ssl.get()); },
        [this, handler = std::move(handler)](const ErrorCode& error, size_t) {
          isHelloNext = nullptr;
          pause = nullptr;
          elsewhere = nullptr;
          incoming.readsSocket = !error;
          handler(error);
        });
}

void TlsSocket::ReadSome(asio::mutable_buffer space, TlsDone handler) {
  Drive([this, space](size_t& read) { return SSL_read_ex(ssl.get(), space.data(), space.size(), &read); },
        std::move(handler));
}

void TlsSocket::Write(std::vector<asio::const_buffer> pieces, Done handler) {
  WriteFrom(std::move(pieces), 0, std::move(handler));
}

void TlsSocket::Shutdown(Done handler) {
  Drive(
      [this](size_t&) {
        const int result = SSL_shutdown(ssl.get());
        return result >= 0 ? 1 : result;
      },
      [handler = std::move(handler)](const ErrorCode& error, size_t) { handler(error); });
}

// Runs the step with what has come, here or elsewhere, then goes on here.
void TlsSocket::Drive(Step step, TlsDone handler) {
  if (!elsewhere) return DriveHere(std::move(step), std::move(handler));
  // While the step runs elsewhere, nothing here touches the library's state: what it reads was read below TLS, and
  // what it writes stays in the string until the step is done. The connection may be closed meanwhile.
  elsewhere([this, step = std::move(step), handler = std::move(handler), executor = socket.get_executor()]() mutable {
    const Outcome outcome = Run(step);
    asio::post(executor, [this, step = std::move(step), handler = std::move(handler), outcome]() mutable {
      if (!socket.is_open()) return Finish(std::move(handler), asio::error::bad_descriptor);
      GoOn(std::move(step), std::move(handler), outcome);
    });
  });
}

void TlsSocket::DriveHere(Step step, TlsDone handler) {
  // A closed socket's descriptor may be another connection's by now.
  if (!socket.is_open()) return Finish(std::move(handler), asio::error::bad_descriptor);
  const Outcome outcome = Run(step);
  GoOn(std::move(step), std::move(handler), outcome);
}

TlsSocket::Outcome TlsSocket::Run(const Step& step) {
  // OpenSSL's errors are kept for each thread: one left by another connection would read as this one's.
  ERR_clear_error();
  size_t bytes = 0;
  const int result = step(bytes);
  return {result == 1 ? SSL_ERROR_NONE : SSL_get_error(ssl.get(), result), bytes};
}

// Runs the step, which returns what its OpenSSL call does, until it is done or fails; what it wrote is sent before it
// is done, before it waits for the peer, and before it fails, as the alert that tells the peer why. What the system
// takes at once of the first piece is sent on the spot, and the step goes on: an asynchronous write that is done at
// once would end through the thread's queue, behind whatever its other connections have waiting there, as it would
// for the server's first flight, its ticket and each answer of a call. The pieces after the first go through the
// queue, so that a large answer takes its turn with the other connections. Once what came has been taken, the step
// runs here again, as it has nothing more to compute.
void TlsSocket::GoOn(Step step, TlsDone handler, Outcome outcome) {
  for (bool hasSent = false;; hasSent = true) {
    if (!outgoing.empty()) {
      ErrorCode sendFailed;
      if (hasSent || !SendNow(sendFailed)) {
        return Send([this, step = std::move(step), handler = std::move(handler), outcome](const ErrorCode& failed) {
          if (!EndsAfterSending(handler, outcome, failed)) DriveHere(step, handler);
        });
      }
      if (EndsAfterSending(handler, outcome, sendFailed)) return;
      outcome = Run(step);
      continue;
    }
    if (outcome.error == SSL_ERROR_NONE) return Finish(std::move(handler), {}, outcome.bytes);
    if (outcome.error == SSL_ERROR_WANT_READ) return AwaitIncoming(std::move(step), std::move(handler));
    return Finish(std::move(handler), outcome.Failed());
  }
}

// Once what the step wrote has gone, the operation ends, or its step runs again (false).
bool TlsSocket::EndsAfterSending(const TlsDone& handler, const Outcome& outcome, const ErrorCode& sendFailed) {
  if (sendFailed) {
    Finish(handler, sendFailed);
  } else if (!outcome.GoesOn()) {
    Finish(handler, outcome.Failed());
  } else if (outcome.error == SSL_ERROR_NONE) {
    Finish(handler, {}, outcome.bytes);
  } else {
    return false;
  }
  return true;
}

// Sends what the system takes of what OpenSSL wrote without waiting; true once all of it has gone, or the send failed.
bool TlsSocket::SendNow(ErrorCode& error) {
  const size_t sent = socket.send(asio::buffer(outgoing), 0, error);
  if (error == asio::error::would_block || error == asio::error::try_again) error = {};
  outgoing.erase(0, sent);
  return error || outgoing.empty();
}

// Sends what OpenSSL wrote; the next step is told of the error, or none.
void TlsSocket::Send(std::function<void(const ErrorCode&)> next) {
  sending = std::move(outgoing);
  outgoing = {};
  asio::async_write(socket, asio::buffer(sending), [this, next = std::move(next)](const ErrorCode& error, size_t) {
    sending = {};
    next(error);
  });
}

// In the handshake, reads what comes next whole below TLS, a record or a hello, and gives it to the pause; after,
// waits for something to come, without taking it: OpenSSL reads it.
void TlsSocket::AwaitIncoming(Step step, TlsDone handler) {
  if (pause) {
    incoming.bytes.erase(0, incoming.taken);
    incoming.taken = 0;
    const auto goOn = [this, step = std::move(step), handler = std::move(handler)](const ErrorCode& error) mutable {
      if (error) return Finish(std::move(handler), error);
      pause(HoldsHello(incoming.bytes), [this, step, handler] { Drive(step, handler); });
    };
    if (*isHelloNext) return ReadHello(socket, incoming.bytes, std::move(goOn));
    return ReadUntil(socket, incoming.bytes, RecordWanted, std::move(goOn));
  }
  socket.async_receive(
      asio::buffer(&peeked, 1), tcp::socket::message_peek,
      [this, step = std::move(step), handler = std::move(handler)](const ErrorCode& error, size_t) mutable {
        if (error) return Finish(std::move(handler), error);
        Drive(std::move(step), std::move(handler));
      });
}

void TlsSocket::WriteFrom(std::vector<asio::const_buffer> pieces, size_t next, Done handler) {
  while (next < pieces.size() && pieces[next].size() == 0) ++next;
  if (next == pieces.size())
    return Finish([handler = std::move(handler)](const ErrorCode&, size_t) { handler({}); }, {});
  const asio::const_buffer piece = pieces[next];
  Drive([this, piece](size_t& written) { return SSL_write_ex(ssl.get(), piece.data(), piece.size(), &written); },
        [this, pieces = std::move(pieces), next, handler = std::move(handler)](const ErrorCode& error, size_t) mutable {
          if (error) return handler(error);
          WriteFrom(std::move(pieces), next + 1, std::move(handler));
        });
}

// Deferred, as what follows on the same thread, rather than posted, which would wake another for it.
void TlsSocket::Finish(TlsDone handler, ErrorCode error, size_t bytes) {
  asio::defer(socket.get_executor(), [handler = std::move(handler), error, bytes] { handler(error, bytes); });
}

}  // namespace Lumo::Server
