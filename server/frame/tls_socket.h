// A connection's TLS, on OpenSSL and the connection's Asio socket. Until its handshake is done, what the peer sends is
// read below TLS a whole record at a time, and its hello whole, before the library sees it: a handshake's turn goes
// only to a hello that needs nothing more of its peer, so that one who trickles a hello keeps only its own connection
// waiting, and a hello longer than a record is refused before the library grows a buffer for it. Once the handshake is
// done, OpenSSL reads the socket itself, once Asio has seen that something has come, and writes into a string that
// Asio sends: Asio's own TLS stream kept two buffers of a record and a pair of 17 KB buffers between the two, 68 KB a
// connection, idle or not, where OpenSSL alone gives back its buffers whenever it holds no part of a record. Asio reads
// and writes speculatively, so that what comes or drains just before it is asked to wait is not missed, as it would be
// by a plain wait on the socket. Each operation ends through the connection's strand, never within its start, so that
// records that have all come at once, however many, are taken one turn after another. A refusal of the library's goes
// to the peer as its alert before the operation ends with the error.
#pragma once

#include <openssl/ssl.h>

#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Lumo::Server {

using ErrorCode = boost::system::error_code;
using TlsDone = std::function<void(const ErrorCode& error, size_t bytes)>;
using Done = std::function<void(const ErrorCode& error)>;

// Reads below TLS, into the bytes, until they hold a whole hello, or what cannot be one, which the handshake refuses.
// A hello longer than a record is refused with its alert and ends with the error message_size. The bytes must stay
// until the handler is called.
void ReadHello(boost::asio::ip::tcp::socket& socket, std::string& bytes, Done handler);

class TlsSocket {
 public:
  // What was read below TLS, a hello, goes to the library first.
  TlsSocket(boost::asio::ip::tcp::socket& socket, SSL_CTX& context, std::string hello);
  ~TlsSocket();
  TlsSocket(const TlsSocket&) = delete;
  TlsSocket& operator=(const TlsSocket&) = delete;

  SSL* Native() const { return ssl.get(); }

  // Before the handshake goes on with what its peer has sent, whole, it is given to the pause, told whether that holds
  // a hello, which runs it when it may. What comes next is read whole as a hello while the flag says so. Given a place
  // elsewhere, the library's part with each piece that the peer sent, where it computes and signs, is done there, on
  // another thread, and what it wrote is sent from here: so a stranger's is done at the strangers' priority.
  using Pause = std::function<void(bool isHello, std::function<void()> goOn)>;
  using Elsewhere = std::function<void(std::function<void()> work)>;
  void Handshake(Done handler, const bool& isHelloNext, Pause pause, Elsewhere elsewhere = nullptr);
  // The handler is called with the error and the bytes read.
  void ReadSome(boost::asio::mutable_buffer space, TlsDone handler);
  // Writes the bytes in whole; they must stay as they are until the handler is called.
  void Write(std::vector<boost::asio::const_buffer> pieces, Done handler);
  // Sends the TLS close, without waiting for the peer's.
  void Shutdown(Done handler);

  // What OpenSSL reads: first what was read below TLS, then, once the handshake is done, the socket.
  struct Incoming {
    std::string bytes;
    size_t taken = 0;
    boost::asio::ip::tcp::socket* socket = nullptr;
    bool readsSocket = false;
    bool isEnded = false;
  };

 private:
  using Step = std::function<int(size_t& bytes)>;

  // What a step of OpenSSL's came to: its error, and the bytes that it read or wrote.
  struct Outcome {
    int error = SSL_ERROR_NONE;
    size_t bytes = 0;

    bool GoesOn() const {
      return error == SSL_ERROR_NONE || error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
    }
    ErrorCode Failed() const {
      return error == SSL_ERROR_ZERO_RETURN ? ErrorCode(boost::asio::error::eof)
                                            : ErrorCode(boost::asio::error::connection_reset);
    }
  };

  void Drive(Step step, TlsDone handler);
  void DriveHere(Step step, TlsDone handler);
  Outcome Run(const Step& step);
  void GoOn(Step step, TlsDone handler, Outcome outcome);
  bool EndsAfterSending(const TlsDone& handler, const Outcome& outcome, const ErrorCode& sendFailed);
  bool SendNow(ErrorCode& error);
  void Send(std::function<void(const ErrorCode&)> next);
  void AwaitIncoming(Step step, TlsDone handler);
  void WriteFrom(std::vector<boost::asio::const_buffer> pieces, size_t next, Done handler);
  void Finish(TlsDone handler, ErrorCode error, size_t bytes = 0);

  boost::asio::ip::tcp::socket& socket;
  Incoming incoming;
  std::unique_ptr<SSL, decltype(&SSL_free)> ssl;
  std::string outgoing, sending;
  char peeked = 0;
  const bool* isHelloNext = nullptr;  // while the handshake lasts
  Pause pause;                        // while the handshake lasts
  Elsewhere elsewhere;                // while the handshake lasts, if its library's part is done elsewhere
};

}  // namespace Lumo::Server
