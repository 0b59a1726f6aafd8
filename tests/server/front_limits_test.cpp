// What the front takes on at once, tried with bounds small enough to reach: the turns of its handshakes, the rooms of
// its connections, and the number of connections.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/frame/certificate.h"
#include "server/frame/handshake_turns.h"
#include "server/frame/held_bytes.h"
#include "server/frame/https_listener.h"
#include "server/frame/used_tickets.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/tls_peer.h"

namespace Lumo {
namespace {

// A front of its own that answers every request with 200, by default at once.
struct SmallFront {
  explicit SmallFront(
      Server::FrontLimits limits,
      std::function<Server::HttpResponse(const Server::HttpRequest&)> answer =
          [](const Server::HttpRequest&) { return Server::HttpResponse{.body = "ok"}; },
      Server::PlayersAddresses* players = nullptr)
      : listener(
            [&] {
              Server::EnsureCertificate(folder.path / "certificate.pem", folder.path / "key.pem");
              return folder.path / "certificate.pem";
            }(),
            folder.path / "key.pem", 0, std::move(answer), limits, players) {}

  int Port() const { return listener.Port(); }

  TemporaryFolder folder;
  Server::HttpsListener listener;
};

// A peer that sends its TLS hello and then nothing more, so that its handshake, once begun, holds its turn.
class StalledHello {
 public:
  StalledHello(SSL_CTX& context, int port, SSL_SESSION* offered = nullptr) : socket(ConnectTo(port)) {
    const std::string hello = HelloOf(context, offered);
    isSent = socket >= 0 && !hello.empty() &&
             send(socket, hello.data(), hello.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(hello.size());
  }
  ~StalledHello() { Close(); }
  StalledHello(const StalledHello&) = delete;
  StalledHello& operator=(const StalledHello&) = delete;

  bool IsSent() const { return isSent; }
  // Whether the server's part of the handshake has come within the time.
  bool IsAnsweredWithin(int milliseconds) const {
    pollfd waiting{.fd = socket, .events = POLLIN};
    return poll(&waiting, 1, milliseconds) == 1;
  }
  // Whether the server has ended the connection, what it sent before dropped.
  bool IsEnded() const { return IsClosed(socket); }
  void Close() {
    if (socket >= 0) close(socket);
    socket = -1;
  }

 private:
  int socket;
  bool isSent = false;
};

const std::string kGet = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// Where a handler waits until the test lets it go on: it says when a request has reached it, and opens once.
class Gate {
 public:
  // In the handler.
  void Pass() {
    std::call_once(reaching, [&] { reached.set_value(); });
    isOpen.wait();
  }
  // Whether a request reached it within a few seconds.
  bool IsReached() { return reachedFuture.wait_for(std::chrono::seconds(5)) == std::future_status::ready; }
  void Open() {
    std::call_once(opening, [&] { opened.set_value(); });
  }

 private:
  std::promise<void> reached, opened;
  std::future<void> reachedFuture = reached.get_future();
  std::shared_future<void> isOpen = opened.get_future().share();
  std::once_flag reaching, opening;
};

// Opens the gates as it goes, before the front that it follows, whatever fails first: the front waits for its workers.
struct OpenedAtTheEnd {
  std::vector<Gate*> gates;
  ~OpenedAtTheEnd() {
    for (Gate* gate : gates) gate->Open();
  }
};

// A TCP connection that has sent these bytes, or -1.
int Sending(int port, std::string_view bytes) {
  const int socket = ConnectTo(port);
  if (socket >= 0 && send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) {
    close(socket);
    return -1;
  }
  return socket;
}

// Hellos take their turns in the order they came, whatever they offer: one that offered a session to resume went
// before every full handshake that waited, and any peer may offer one, another server's or one this server gave it.
TEST(FrontTurns, GiveAHelloThatOffersATicketNoTurnAheadOfAFullHandshakeThatCameFirst) {
  Server::HandshakeTurns turns(1);
  std::vector<std::string> begun;
  const std::string peer = "127.0.0.1";
  turns.Take(peer, [&] { begun.emplace_back("first"); });
  turns.Take(peer, [&] { begun.emplace_back("full handshake"); });
  turns.Take(peer, [&] { begun.emplace_back("hello offering a ticket"); });
  EXPECT_EQ(begun, std::vector<std::string>{"first"});
  turns.Done();
  EXPECT_EQ(begun, (std::vector<std::string>{"first", "full handshake"}));
  turns.Done();
  EXPECT_EQ(begun, (std::vector<std::string>{"first", "full handshake", "hello offering a ticket"}));
  turns.Done();
  turns.Take(peer, [&] { begun.emplace_back("later"); });
  EXPECT_EQ(begun.back(), "later");
  // A handshake that goes on with the hello that the server asked again for came in its order already.
  turns.Take(peer, [&] { begun.emplace_back("hello after"); });
  turns.Take(peer, [&] { begun.emplace_back("answer to the question"); }, true);
  turns.Done();
  EXPECT_EQ(begun.back(), "answer to the question");
}

// The turns go to the addresses in turn, the one served least lately first: a crowd's hellos on one address keep
// another's waiting behind one of theirs at most, however many of them came before it.
TEST(FrontTurns, GoToTheAddressServedLeastLatelyFirst) {
  Server::HandshakeTurns turns(1);
  std::vector<std::string> begun;
  for (int index = 1; index <= 4; ++index)
    turns.Take("10.0.0.1", [&, index] { begun.push_back("crowd " + std::to_string(index)); });
  turns.Take("10.0.0.2", [&] { begun.emplace_back("player"); });
  turns.Take("10.0.0.3", [&] { begun.emplace_back("another"); });
  for (int index = 0; index < 5; ++index) turns.Done();
  EXPECT_EQ(begun, (std::vector<std::string>{"crowd 1", "crowd 2", "player", "another", "crowd 3", "crowd 4"}));
}

// A handshake holds its turn while the server does its part, not while it waits for the peer: peers who send their
// hellos, one offering a ticket that another server gave, and then stall, leave the one turn to a player.
TEST(FrontTurns, AreNotHeldByPeersWhoStallTheirHandshakes) {
  const SmallFront front({.handshakes = 1});
  const SmallFront other({});
  const TlsClient client;
  SSL_SESSION* foreign = nullptr;
  {
    TlsPeer elsewhere(*client.context, other.Port());
    ASSERT_TRUE(elsewhere.Send(kGet));
    ASSERT_EQ(elsewhere.ReadAnswer(), 200);
    // A copy, taken before its connection goes without a TLS close, after which the library offers it no more.
    SSL_SESSION* given = elsewhere.Session();
    foreign = given ? SSL_SESSION_dup(given) : nullptr;
    SSL_SESSION_free(given);
  }
  ASSERT_NE(foreign, nullptr);
  std::vector<std::unique_ptr<StalledHello>> stalled;
  for (int index = 0; index < 4; ++index) {
    stalled.push_back(std::make_unique<StalledHello>(*client.context, front.Port(), index % 2 ? foreign : nullptr));
    ASSERT_TRUE(stalled.back()->IsSent());
  }
  SSL_SESSION_free(foreign);
  for (const auto& peer : stalled) EXPECT_TRUE(peer->IsAnsweredWithin(2000));
  TlsPeer player(*client.context, front.Port());
  ASSERT_TRUE(player.IsOpen());
  ASSERT_TRUE(player.Send(kGet));
  EXPECT_EQ(player.ReadAnswer(), 200);
  EXPECT_FALSE(player.IsResumed());
  // It was served before any of them was cut at its deadline.
  for (const auto& peer : stalled) EXPECT_FALSE(peer->IsEnded());
}

// A turn goes only to a hello that is whole in hand: peers who send the first byte of theirs, or all of it but its last
// byte, and wait, leave the one turn to a player, and each keeps only its own connection waiting, until its deadline.
TEST(FrontTurns, AreGivenOnlyToAHelloThatIsWholeInHand) {
  const SmallFront front({.handshakes = 1});
  const TlsClient client;
  const std::string hello = HelloOf(*client.context);
  ASSERT_GT(hello.size(), 5u);
  const int firstByte = Sending(front.Port(), hello.substr(0, 1));
  const int allButTheLast = Sending(front.Port(), hello.substr(0, hello.size() - 1));
  ASSERT_GE(firstByte, 0);
  ASSERT_GE(allButTheLast, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  TlsPeer player(*client.context, front.Port());
  ASSERT_TRUE(player.IsOpen());
  ASSERT_TRUE(player.Send(kGet));
  EXPECT_EQ(player.ReadAnswer(), 200);
  // It was served while both still waited on their own.
  EXPECT_FALSE(IsClosed(firstByte));
  EXPECT_FALSE(IsClosed(allButTheLast));
  EXPECT_TRUE(EndsWithin(firstByte, 4000));
  EXPECT_TRUE(EndsWithin(allButTheLast, 4000));
  close(firstByte);
  close(allButTheLast);
}

// A record that is not a hello never takes a turn: peers who answer the server's question for another hello with an
// alert, or with a change of cipher spec and an alert, and say no more, leave the one turn to a player, keeping only
// their own connections waiting, until their deadlines.
TEST(FrontTurns, AreNotTakenByAnAlertThatAnswersTheQuestionForAnotherHello) {
  const SmallFront front({.handshakes = 1});
  const std::string hello = HelloThatIsAskedAgain();
  std::vector<int> peers;
  for (const std::string& answer :
       {std::string(kCanceledAlert), "\x14\x03\x03\x00\x01\x01" + std::string(kCanceledAlert)}) {
    const int socket = Sending(front.Port(), hello);
    ASSERT_GE(socket, 0);
    pollfd asked{.fd = socket, .events = POLLIN};
    ASSERT_EQ(poll(&asked, 1, 2000), 1);
    ASSERT_EQ(send(socket, answer.data(), answer.size(), MSG_NOSIGNAL), static_cast<ssize_t>(answer.size()));
    peers.push_back(socket);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const TlsClient client;
  TlsPeer player(*client.context, front.Port());
  ASSERT_TRUE(player.IsOpen());
  ASSERT_TRUE(player.Send(kGet));
  EXPECT_EQ(player.ReadAnswer(), 200);
  // Each is still open as the player is served; waiting for the first to reach its deadline would let the second,
  // opened a moment later, reach its own before it is looked at.
  for (size_t index = 0; index < peers.size(); ++index) EXPECT_FALSE(IsClosed(peers[index])) << index;
  for (size_t index = 0; index < peers.size(); ++index) {
    EXPECT_TRUE(EndsWithin(peers[index], 4000)) << index;
    close(peers[index]);
  }
}

// Strangers who each keep a request of some tens of kilobytes on its way take the common part, and are refused past
// it; a player's small call, in its own connection's room, is never.
TEST(FrontRooms, LeaveAPlayersSmallCallItsRoomHoweverManyStrangersHoldSmallRequests) {
  constexpr size_t kRoom = Server::HeldBytes::kRoomBytes, kConnections = 10;
  Server::MemoryTrim trim;
  Server::HeldBytes held(trim, 4 * kRoom);
  std::deque<Server::HeldBytes::Room> rooms(kConnections);
  std::vector<Server::HeldBytes::Share> strangers;
  int refused = 0;
  for (size_t index = 0; index + 1 < kConnections; ++index) {
    strangers.emplace_back(held, rooms[index]);
    refused += !strangers.back().Set(kRoom + kRoom / 2);
  }
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(held.Common(), 4 * kRoom);
  // A stranger's share that shrinks gives back the common part first.
  ASSERT_TRUE(strangers[0].Set(kRoom));
  EXPECT_EQ(held.Common(), 4 * kRoom - kRoom / 2);

  Server::HeldBytes::Share player(held, rooms.back());
  EXPECT_TRUE(player.Set(kRoom / 2));
  // The request goes to a worker, and its answer is counted in the same room.
  Server::HeldBytes::Share request = player.Part(kRoom / 4);
  Server::HeldBytes::Share answer(held, rooms.back());
  EXPECT_TRUE(answer.Set(kRoom / 2));
  EXPECT_FALSE(answer.Set(2 * kRoom));
  EXPECT_EQ(answer.Bytes(), kRoom / 2);

  strangers.clear();
  request = {};
  answer = {};
  EXPECT_EQ(held.Common(), 0u);
}

// At its bound on connections, the front closes for a newcomer the one that has waited longest on its peer, whether it
// idles after an answer or has a request on its way; with none waiting, only answers being made, it closes the newcomer
// at once, rather than leave it in the backlog.
TEST(FrontConnections, CloseTheOneThatHasWaitedLongestOnItsPeerForANewcomerAtTheBoundAndTheNewcomerWhenNoneWaits) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  const SmallFront front({.connections = 3}, [released](const Server::HttpRequest& request) {
    if (request.path == "/held") released.wait();
    return Server::HttpResponse{.body = "ok"};
  });
  const TlsClient client;
  std::map<std::string, std::unique_ptr<TlsPeer>> peers;
  const auto call = [&](const std::string& name) {
    auto& peer = peers[name];
    if (!peer) peer = std::make_unique<TlsPeer>(*client.context, front.Port());
    ASSERT_TRUE(peer->Send(kGet));
    ASSERT_EQ(peer->ReadAnswer(), 200);
  };
  const auto isClosed = [&](const std::string& name) { return peers[name]->EndsWithin(2000); };
  for (const char* name : {"first", "second", "third"}) call(name);
  call("fourth");
  EXPECT_TRUE(isClosed("first"));
  // The fourth's place among those that wait is taken once its answer has gone out, which can come after the peer
  // has read it: the second's request must begin after that.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(peers["second"]->Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
  // Once the server has read its first bytes.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  call("fifth");
  EXPECT_TRUE(isClosed("third"));
  call("sixth");
  EXPECT_TRUE(isClosed("fourth"));
  // The request on its way has waited longer than the fifth and the sixth have idled.
  call("seventh");
  EXPECT_TRUE(isClosed("second"));

  for (const char* name : {"fifth", "sixth", "seventh"}) ASSERT_TRUE(peers[name]->Send("GET /held HTTP/1.1\r\n\r\n"));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const int over = ConnectTo(front.Port());
  ASSERT_GE(over, 0);
  // Its hello would have 3 s.
  EXPECT_TRUE(EndsWithin(over, 1000));
  close(over);
  release.set_value();
  for (const char* name : {"fifth", "sixth", "seventh"}) EXPECT_EQ(peers[name]->ReadAnswer(), 200);
}

// At a cap of two connections, one of them the connection that must go: a kept connection calls and idles, a
// newcomer comes and is served, the check says whether the first was closed for it, and the kept one is served again.
void ExpectANewcomerToCloseItBeforeAKeptOne(SSL_CTX& context, int port, const std::function<bool()>& isClosed) {
  TlsPeer kept(context, port);
  ASSERT_TRUE(kept.Send(kGet));
  ASSERT_EQ(kept.ReadAnswer(), 200);
  TlsPeer newcomer(context, port);
  ASSERT_TRUE(newcomer.Send(kGet));
  EXPECT_EQ(newcomer.ReadAnswer(), 200);
  EXPECT_TRUE(isClosed());
  ASSERT_TRUE(kept.Send(kGet));
  EXPECT_EQ(kept.ReadAnswer(), 200);
}

// A connection that has sent nothing waits on its peer from its arrival: at the cap it is closed for a newcomer before
// a kept connection that has idled since, less long.
TEST(FrontConnections, CloseASilentConnectionForANewcomerBeforeAKeptOneThatHasWaitedLess) {
  const SmallFront front({.connections = 2});
  const TlsClient client;
  const int silent = ConnectTo(front.Port());
  ASSERT_GE(silent, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ExpectANewcomerToCloseItBeforeAKeptOne(*client.context, front.Port(), [&] { return EndsWithin(silent, 1000); });
  close(silent);
}

// An answer waits on its peer to read it: a peer who asks for an answer larger than the system holds for a connection
// and reads none of it has waited longest once its answer stops going out, and is closed for a newcomer before a kept
// connection that has idled since.
TEST(FrontConnections, CloseOneWhoseAnswerItsPeerDoesNotReadForANewcomerBeforeAKeptOne) {
  const SmallFront front({.connections = 2}, [](const Server::HttpRequest& request) {
    return Server::HttpResponse{.body = request.path == "/large" ? std::string(32 << 20, 'a') : "ok"};
  });
  const TlsClient client;
  TlsPeer unread(*client.context, front.Port());
  ASSERT_TRUE(unread.Send("GET /large HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  // Once what the system holds for the connection is full.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // What had come of its answer, and then the end.
  ExpectANewcomerToCloseItBeforeAKeptOne(*client.context, front.Port(), [&] { return unread.ReadAnswer() == 0; });
}

// Whether the peer is told, within the time, that the connection has ended, without reading what came before.
bool IsToldOfItsEndWithin(int socket, int milliseconds) {
  pollfd waiting{.fd = socket, .events = POLLRDHUP};
  return poll(&waiting, 1, milliseconds) == 1 && (waiting.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// An answer that its peer has not read keeps its connection waiting on that peer while the server goes on to serve the
// requests sent beside it: a peer who sends two at once and reads neither answer has waited on its peer since the
// first went out, and is closed for a newcomer before a kept connection that has idled since, while its second request
// is with a worker. It is told so, though it reads nothing: a polite close would wait behind the answer it left.
TEST(FrontConnections, CloseAPeerWhoReadsNoneOfItsPipelinedAnswersForANewcomerBeforeAKeptOne) {
  std::promise<void> reached, release;
  const std::shared_future<void> released = release.get_future().share();
  const SmallFront front({.connections = 2}, [&reached, released](const Server::HttpRequest& request) {
    if (request.path == "/held") {
      reached.set_value();
      released.wait();
    }
    return Server::HttpResponse{.body = request.path == "/page" ? std::string(16 << 10, 'a') : "ok"};
  });
  // The worker goes on before the front ends, whatever fails first.
  const std::unique_ptr<std::promise<void>, void (*)(std::promise<void>*)> releasing(
      &release, [](std::promise<void>* promise) { promise->set_value(); });
  const TlsClient client;
  // It asks the system to hold as little as it may for it, so that the page's answer stays partly unread.
  TlsPeer unread(*client.context, front.Port(), nullptr, 1);
  ASSERT_TRUE(
      unread.Send("GET /page HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\nGET /held HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  // The page's answer has gone out, and the second request is with a worker.
  ASSERT_EQ(reached.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
  ExpectANewcomerToCloseItBeforeAKeptOne(*client.context, front.Port(),
                                         [&] { return IsToldOfItsEndWithin(unread.Descriptor(), 2000); });
}

// A request of a peer who reads its answers is served before those that a peer sent before it had read the answers
// before them, whichever came first: a peer who sends many requests at once and reads none is served as the workers
// have nothing else to do. With one worker: held first by the pipelining peer's first request, then by another
// peer's, while the pipelining peer's second request comes; a player's request, which comes after it, goes first.
TEST(FrontWorkers, ServeAPeerWhoReadsItsAnswersBeforeThePipelinedRequestsOfOneWhoReadsNone) {
  std::mutex mutex;
  std::vector<std::string> served;
  Gate first, held;
  const SmallFront front({.workers = 1}, [&](const Server::HttpRequest& request) {
    {
      const std::lock_guard lock(mutex);
      served.push_back(request.path);
    }
    if (request.path == "/first") first.Pass();
    if (request.path == "/held") held.Pass();
    return Server::HttpResponse{.body = "ok"};
  });
  const OpenedAtTheEnd opening{{&first, &held}};
  const TlsClient client;
  TlsPeer pipelining(*client.context, front.Port(), nullptr, 1);
  std::string requests = "GET /first HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  for (int index = 0; index < 3; ++index) requests += "GET /pipelined HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  ASSERT_TRUE(pipelining.Send(requests));
  ASSERT_TRUE(first.IsReached());
  TlsPeer other(*client.context, front.Port());
  ASSERT_TRUE(other.Send("GET /held HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  // Once the server has read it and it waits for the worker.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  first.Open();
  ASSERT_TRUE(held.IsReached());
  // Once the first answer has gone out and the pipelining peer's second request waits for the worker.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  TlsPeer player(*client.context, front.Port());
  ASSERT_TRUE(player.Send("GET /player HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  held.Open();
  EXPECT_EQ(other.ReadAnswer(), 200);
  EXPECT_EQ(player.ReadAnswer(), 200);
  const std::lock_guard lock(mutex);
  ASSERT_GE(served.size(), 3u);
  EXPECT_EQ(std::vector(served.begin(), served.begin() + 3), (std::vector<std::string>{"/first", "/held", "/player"}));
}

// A peer who sends many requests at once and reads none of the answers has no more of them served once the system
// holds a few of its answers unsent: it costs the workers no more while it does not read, and a peer who reads goes on.
TEST(FrontConnections, ServeNoMoreOfThePipelinedRequestsOfAPeerWhoReadsNoneOfTheAnswers) {
  constexpr int kRequests = 200;
  std::atomic<int> served = 0;
  const SmallFront front({}, [&served](const Server::HttpRequest&) {
    ++served;
    return Server::HttpResponse{.body = std::string(8 << 10, 'a')};
  });
  std::string requests;
  for (int index = 0; index < kRequests; ++index) requests += kGet;
  const TlsClient client;
  TlsPeer unread(*client.context, front.Port(), nullptr, 1);
  ASSERT_TRUE(unread.Send(requests));
  // Time to serve them all, were they served.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_LT(served, 32);
  // Read, they are answered in turn.
  int answered = 0;
  while (answered < kRequests && unread.ReadAnswer() == 200) ++answered;
  EXPECT_EQ(answered, kRequests);
}

// The reason for the library's refusal, as its peer was told it in an alert; 0 when the handshake was made.
unsigned long RefusalOfHandshake(SSL_CTX& context, int port) {
  const int socket = ConnectTo(port);
  SSL* tls = SSL_new(&context);
  SSL_set_fd(tls, socket);
  ERR_clear_error();
  const unsigned long reason = SSL_connect(tls) == 1 ? 0 : ERR_GET_REASON(ERR_peek_last_error());
  SSL_free(tls);
  close(socket);
  return reason;
}

// A hello longer than a record is refused: what the library grew to read it would stay until the handshake ends, past
// its turn, for as long as its peer stalls. One of some kilobytes is served. A refusal comes with its alert, which
// tells the peer why, rather than a bare close.
TEST(FrontHellos, AreServedUpToARecordAndRefusedPastItWithTheirAlert) {
  const SmallFront front({});
  for (const auto& [bytes, isServed] : {std::pair{12 << 10, true}, {17 << 10, false}, {60 << 10, false}}) {
    SCOPED_TRACE(bytes);
    PaddedHellos hellos(bytes);
    TlsPeer peer(*hellos.client.context, front.Port());
    EXPECT_EQ(peer.IsOpen(), isServed);
    if (isServed) EXPECT_TRUE(peer.Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") && peer.ReadAnswer() == 200);
    if (!isServed) EXPECT_EQ(RefusalOfHandshake(*hellos.client.context, front.Port()), SSL_R_TLSV1_ALERT_DECODE_ERROR);
  }
  const TlsClient old;
  SSL_CTX_set_min_proto_version(old.context, TLS1_1_VERSION);
  SSL_CTX_set_max_proto_version(old.context, TLS1_1_VERSION);
  SSL_CTX_set_security_level(old.context, 0);
  EXPECT_EQ(RefusalOfHandshake(*old.context, front.Port()), SSL_R_TLSV1_ALERT_PROTOCOL_VERSION);
}

// A call whose hello goes in records of one byte each, the rest of the handshake and the request as the library
// makes them: the status of its answer, 0 when none came.
int CallWithAHelloInOneByteRecords(SSL_CTX& context, int port) {
  const int socket = ConnectTo(port);
  SSL* tls = SSL_new(&context);
  BIO* written = BIO_new(BIO_s_mem());
  BIO* read = BIO_new(BIO_s_mem());
  SSL_set_bio(tls, read, written);
  SSL_set_connect_state(tls);
  const auto flush = [&](bool isHello) {
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(written, &bytes);
    std::string out(bytes, static_cast<size_t>(std::max(size, 0L)));
    (void)BIO_reset(written);
    if (isHello) out = InOneByteRecords(out);
    for (std::string_view left = out; !left.empty();) {
      const ssize_t sent = send(socket, left.data(), left.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      left.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
  };
  const auto take = [&] {
    char bytes[16 << 10];
    pollfd waiting{.fd = socket, .events = POLLIN};
    if (poll(&waiting, 1, 10'000) != 1) return false;
    const ssize_t got = recv(socket, bytes, sizeof bytes, 0);
    return got > 0 && BIO_write(read, bytes, static_cast<int>(got)) == got;
  };
  int status = 0;
  bool isHello = true;
  for (int result = 0; (result = SSL_do_handshake(tls)) != 1;) {
    if (SSL_get_error(tls, result) != SSL_ERROR_WANT_READ || !flush(std::exchange(isHello, false)) || !take()) break;
  }
  constexpr std::string_view kRequest = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  if (SSL_is_init_finished(tls) && flush(false) && SSL_write(tls, kRequest.data(), kRequest.size()) > 0 &&
      flush(false)) {
    std::string answer;
    char bytes[4096];
    while (answer.find("\r\n\r\n") == std::string::npos) {
      const int got = SSL_read(tls, bytes, sizeof bytes);
      if (got > 0) {
        answer.append(bytes, static_cast<size_t>(got));
      } else if (SSL_get_error(tls, got) != SSL_ERROR_WANT_READ || !take()) {
        break;
      }
    }
    if (answer.starts_with("HTTP/1.1 ")) status = std::stoi(answer.substr(9, 3));
  }
  SSL_free(tls);
  close(socket);
  return status;
}

// A hello of 16,000 bytes cut into records of one byte, 96,000 bytes on the wire, is answered: each byte is looked at
// once, where walking the records again from the first after each read held the front's thread for a time that grew
// with the square of their number. A player's call made meanwhile is answered too.
TEST(FrontHellos, AreAnsweredWhenCutIntoRecordsOfOneByte) {
  const SmallFront front({});
  PaddedHellos hellos(15'700);
  EXPECT_EQ(CallWithAHelloInOneByteRecords(*hellos.client.context, front.Port()), 200);
  std::vector<std::thread> strangers;
  for (int index = 0; index < 4; ++index)
    strangers.emplace_back(
        [&] { EXPECT_EQ(CallWithAHelloInOneByteRecords(*hellos.client.context, front.Port()), 200); });
  const TlsClient player;
  TlsPeer peer(*player.context, front.Port());
  EXPECT_TRUE(peer.Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") && peer.ReadAnswer() == 200);
  for (std::thread& stranger : strangers) stranger.join();
}

// Clients whose connections count the tickets that they are given, and offer the groups given for the key exchange.
struct CountedTickets {
  explicit CountedTickets(const char* groups) {
    SSL_CTX_set1_groups_list(client.context, groups);
    SSL_CTX_set_msg_callback(client.context, Count);
    SSL_CTX_set_msg_callback_arg(client.context, &tickets);
  }

  static void Count(int isWritten, int, int type, const void* bytes, size_t size, SSL*, void* tickets) {
    if (!isWritten && type == SSL3_RT_HANDSHAKE && size > 0 &&
        *static_cast<const unsigned char*>(bytes) == SSL3_MT_NEWSESSION_TICKET)
      ++*static_cast<int*>(tickets);
  }

  // A call on a new connection that offers the session: whether the server resumed it, and the session to offer
  // next, the one it was given or the one it resumed, which the caller frees. A copy, taken before its connection goes
  // without a TLS close, after which the library offers it no more.
  std::pair<bool, SSL_SESSION*> Call(int port, SSL_SESSION* offered) {
    TlsPeer peer(*client.context, port, offered);
    if (!peer.Send(kGet) || peer.ReadAnswer() != 200) return {false, nullptr};
    SSL_SESSION* given = peer.Session();
    SSL_SESSION* copy = given ? SSL_SESSION_dup(given) : nullptr;
    SSL_SESSION_free(given);
    return {peer.IsResumed(), copy};
  }

  TlsClient client;
  int tickets = 0;
};

// The threads of this process at the lowest priority.
int ThreadsAtTheLowestPriority() {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    errno = 0;
    const int priority = getpriority(PRIO_PROCESS, static_cast<id_t>(std::stoi(task.path().filename())));
    count += errno == 0 && priority == 19;
  }
  return count;
}

// While a player's address is known, a connection from any other is a stranger's, whose handshake's costly part is
// done on threads of the strangers' own, at the lowest priority; each is answered as a player's is, one that the
// server asks for another hello as well. A front that knows no players' addresses sets no thread apart.
TEST(FrontStrangers, HandshakeOnThreadsOfTheirOwnAtTheLowestPriorityAndAreAnsweredAsThePlayersAre) {
  const int before = ThreadsAtTheLowestPriority();
  Server::PlayersAddresses players;
  players.Add("127.0.0.1");
  {
    const SmallFront front({}, [](const Server::HttpRequest&) { return Server::HttpResponse{.body = "ok"}; }, &players);
    const TlsClient client, askedAgain;
    SSL_CTX_set1_groups_list(askedAgain.context, "P-384:X25519");
    std::vector<std::future<int>> answers;
    for (int index = 0; index < 12; ++index) {
      answers.push_back(std::async(std::launch::async, [&, index] {
        TlsPeer peer(*(index % 2 == 0 ? client : askedAgain).context, front.Port(), nullptr, 0,
                     index % 4 == 0 ? INADDR_LOOPBACK : INADDR_LOOPBACK + 2);
        return peer.Send(kGet) ? peer.ReadAnswer() : 0;
      }));
    }
    for (auto& answer : answers) EXPECT_EQ(answer.get(), 200);
    EXPECT_EQ(ThreadsAtTheLowestPriority() - before, 3);
  }
  const SmallFront unknowing({});
  const TlsClient client;
  TlsPeer peer(*client.context, unknowing.Port(), nullptr, 0, INADDR_LOOPBACK + 2);
  ASSERT_TRUE(peer.Send(kGet));
  EXPECT_EQ(peer.ReadAnswer(), 200);
  EXPECT_EQ(ThreadsAtTheLowestPriority(), before);
}

// A ticket resumes its session once, and the resumption brings no new one: a stranger who offers the ticket that the
// server gave it on every connection, or the one from each connection on the next, resumes no more often than it
// makes full handshakes. A client whose first key share the server does not take, asked for another hello, resumes
// with the ticket that its first hello offered.
TEST(FrontTickets, ResumeTheirSessionOnceAndBringNoNewTicketWithTheResumption) {
  const SmallFront front({});
  for (const char* groups : {"X25519:P-256", "P-384:X25519"}) {
    SCOPED_TRACE(groups);
    CountedTickets peer(groups);
    auto [isResumed, given] = peer.Call(front.Port(), nullptr);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(peer.tickets, 1);
    // The same ticket on three connections, one after another.
    std::vector<bool> resumed;
    for (int index = 0; index < 3; ++index) {
      const auto [isResumedNow, next] = peer.Call(front.Port(), given);
      resumed.push_back(isResumedNow);
      SSL_SESSION_free(next);
    }
    EXPECT_EQ(resumed, (std::vector<bool>{true, false, false}));
    // Only the full handshakes were given tickets.
    EXPECT_EQ(peer.tickets, 3);
    SSL_SESSION_free(given);
  }
}

// The list of used tickets forgets each once a ticket given with it could be used no more, and while it is full no
// ticket resumes.
TEST(FrontTickets, AreRememberedAsUsedForTheirLifetimeAndNoneResumesWhileTheListIsFull) {
  using namespace std::chrono_literals;
  Server::UsedTickets used(2, 10s);
  const auto start = Server::UsedTickets::Clock::now();
  EXPECT_TRUE(used.Claim(1, start));
  EXPECT_FALSE(used.Claim(1, start + 9s));
  EXPECT_TRUE(used.Claim(2, start + 9s));
  EXPECT_FALSE(used.Claim(3, start + 9s));
  EXPECT_TRUE(used.Claim(3, start + 10s));
  EXPECT_FALSE(used.Claim(2, start + 10s));
  EXPECT_TRUE(used.Claim(1, start + 19s));
}

}  // namespace
}  // namespace Lumo
