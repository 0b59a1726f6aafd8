// What the front takes on at once, tried with bounds small enough to reach: the turns of its handshakes, the rooms of
// its connections, and the number of connections.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "server/frame/certificate.h"
#include "server/frame/handshake_turns.h"
#include "server/frame/held_bytes.h"
#include "server/frame/https_listener.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/tls_peer.h"

namespace Lumo {
namespace {

// A front of its own that answers every request with 200.
struct SmallFront {
  explicit SmallFront(Server::FrontLimits limits)
      : listener(
            [&] {
              Server::EnsureCertificate(folder.path / "certificate.pem", folder.path / "key.pem");
              return folder.path / "certificate.pem";
            }(),
            folder.path / "key.pem", 0, [](const Server::HttpRequest&) { return Server::HttpResponse{.body = "ok"}; },
            limits) {}

  int Port() const { return listener.Port(); }

  TemporaryFolder folder;
  Server::HttpsListener listener;
};

// A peer that sends its TLS hello and then nothing more, so that its handshake, once begun, holds its turn.
class StalledHello {
 public:
  StalledHello(SSL_CTX& context, int port, SSL_SESSION* offered = nullptr)
      : socket(ConnectTo(port)), tls(SSL_new(&context)) {
    BIO* written = BIO_new(BIO_s_mem());
    SSL_set_bio(tls, BIO_new(BIO_s_mem()), written);
    if (offered) SSL_set_session(tls, offered);
    SSL_connect(tls);  // it waits for the server: its hello is written
    char* hello = nullptr;
    const long bytes = BIO_get_mem_data(written, &hello);
    isSent = socket >= 0 && bytes > 0 && send(socket, hello, static_cast<size_t>(bytes), MSG_NOSIGNAL) == bytes;
  }
  ~StalledHello() {
    SSL_free(tls);
    Close();
  }
  StalledHello(const StalledHello&) = delete;
  StalledHello& operator=(const StalledHello&) = delete;

  bool IsSent() const { return isSent; }
  // Whether the server's part of the handshake has come within the time.
  bool IsAnsweredWithin(int milliseconds) const {
    pollfd waiting{.fd = socket, .events = POLLIN};
    return poll(&waiting, 1, milliseconds) == 1;
  }
  // Whether the server has ended the connection, what it sent before dropped.
  bool IsEnded() const {
    char bytes[4096];
    ssize_t read = 0;
    while ((read = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
    }
    return read == 0;
  }
  void Close() {
    if (socket >= 0) close(socket);
    socket = -1;
  }

 private:
  int socket;
  SSL* tls;
  bool isSent = false;
};

const std::string kGet = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// Hellos take their turns in the order they came, whatever they offer: one that offered a session to resume went
// before every full handshake that waited, and any peer may offer one, another server's or one this server gave it.
TEST(FrontTurns, GiveAHelloThatOffersATicketNoTurnAheadOfAFullHandshakeThatCameFirst) {
  Server::HandshakeTurns turns(1);
  std::vector<std::string> begun;
  turns.Take([&] { begun.emplace_back("first"); });
  turns.Take([&] { begun.emplace_back("full handshake"); });
  turns.Take([&] { begun.emplace_back("hello offering a ticket"); });
  EXPECT_EQ(begun, std::vector<std::string>{"first"});
  turns.Done();
  EXPECT_EQ(begun, (std::vector<std::string>{"first", "full handshake"}));
  turns.Done();
  EXPECT_EQ(begun, (std::vector<std::string>{"first", "full handshake", "hello offering a ticket"}));
  turns.Done();
  turns.Take([&] { begun.emplace_back("later"); });
  EXPECT_EQ(begun.back(), "later");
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

// Strangers who each keep a request of some tens of kilobytes on its way take the common part, and are refused past
// it; a player's small call, in its own connection's room, is never.
TEST(FrontRooms, LeaveAPlayersSmallCallItsRoomHoweverManyStrangersHoldSmallRequests) {
  constexpr size_t kRoom = Server::HeldBytes::kRoomBytes, kConnections = 10;
  Server::MemoryTrim trim;
  Server::HeldBytes held(trim, kConnections, kConnections * kRoom + 4 * kRoom);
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

// At its bound on connections, the front closes the one that has idled longest for a newcomer; with none idle, it
// closes the newcomer at once, rather than leave it in the backlog.
TEST(FrontConnections, CloseTheLongestIdleOneForANewcomerAtTheBoundAndANewcomerWhenNoneIdles) {
  const SmallFront front({.connections = 3});
  const TlsClient client;
  std::vector<std::unique_ptr<TlsPeer>> peers;
  for (int index = 0; index < 3; ++index) {
    peers.push_back(std::make_unique<TlsPeer>(*client.context, front.Port()));
    ASSERT_TRUE(peers.back()->Send(kGet));
    ASSERT_EQ(peers.back()->ReadAnswer(), 200);
  }
  TlsPeer newcomer(*client.context, front.Port());
  ASSERT_TRUE(newcomer.Send(kGet));
  EXPECT_EQ(newcomer.ReadAnswer(), 200);
  EXPECT_TRUE(peers[0]->EndsWithin(2000));
  // The others are busy with requests that have begun.
  for (TlsPeer* busy : {peers[1].get(), peers[2].get(), &newcomer})
    ASSERT_TRUE(busy->Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const int over = ConnectTo(front.Port());
  ASSERT_GE(over, 0);
  // Its hello would have 3 s.
  EXPECT_TRUE(EndsWithin(over, 2000));
  close(over);
  for (TlsPeer* busy : {peers[1].get(), peers[2].get(), &newcomer}) {
    ASSERT_TRUE(busy->Send("\r\n"));
    EXPECT_EQ(busy->ReadAnswer(), 200);
  }
}

}  // namespace
}  // namespace Lumo
