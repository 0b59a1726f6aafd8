#include "server/frame/https_session.h"

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <boost/asio/post.hpp>
#include <utility>
#include <variant>
#include <vector>

#include "server/frame/hello_gathering.h"

namespace Lumo::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A connection's hello and handshake, from its arrival, must be done within this.
constexpr auto kHandshakeTime = 3s;
// A request whose first byte has come must be in whole within this, head and body, however slowly it trickles.
constexpr auto kRequestTime = 10s;
// An answer is given this long, and the time to travel at the pace below, to reach its peer.
constexpr double kLeastBytesPerSecond = 256 << 10;
// A refusal of work that the server is too busy for goes out after this pause.
constexpr auto kHeldBackTime = 1s;
// After a refusal, what the peer still sends is read and dropped for this long, so that the refusal is not lost to
// the reset that closing over unread bytes would send.
constexpr auto kClosingTime = 1s;
constexpr std::string_view kBusy =
    "The server holds as much as it may for the requests and answers on their way. Try again in a moment.";
// A connection that waits for a request reads into a small buffer; one whose request has begun, a few kilobytes at a
// time, so that a small call stays within its connection's room, and a whole TLS record at a time once its body is
// larger than the room.
constexpr size_t kIdleReadBytes = 1 << 10;
constexpr size_t kSmallReadBytes = 4 << 10;
constexpr size_t kReadBytes = 16 << 10;
// What is read and dropped at a time in the lingering close.
constexpr size_t kDroppedBytes = 4 << 10;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// Whether the system still holds some of what was sent on the socket, not yet taken by the peer.
bool HoldsUnread(tcp::socket& socket) {
  int bytes = 0;
  return ioctl(socket.native_handle(), SIOCOUTQ, &bytes) == 0 && bytes > 0;
}

// Whether the system holds some of what was sent on the socket that it has not sent yet, as when the peer's window is
// full. What has gone out and waits to be acknowledged does not count: a client's system may delay that, as it does
// for the tickets that follow a handshake while the client waits for its answer.
bool HoldsUnsent(tcp::socket& socket) {
  int bytes = 0;
  return ioctl(socket.native_handle(), SIOCOUTQNSD, &bytes) == 0 && bytes > 0;
}

// The bytes that have come on the socket and wait to be read.
size_t BytesToRead(tcp::socket& socket) {
  int bytes = 0;
  return ioctl(socket.native_handle(), FIONREAD, &bytes) == 0 && bytes > 0 ? static_cast<size_t>(bytes) : 0;
}

// Whether the peer has ended its side of the connection, or reset it. The socket stays open while the server works
// for its request: it has no deadline then, nor can it be closed for a newcomer. A peer who ends its side before it
// has its answer has given the call up: the game's client never does so otherwise.
bool HasEnded(int descriptor) {
  pollfd watched{.fd = descriptor, .events = POLLRDHUP};
  return poll(&watched, 1, 0) == 1 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

std::string AddressOf(const tcp::socket& socket) {
  beast::error_code error;
  const auto remote = socket.remote_endpoint(error);
  return error ? std::string() : remote.address().to_string();
}

Clock::duration TravelTime(size_t bytes) {
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(bytes) / kLeastBytesPerSecond));
}

}  // namespace

// A whole request, with its share of the bound, which goes after it.
struct HttpsSession::HeldRequest {
  HeldBytes::Share share;
  HttpRequest request;
  bool keepsAlive = true;
};

// An answer on its way, its share going after it.
struct HttpsSession::HeldAnswer {
  HeldBytes::Share share;
  std::string head, body;
  bool closes = false;
};

HttpsSession::HttpsSession(SessionParts& parts, tcp::socket arrived, std::unique_ptr<Admission::Place> place)
    : parts(parts),
      executor(arrived.get_executor()),
      socket(std::move(arrived)),
      deadline(executor),
      place(std::move(place)),
      peer(AddressOf(socket)),
      isStrangers(parts.players && parts.players->IsStrangers(peer)),
      share(parts.held, room) {}

HttpsSession::~HttpsSession() {
  if (tls) parts.trim.Ask();
}

// It waits on its peer from its arrival, for the first byte of its hello and the rest of it, and holds no TLS state
// until its hello is whole in hand and its turn has come.
void HttpsSession::Start() {
  beast::error_code error;
  socket.non_blocking(true, error);
  if (error) return Close();
  place->CloseWith([session = weak_from_this()] {
    if (const auto self = session.lock()) asio::post(self->executor, [self] { self->Close(); });
  });
  place->Waits();
  ExpireAfter(kHandshakeTime);
  ReadHello(socket, hello, [self = shared_from_this()](const beast::error_code& error) {
    if (self->HasExpired()) return;
    if (error) return self->CloseAfterAlert();
    self->place->Works();
    // What is not a hello goes to the library out of turn, and what comes after it is read as a hello.
    if (!HoldsHello(self->hello)) {
      self->turn.isHelloNext = true;
      return self->Handshake(false);
    }
    self->Turns().Take(self->peer, [self] { asio::post(self->executor, [self] { self->Handshake(true); }); });
  });
}

// A deadline is kept while the connection's thread is busy with others, and its timer waits: whatever the connection
// would do next, it closes once its deadline has passed.
bool HttpsSession::HasExpired() {
  if (!socket.is_open() || Clock::now() < deadline.expiry()) return false;
  Close();
  return true;
}

// Closes the connection once the time has passed, unless another deadline is given before.
void HttpsSession::ExpireAfter(Clock::duration time) {
  deadline.expires_after(time);
  deadline.async_wait([session = weak_from_this()](const beast::error_code& error) {
    if (error) return;
    if (const auto self = session.lock()) self->Close();
  });
}

std::string_view HttpsSession::Buffered() const {
  return {static_cast<const char*>(buffer.data().data()), buffer.data().size()};
}

HandshakeTurns& HttpsSession::Turns() { return isStrangers ? parts.strangersTurns : parts.turns; }

// In its turn, unless what came is not a hello. The server's part done, the handshake waits on its peer until it ends.
void HttpsSession::Handshake(bool isInTurn) {
  if (isInTurn) turn.turns = &Turns();
  if (!socket.is_open() || HasExpired()) return turn.Release();
  tls.emplace(socket, parts.tls, std::move(hello));
  PointTo(tls->Native(), turn, ticket);
  place->Waits();
  tls->Handshake(
      [self = shared_from_this()](const beast::error_code& error) {
        self->turn.Release();
        if (error) return self->CloseAfterAlert();
        self->place->Works();
        self->WaitForRequest();
      },
      turn.isHelloNext,
      [session = weak_from_this()](bool isHello, std::function<void()> goOn) {
        if (const auto self = session.lock()) self->PauseForTheNextHello(isHello, std::move(goOn));
      },
      isStrangers ? parts.onStrangersThreads : nullptr);
}

// The hello that answers the server's question, whole in hand, takes a turn ahead of those that came after the first;
// one that came after what was not a hello takes its turn in the order of its coming. Any other record goes on out of
// turn, and the hello awaited is still to come.
void HttpsSession::PauseForTheNextHello(bool isHello, std::function<void()> goOn) {
  if (HasExpired()) return turn.Release();
  if (!isHello || !std::exchange(turn.isHelloNext, false)) return goOn();
  turn.turns = &Turns();
  Turns().Take(
      peer, [self = shared_from_this(), goOn = std::move(goOn)] { asio::post(self->executor, goOn); },
      std::exchange(turn.isAskedAgain, false));
}

void HttpsSession::WaitForRequest() {
  reading.emplace();
  if (buffer.size() > 0) {  // it came beside the last one
    Begin();
    return Take();
  }
  buffer.shrink_to_fit();
  ExpireAfter(std::chrono::seconds(kIdleSeconds));
  place->Waits();
  ReadSome(kIdleReadBytes);
}

// A request's first byte has come: it waits from now for the rest, and from before while its peer has not read the
// answers before it.
void HttpsSession::Begin() {
  isReading = true;
  ExpireAfter(kRequestTime);
  place->IsUnread(IsUnread());
  place->Works();
  place->Waits();
}

// What the connection holds for the request on its way, counted against the bound; false, with the request refused,
// when there is no room for it. The TLS record that has partly come is the connection's own, as the rest of its TLS
// state, and the bound on connections bounds it.
bool HttpsSession::Count(size_t bodyBytes) {
  if (share.Set(buffer.capacity() + (isReading ? bodyBytes : 0))) return true;
  Refuse(503, kBusy);
  return false;
}

size_t HttpsSession::BodyCapacity() { return reading ? reading->parser.get().body().capacity() : 0; }

void HttpsSession::ReadSome(size_t bytes) {
  const auto space = buffer.prepare(bytes);
  if (!Count(BodyCapacity())) return;
  tls->ReadSome(space, [self = shared_from_this()](const beast::error_code& error, size_t read) {
    if (self->HasExpired()) return;
    if (error) return self->CloseAfterAlert();
    self->buffer.commit(read);
    if (!self->isReading) self->Begin();
    self->Take();
  });
}

// Takes what the buffer holds into the request: reads more, refuses, or hands the whole request to a worker.
void HttpsSession::Take() {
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
bool HttpsSession::TakeHead() {
  auto checked = reading->Checked();
  if (const int* status = std::get_if<int>(&checked)) {
    Refuse(*status);
    return false;
  }
  head = std::move(std::get<RequestHead>(checked));
  return true;
}

// The body grows by what has come of it, its room reserved and counted before the bytes go in: twice what it had, as
// a string grows, but never past its announced length.
bool HttpsSession::MakeRoomForBody() {
  std::string& body = reading->parser.get().body();
  const size_t wanted = body.size() + std::min(buffer.size(), head->bodyBytes - body.size());
  if (wanted <= body.capacity()) return true;
  const size_t size = std::max(wanted, std::min(2 * body.capacity(), head->bodyBytes));
  if (!Count(size)) return false;
  body.reserve(size);
  return true;
}

void HttpsSession::SendContinue() {
  tls->Write({asio::buffer(kContinue)}, [self = shared_from_this()](const beast::error_code& error) {
    if (error) return self->CloseAfterAlert();
    self->Take();
  });
}

// While the server works for the request, the connection waits on no one: the request's deadline is its peer's, and
// left to run it cut a call that the server took longer with, its answer lost, though the client waits longer for it.
void HttpsSession::Serve() {
  deadline.cancel();
  auto request = std::make_shared<HeldRequest>(HeldRequest{
      .share = share.Part(BodyCapacity()), .request = std::move(head->request), .keepsAlive = head->keepsAlive});
  request->request.body = std::move(reading->parser.get().body());
  request->request.arrived = Clock::now();
  request->request.peer = peer;
  request->request.isPeerGone = [isClosed = isClosed, descriptor = socket.native_handle()] {
    return *isClosed || HasEnded(descriptor);
  };
  EndRequest();
  parts.workers.Add(
      [self = shared_from_this(), request = std::move(request)]() mutable { Answer(self, std::move(request)); },
      !ReadsItsAnswers());
}

// On a worker's thread; the answer goes out on the connection's strand.
void HttpsSession::Answer(const std::shared_ptr<HttpsSession>& self, std::shared_ptr<HeldRequest> request) {
  auto answered = std::make_shared<HeldAnswer>();
  bool isHeldBack = false;
  try {
    HttpResponse response = self->parts.answer(request->request);
    isHeldBack = response.isHeldBack;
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
  answered->share = HeldBytes::Share(self->parts.held, self->room);
  if (!answered->share.Set(answered->head.size() + answered->body.size())) {
    answered->head = WriteRefusal(503, kBusy);
    answered->body = {};
    answered->closes = true;
  }
  asio::post(self->executor, [self, answered = std::move(answered), isHeldBack]() mutable {
    if (isHeldBack) return self->HoldBack(std::move(answered));
    self->Send(std::move(answered));
  });
}

// The answer waits out its pause as the connection waits on its peer; closed meanwhile, it goes to no one.
void HttpsSession::HoldBack(std::shared_ptr<HeldAnswer> answer) {
  place->Waits();
  deadline.expires_after(kHeldBackTime);
  deadline.async_wait([self = shared_from_this(), answer = std::move(answer)](const beast::error_code& error) mutable {
    if (error || !self->socket.is_open()) return;
    self->place->Works();
    self->Send(std::move(answer));
  });
}

// The server works for it until its answer goes out.
void HttpsSession::EndRequest() {
  place->Works();
  reading.reset();
  head.reset();
  isReading = false;
  share.Set(buffer.capacity());
}

void HttpsSession::Refuse(int status, std::string_view reason) {
  EndRequest();
  buffer.consume(buffer.size());
  auto refusal = std::make_shared<HeldAnswer>();
  refusal->head = WriteRefusal(status, reason);
  refusal->closes = true;
  Send(std::move(refusal));
}

// An answer waits on its peer to read it: one that its peer does not read may be closed for a newcomer, as an idle
// connection may, once it has waited longest. Once it is written, what the system still holds of it, or a request
// that its peer sent before it, keeps the connection waiting on its peer from the answer's start, while the server
// serves the requests that came beside it.
void HttpsSession::Send(std::shared_ptr<HeldAnswer> answer) {
  sending = std::move(answer);
  isAheadOfItsAnswers = !sending->closes && HasNextRequest();
  ExpireAfter(kRequestTime + TravelTime(sending->head.size() + sending->body.size()));
  place->Waits();
  tls->Write({asio::buffer(std::as_const(sending->head)), asio::buffer(std::as_const(sending->body))},
             [self = shared_from_this()](const beast::error_code& error) {
               const bool closes = self->sending->closes;
               self->sending.reset();
               if (!error) self->place->IsUnread(self->IsUnread());
               self->place->Works();
               if (error) return self->CloseAfterAlert();
               if (closes) return self->CloseLingering();
               self->WaitForRequest();
             });
}

// Whether something of the next request has come: what is read of it, what the library holds, what the system holds.
bool HttpsSession::HasNextRequest() {
  return buffer.size() > 0 || SSL_has_pending(tls->Native()) == 1 || BytesToRead(socket) > 0;
}

// Whether its peer has yet to read some of its answers: the system holds some of them, or the peer sent the request
// that came after the last one before that answer went out, which a client that reads each answer before it asks
// again never does.
bool HttpsSession::IsUnread() { return isAheadOfItsAnswers || HoldsUnread(socket); }

// Whether its peer reads its answers as they come, so that its request goes in the workers' first line: it did not
// send the request before the answer before it went out, and its window takes what the server sends.
bool HttpsSession::ReadsItsAnswers() { return !isAheadOfItsAnswers && !HoldsUnsent(socket); }

// The lingering close: the TLS close goes after the refusal without waiting for the peer's, then the end of what this
// side sends; what the peer still sends is read below TLS and dropped until it ends the connection too or the second
// is up.
void HttpsSession::CloseLingering() {
  EndRequest();
  buffer = beast::flat_buffer();
  ExpireAfter(kClosingTime);
  SSL_set_shutdown(tls->Native(), SSL_RECEIVED_SHUTDOWN);
  tls->Shutdown([self = shared_from_this()](const beast::error_code& error) {
    if (error) return self->Close();
    beast::error_code ignored;
    self->socket.shutdown(tcp::socket::shutdown_send, ignored);
    self->place->Waits();
    self->Drop();
  });
}

// After TLS has failed: what it sent last, the alert that says why among it, reaches the peer before the close, as a
// refusal does. A connection closed already, at its deadline or for a newcomer, ends at once.
void HttpsSession::CloseAfterAlert() {
  if (!socket.is_open()) return;
  beast::error_code error;
  socket.shutdown(tcp::socket::shutdown_send, error);
  if (error) return Close();
  buffer = beast::flat_buffer();
  ExpireAfter(kClosingTime);
  place->Waits();
  Drop();
}

void HttpsSession::Drop() {
  isDropping = true;
  socket.async_read_some(buffer.prepare(kDroppedBytes),
                         [self = shared_from_this()](const beast::error_code& error, size_t) {
                           if (error) return self->Close();
                           self->Drop();
                         });
}

// Ends every operation of the connection; it goes once their handlers have run. One that has begun no TLS has nothing
// to be told, and is reset rather than closed, so that neither side keeps what a polite close leaves behind: a crowd
// who connect again as fast as they are closed at the cap made the server close some 15,000 a second. So is one cut,
// at its deadline or for a newcomer, while the system holds answers that its peer has not read: a polite close sends
// its end after them, which a peer who does not read never receives, and the system kept each such connection, and
// what it held, long after the server had closed it, while its peer took it for open. What a lingering close has
// told its peer is left to reach it.
void HttpsSession::Close() {
  *isClosed = true;
  beast::error_code ignored;
  if (!tls || (!isDropping && HoldsUnread(socket))) socket.set_option(tcp::socket::linger(true, 0), ignored);
  socket.close(ignored);
}

}  // namespace Lumo::Server
