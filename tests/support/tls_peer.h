// Peers of the local server that speak to it below the client: a plain TCP connection, and a TLS one that sends bytes
// as they are given and reads answers, each wait bounded. For the tests and benchmarks of what a stranger can send.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Lumo {

// A TCP connection to the port on the loopback address, or -1. A peer that reads nothing may ask the system to hold
// little for it, as a stranger who wants the server to hold its answers would. One may come from another address of
// the loopback network (127.0.0.2, say), as a peer elsewhere would have an address of its own.
inline int ConnectTo(int port, int receiveBytes = 0, uint32_t from = INADDR_LOOPBACK) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket >= 0 && receiveBytes > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
  if (socket >= 0 && from != INADDR_LOOPBACK) {
    sockaddr_in source{.sin_family = AF_INET};
    source.sin_addr.s_addr = htonl(from);
    if (bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0) {
      close(socket);
      return -1;
    }
  }
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (socket >= 0 && connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socket;
  if (socket >= 0) close(socket);
  return -1;
}

// Whether the other end closes the connection within the time. What it sends on the way is dropped.
inline bool EndsWithin(int socket, int milliseconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (auto now = std::chrono::steady_clock::now(); now < until; now = std::chrono::steady_clock::now()) {
    pollfd waiting{.fd = socket, .events = POLLIN};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
    if (poll(&waiting, 1, static_cast<int>(std::max<int64_t>(left, 1))) <= 0) continue;
    char bytes[4096];
    if (recv(socket, bytes, sizeof bytes, MSG_DONTWAIT) <= 0) return true;
  }
  return false;
}

// Whether the other end has closed the connection, what it sent before dropped; false while it is open.
inline bool IsClosed(int socket) {
  char bytes[4096];
  ssize_t read = 0;
  while ((read = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
  }
  return read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// The TLS hello that a client of the context sends first, offering the session given, as one that then waits for
// the server writes it.
inline std::string HelloOf(SSL_CTX& context, SSL_SESSION* offered = nullptr) {
  SSL* tls = SSL_new(&context);
  BIO* written = BIO_new(BIO_s_mem());
  SSL_set_bio(tls, BIO_new(BIO_s_mem()), written);
  if (offered) SSL_set_session(tls, offered);
  SSL_connect(tls);
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(written, &bytes);
  std::string hello(bytes, static_cast<size_t>(std::max(size, 0L)));
  SSL_free(tls);
  return hello;
}

// A TLS connection, which trusts any certificate: what is tried is the server's reading, not its identity.
class TlsPeer {
 public:
  // A session given, one of an earlier connection's, is offered for resumption.
  TlsPeer(SSL_CTX& context, int port, SSL_SESSION* offered = nullptr, int receiveBytes = 0,
          uint32_t from = INADDR_LOOPBACK)
      : socket(ConnectTo(port, receiveBytes, from)), tls(SSL_new(&context)) {
    if (offered) SSL_set_session(tls, offered);
    isOpen = socket >= 0 && SSL_set_fd(tls, socket) == 1 && SSL_connect(tls) == 1;
    if (socket >= 0) fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
  }
  ~TlsPeer() {
    SSL_free(tls);
    if (socket >= 0) close(socket);
  }
  TlsPeer(const TlsPeer&) = delete;
  TlsPeer& operator=(const TlsPeer&) = delete;

  bool IsOpen() const { return isOpen; }
  int Descriptor() const { return socket; }
  // Whether the server took the session offered, without a full handshake.
  bool IsResumed() const { return SSL_session_reused(tls) == 1; }
  // The session to offer next time, once an answer has come with its ticket; the caller frees it.
  SSL_SESSION* Session() const { return SSL_get1_session(tls); }

  bool Send(std::string_view bytes) {
    while (isOpen && !bytes.empty()) {
      ERR_clear_error();
      const int sent = SSL_write(tls, bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), 1 << 20)));
      if (sent > 0) {
        bytes.remove_prefix(static_cast<size_t>(sent));
      } else if (!Wait(sent, kLongestWait)) {
        isOpen = false;
      }
    }
    return isOpen;
  }

  // Sends bytes on the socket below TLS, as part of a record that the peer makes itself.
  bool SendBelowTls(std::string_view bytes) {
    while (isOpen && !bytes.empty()) {
      const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent > 0) {
        bytes.remove_prefix(static_cast<size_t>(sent));
        continue;
      }
      pollfd waiting{.fd = socket, .events = POLLOUT};
      if (sent == 0 || errno != EAGAIN || poll(&waiting, 1, kLongestWait) != 1) isOpen = false;
    }
    return isOpen;
  }

  // The status of the next answer, read whole; 0 when the connection ended first, or the time passed.
  int ReadAnswer(int milliseconds = kLongestWait) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    const auto left = [&] {
      return static_cast<int>(std::max<int64_t>(
          1, std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count()));
    };
    size_t headEnd = std::string::npos;
    while ((headEnd = input.find("\r\n\r\n")) == std::string::npos)
      if (ReadSome(left()) != Came::Some) return 0;
    const std::string head = input.substr(0, headEnd);
    const size_t length = head.find("Content-Length: ");
    const size_t bodyBytes = length == std::string::npos ? 0 : std::stoul(head.substr(length + 16));
    while (input.size() < headEnd + 4 + bodyBytes)
      if (ReadSome(left()) != Came::Some) return 0;
    lastHead = head;
    lastBody = input.substr(headEnd + 4, bodyBytes);
    input.erase(0, headEnd + 4 + bodyBytes);
    return std::stoi(head.substr(9, 3));
  }
  // The head of the answer read last.
  const std::string& LastHead() const { return lastHead; }
  const std::string& LastBody() const { return lastBody; }

  // Whether the server ends the connection within the time without sending anything more.
  bool EndsWithin(int milliseconds) { return ReadSome(milliseconds) == Came::End; }

  // Sends one byte of a request that never ends, then waits a second. False once the server has hung up.
  bool Trickle() {
    static constexpr std::string_view kRequest =
        "POST /api/user/update_birth HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 99";
    if (SSL_write(tls, &kRequest[sent++ % kRequest.size()], 1) != 1) return false;
    return ReadSome(1000) == Came::Nothing;
  }

 private:
  static constexpr int kLongestWait = 30'000;

  enum class Came { Some, Nothing, End };

  // Reads what comes within the time. The server's session tickets, which come after the handshake, are no answer.
  Came ReadSome(int milliseconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
      char bytes[16 << 10];
      // The library reads the thread's queue of errors to say why a read stopped: one that another connection left
      // there would make this one's wait look like its end.
      ERR_clear_error();
      const int read = SSL_read(tls, bytes, sizeof bytes);
      if (read > 0) {
        input.append(bytes, static_cast<size_t>(read));
        return Came::Some;
      }
      if (SSL_get_error(tls, read) != SSL_ERROR_WANT_READ) return Came::End;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      pollfd waiting{.fd = socket, .events = POLLIN};
      if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return Came::Nothing;
    }
  }

  bool Wait(int result, int milliseconds) const {
    const int error = SSL_get_error(tls, result);
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return false;
    pollfd waiting{.fd = socket, .events = static_cast<short>(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT)};
    return poll(&waiting, 1, milliseconds) == 1;
  }

  int socket;
  SSL* tls;
  bool isOpen = false;
  std::string input;
  std::string lastHead, lastBody;
  size_t sent = 0;
};

// The context that the peers share.
struct TlsClient {
  TlsClient() : context(SSL_CTX_new(TLS_client_method())) {}
  ~TlsClient() { SSL_CTX_free(context); }
  TlsClient(const TlsClient&) = delete;
  TlsClient& operator=(const TlsClient&) = delete;
  SSL_CTX* context;
};

// A hello whose key share is on a curve that the server does not take (P-384) among groups that it does, so that it
// asks for another hello, and the warning alert (user_canceled) with which a peer may answer in its place.
inline std::string HelloThatIsAskedAgain() {
  const TlsClient client;
  SSL_CTX_set1_groups_list(client.context, "P-384:X25519");
  return HelloOf(*client.context);
}
inline constexpr std::string_view kCanceledAlert{"\x15\x03\x03\x00\x02\x01\x5a", 7};

// A client whose hellos carry an extension of the given size, of a type that no server reads.
struct PaddedHellos {
  explicit PaddedHellos(size_t bytes) : padding(bytes, 'p') {
    SSL_CTX_add_client_custom_ext(client.context, kType, Add, nullptr, this, nullptr, nullptr);
  }

  static int Add(SSL*, unsigned, const unsigned char** out, size_t* length, int*, void* self) {
    const std::string& padding = static_cast<PaddedHellos*>(self)->padding;
    *out = reinterpret_cast<const unsigned char*>(padding.data());
    *length = padding.size();
    return 1;
  }

  static constexpr unsigned kType = 65000;
  TlsClient client;
  std::string padding;
};

// The records cut so that each holds one byte of what the record held, under a head of the record's own kind.
inline std::string InOneByteRecords(std::string_view records) {
  std::string cut;
  while (records.size() >= 5) {
    const size_t length = size_t{static_cast<unsigned char>(records[3])} << 8 | static_cast<unsigned char>(records[4]);
    for (const char byte : records.substr(5, length))
      cut += std::string{records[0], records[1], records[2], 0, 1, byte};
    records.remove_prefix(5 + length);
  }
  return cut;
}

}  // namespace Lumo
