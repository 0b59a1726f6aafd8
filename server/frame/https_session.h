// One peer's connection to the HTTPS front, from its arrival to its end, on a strand of its own: its hello read whole
// below TLS, its handshake in its turn, then its requests read strictly, each handed whole to the workers, and their
// answers sent in turn. Each operation is given its deadline as it starts, on a timer of the connection's own, which
// closes the socket when it passes: the hello and the handshake 3 s from the arrival, the wait for a request 5 s, the
// request 10 s from its first byte, the server's work on it none, the answer its travel, the lingering close its
// second. What its request and its answer hold is counted against the front's bound as it is held, and while it
// waits on its peer its place at the cap may go to a newcomer (admission.h). A peer that has not read its answers, or
// sent a request before it had the answer before, has its requests served after those of the peers that read theirs
// (workers.h).
#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/frame/admission.h"
#include "server/frame/handshake_turns.h"
#include "server/frame/held_bytes.h"
#include "server/frame/http_message.h"
#include "server/frame/memory_trim.h"
#include "server/frame/players_addresses.h"
#include "server/frame/request_reading.h"
#include "server/frame/tls_context.h"
#include "server/frame/tls_socket.h"
#include "server/frame/workers.h"

namespace Lumo::Server {

// A kept-alive connection that sends nothing for this long after an answer is closed. Each answer announces it.
constexpr int kIdleSeconds = 5;

// What the sessions of one front share. A stranger's handshake (players_addresses.h) takes the strangers' turns, and
// the library's part of it, where it computes and signs, is handed to the strangers' threads, at the lowest priority.
struct SessionParts {
  SSL_CTX& tls;
  HandshakeTurns& turns;
  HeldBytes& held;
  MemoryTrim& trim;
  Workers& workers;
  const std::function<HttpResponse(const HttpRequest&)>& answer;
  PlayersAddresses* players = nullptr;  // none tells no stranger apart
  HandshakeTurns& strangersTurns;
  std::function<void(std::function<void()> work)> onStrangersThreads;
};

class HttpsSession : public std::enable_shared_from_this<HttpsSession> {
 public:
  HttpsSession(SessionParts& parts, boost::asio::ip::tcp::socket socket, std::unique_ptr<Admission::Place> place);
  // Its TLS state goes back to the system with the others of a burst.
  ~HttpsSession();
  HttpsSession(const HttpsSession&) = delete;
  HttpsSession& operator=(const HttpsSession&) = delete;

  void Start();

 private:
  struct HeldRequest;
  struct HeldAnswer;

  bool HasExpired();
  void ExpireAfter(std::chrono::steady_clock::duration time);
  HandshakeTurns& Turns();
  void Handshake(bool isInTurn);
  void PauseForTheNextHello(bool isHello, std::function<void()> goOn);
  void WaitForRequest();
  void Begin();
  bool Count(size_t bodyBytes);
  size_t BodyCapacity();
  void ReadSome(size_t bytes);
  void Take();
  bool TakeHead();
  bool MakeRoomForBody();
  void SendContinue();
  void Serve();
  static void Answer(const std::shared_ptr<HttpsSession>& self, std::shared_ptr<HeldRequest> request);
  void EndRequest();
  void Refuse(int status, std::string_view reason = {});
  void HoldBack(std::shared_ptr<HeldAnswer> answer);
  void Send(std::shared_ptr<HeldAnswer> answer);
  bool HasNextRequest();
  bool IsUnread();
  bool ReadsItsAnswers();
  void CloseLingering();
  void CloseAfterAlert();
  void Drop();
  void Close();
  std::string_view Buffered() const;

  SessionParts& parts;
  boost::asio::any_io_executor executor;
  boost::asio::ip::tcp::socket socket;
  boost::asio::steady_timer deadline;
  std::unique_ptr<Admission::Place> place;
  std::string peer;  // its address
  bool isStrangers = false;
  std::shared_ptr<std::atomic<bool>> isClosed = std::make_shared<std::atomic<bool>>(false);
  std::string hello;               // read below TLS, until the handshake takes it
  HeldTurn turn;                   // while its handshake does the server's part, before the TLS state that points to it
  std::optional<uint64_t> ticket;  // the fingerprint of the one that resumed it, before the TLS state that points to it
  std::optional<TlsSocket> tls;    // from its handshake on
  boost::beast::flat_buffer buffer;
  HeldBytes::Room room;    // before the shares that use it
  HeldBytes::Share share;  // what the request on its way holds
  bool isReading = false;  // its first byte has come
  std::optional<HeadReading> reading;
  std::optional<RequestHead> head;
  std::shared_ptr<HeldAnswer> sending;
  bool isDropping = false;  // in its lingering close, its end sent
  // Its peer had sent the next request before the last answer went out, so that it had not read that answer.
  bool isAheadOfItsAnswers = false;
};

}  // namespace Lumo::Server
