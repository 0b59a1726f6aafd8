// The server's frame, spoken to over HTTPS without the client's API layer.
#include <csignal>
#include <thread>

#include "api/crypto/basic_crypto.h"
#include "api/records/token_records.h"
#include "api/transport/vosk_user_info.h"
#include "base/engine_log.h"
#include "base/files.h"
#include "engine/net/network.h"
#include "engine/net/web_request.h"
#include "server/frame/faults.h"
#include "server/frame/http_message.h"
#include "tests/support/served_client.h"
#include "tests/support/tls_peer.h"

namespace Lumo {
namespace {

struct Purse {
  int coins = 0;
};
LUMO_RECORD(Purse, void, coins);
LUMO_RECORD_TYPE(Purse);

// A negative amount fails after its change has been written.
Purse AddCoins(Server::Player& player, const Purse& request) {
  player.One<Purse>()->coins += request.coins;
  player.call.Save();
  if (request.coins < 0) throw Server::Refusal(7, "no");
  return *player.One<Purse>();
}
constexpr ApiEndpoint<Purse, Purse> kAdd{"/api/test/add_coins"};
LUMO_ENDPOINT(kAdd, AddCoins);

// A letter that the server keeps or refuses as it says.
struct Letter {
  std::string text;
  bool isRefused = false;
};
LUMO_RECORD(Letter, void, text, isRefused);
LUMO_RECORD_TYPE(Letter);

Letter Deliver(Server::Player&, const Letter& letter) {
  if (letter.isRefused) throw Server::Refusal("refused");
  return letter;
}
constexpr ApiEndpoint<Letter, Letter> kDeliver{"/api/test/deliver"};
LUMO_ENDPOINT(kDeliver, Deliver);

// Records of one path: a handler's request may take more fields than a caller sends, and hold them as optionals.
struct Wallet {
  std::optional<int64_t> coins;
  std::string owner;
};
LUMO_RECORD(Wallet, void, coins, owner);
LUMO_RECORD_TYPE(Wallet);
struct NamedPurse {
  std::string coins;
};
LUMO_RECORD(NamedPurse, void, coins);
LUMO_RECORD_TYPE(NamedPurse);
// A list of records, read as a list of records with one field more.
struct Mark {
  int value = 0;
};
LUMO_RECORD(Mark, void, value);
LUMO_RECORD_TYPE(Mark);
struct MintedMark {
  int value = 0;
  std::string mint;
};
LUMO_RECORD(MintedMark, void, value, mint);
LUMO_RECORD_TYPE(MintedMark);
struct Hoard {
  SharedList<Mark> marks;
};
LUMO_RECORD(Hoard, void, marks);
LUMO_RECORD_TYPE(Hoard);
struct MintedHoard {
  SharedList<MintedMark> marks;
};
LUMO_RECORD(MintedHoard, void, marks);
LUMO_RECORD_TYPE(MintedHoard);

class ServerFrame : public ServedClient {
 protected:
  Shared<WebRequest> Await(Shared<WebRequest> request) {
    EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
    return request;
  }
  Shared<WebRequest> Get(const std::string& path) {
    return Await(WebRequest::Get(Settings::Current().webSiteRoot + path));
  }
  // Sends a signed call without waiting for its answer.
  static Shared<WebRequest> Send(const std::string& path, const std::string& body, const std::string& privateKey) {
    return WebRequest::Post(
        Settings::Current().webSiteRoot + path, body,
        {{"X-post-signature", SignText(privateKey, ToBase64(Sha1(body)))}, {"Content-Type", kMsgPackContentType}});
  }
  Shared<WebRequest> Post(const std::string& path, const std::string& body, const std::string& privateKey) {
    return Await(Send(path, body, privateKey));
  }
  static std::string Body(int coins, VoskReqContainer session = VoskUserInfo::NewContainer()) {
    return EncryptPayload(
        PayloadKey(), AsText(MessagePack::Pack(VoskReqContainerOf<Purse>{session, MakeShared<Purse>(Purse{coins})})));
  }
  template <class Res = Purse>
  static VoskResContainerOf<Res> Read(const Shared<WebRequest>& answer) {
    return MessagePack::Unpack<VoskResContainerOf<Res>>(AsBytes(DecryptPayload(PayloadKey(), answer->Body())));
  }
  int Coins() {
    int coins = 0;
    server->Transact([&](Server::Call& call) { coins = call.Find(VoskUserInfo::UserId).One<Purse>()->coins; });
    return coins;
  }
};

TEST(ServerRecords, ReadOneAnotherWhenTheirFieldsAreOfKindsThatTheyRead) {
  EXPECT_TRUE(Server::ReadsEveryField(TypeOf<Wallet>(), TypeOf<Purse>()));
  EXPECT_FALSE(Server::ReadsEveryField(TypeOf<Purse>(), TypeOf<Wallet>()));  // no owner
  EXPECT_FALSE(Server::ReadsEveryField(TypeOf<NamedPurse>(), TypeOf<Purse>()));
}

// A record that reads another's answer names the fields it reads, and each must come, of a kind that it reads.
TEST(ServerRecords, AnAnswerReadAsAnotherRecordSendsEachFieldThatItsReaderNames) {
  struct Case {
    const TypeInfo& reader;
    const TypeInfo& sent;
    const char* reads;
    std::string unread;
  };
  const Case cases[] = {
      {TypeOf<Purse>(), TypeOf<Wallet>(), "coins", ""},
      {TypeOf<Wallet>(), TypeOf<Purse>(), "coins, owner", "owner, which the answer does not send"},
      {TypeOf<NamedPurse>(), TypeOf<Purse>(), "coins",
       "coins, which the answer sends as a whole number, where the row's record reads a string"},
      {TypeOf<Purse>(), TypeOf<NamedPurse>(), "coins",
       "coins, which the answer sends as a string, where the row's record reads a whole number"},
      {TypeOf<Purse>(), TypeOf<Wallet>(), "coins,purse", "purse, which the row's record does not have"},
      {TypeOf<Purse>(), TypeOf<Wallet>(), "", "no field"},
      {TypeOf<Purse>(), TypeOf<Wallet>(), nullptr, "no field"},
      {TypeOf<Hoard>(), TypeOf<MintedHoard>(), "marks", ""},
      // Below a named field, every field.
      {TypeOf<MintedHoard>(), TypeOf<Hoard>(), "marks", "marks[].mint, which the answer does not send"},
      {TypeOf<Wallet>(), TypeOf<NamedPurse>(), "coins,owner",
       "coins, which the answer sends as a string, where the row's record reads a whole number; owner, which the "
       "answer does not send"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Server::UnreadFields(each.reader, each.sent, each.reads), each.unread) << (each.reads ? each.reads : "");
  }
}

// Each head that two readers could frame differently is refused, with the status that says why.
TEST(HttpHead, IsReadOnlyWhereItsFramingIsPlain) {
  struct Case {
    std::string head;
    int refusal;  // 0: read
  };
  const std::string get = "GET / HTTP/1.1\r\nHost: 127.0.0.1";
  std::string manyHeaders = get;
  for (int index = 0; index < 101; ++index) manyHeaders += "\r\nX-a: 1";
  const Case cases[] = {
      {get, 0},
      {get + "\r\nContent-Length: 5\r\nContent-Length: 5", 400},
      {get + "\r\nContent-Length: 5\r\nContent-Length: 6", 400},
      {get + "\r\nContent-Length: +5", 400},
      {get + "\r\nContent-Length: -1", 400},
      {get + "\r\nContent-Length: 0x5", 400},
      {get + "\r\nContent-Length: 5 5", 400},
      {get + "\r\nContent-Length:", 400},
      {get + "\r\nContent-Length: 1048577", 413},
      {get + "\r\nContent-Length: 2147483647", 413},
      {get + "\r\nContent-Length: 99999999999999999999999999", 400},  // no number
      {get + "\r\nTransfer-Encoding: chunked", 501},
      {get + "\r\nContent-Length: 5\r\nTransfer-Encoding: chunked", 501},
      {get + "\r\nContent-Length : 5", 400},
      {get + "\r\nX-a: 1\r\n folded", 400},
      {get + "\r\nX-a: 1\nContent-Length: 5", 400},
      {get + "\r\nX-a: 1\rContent-Length: 5", 400},
      {get + std::string("\r\nX-a: \0", 8), 400},
      {get + "\r\n: no name", 400},
      {"GET / HTTP/1.1\nHost: 127.0.0.1", 400},
      {"GET /a?b=1?c=2 HTTP/1.1", 400},
      {"GET http://127.0.0.1/ HTTP/1.1", 400},
      {"GET / HTTP/2.0", 505},
      {"GET /", 400},
      {"", 400},
      {"PUT / HTTP/1.1", 405},
      {"GET /" + std::string(9000, 'a') + " HTTP/1.1", 414},
      {get + "\r\nX-a: " + std::string(33 << 10, 'a'), 431},
      {manyHeaders, 431},
      {get + "\r\nExpect: 100-continue", 0},
      {get + "\r\nExpect: something", 417},
  };
  for (const Case& each : cases) {
    const auto read = Server::ReadHead(each.head);
    EXPECT_EQ(std::holds_alternative<int>(read) ? std::get<int>(read) : 0, each.refusal) << each.head.substr(0, 120);
  }
}

TEST(HttpHead, GivesThePathDecodedTheQueryByNameAndWhetherTheConnectionStays) {
  const auto read = Server::ReadHead(
      "POST /web/a%20b+c?x=1&y=a+b%21&x=2&flag&__token__=st=1~exp=2~acl=/*~hmac=ab%2f HTTP/1.1\r\n"
      "Host: 127.0.0.1\r\nContent-Length:  12 \r\nexpect: 100-Continue");
  ASSERT_TRUE(std::holds_alternative<Server::RequestHead>(read));
  const auto& head = std::get<Server::RequestHead>(read);
  EXPECT_EQ(head.request.path, "/web/a b+c");
  const std::map<std::string, std::string> query{
      {"x", "1"}, {"y", "a b!"}, {"flag", ""}, {"__token__", "st=1~exp=2~acl=/*~hmac=ab%2f"}};
  EXPECT_EQ(head.request.query, query);
  EXPECT_EQ(HeaderValue(head.request.headers, "host"), "127.0.0.1");
  EXPECT_EQ(head.bodyBytes, 12u);
  EXPECT_TRUE(head.keepsAlive);
  EXPECT_TRUE(head.expectsContinue);

  const auto keeps = [](const std::string& head) {
    return std::get<Server::RequestHead>(Server::ReadHead(head)).keepsAlive;
  };
  EXPECT_FALSE(keeps("GET / HTTP/1.1\r\nConnection: close"));
  EXPECT_FALSE(keeps("GET / HTTP/1.0"));
  EXPECT_TRUE(keeps("GET / HTTP/1.0\r\nConnection: Keep-Alive"));
}

TEST(HttpAnswer, FramesItselfAndSendsNoHeaderThatAHandlerCouldSplit) {
  const Server::HttpResponse answer{.status = 404,
                                    .headers = {{"Content-Type", "text/plain"},
                                                {"Content-Length", "1"},
                                                {"X-Split", "a\r\nSet-Cookie: b"},
                                                {"Bad Name", "c"}},
                                    .body = "none"};
  EXPECT_EQ(Server::WriteAnswer(answer, true, 5),
            "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n"
            "Connection: Keep-Alive\r\nKeep-Alive: timeout=5, max=100000\r\n\r\nnone");
  EXPECT_EQ(Server::WriteAnswer({.body = "abcd", .breaksOff = true}, true, 5),
            "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nab");
}

// Stalls end in turn: the one called off as its client gave it up goes unapplied, the one released goes on.
TEST(ServerFaults, AStallCalledOffEndsUnappliedAndOnlyTheStallsStillWaitedForAreCounted) {
  Server::Faults faults;
  bool firstGoesOn = true, secondGoesOn = false;
  std::thread first([&] { firstGoesOn = faults.Stall(); });
  while (faults.StalledCount() < 1) std::this_thread::yield();
  std::thread second([&] { secondGoesOn = faults.Stall(); });
  while (faults.StalledCount() < 2) std::this_thread::yield();
  faults.CallOff(1);
  EXPECT_EQ(faults.StalledCount(), 1);
  first.join();
  faults.CallOff(0);
  faults.Release(5);
  second.join();
  EXPECT_EQ(faults.StalledCount(), 0);
  faults.CallOff(3);
  EXPECT_EQ(faults.StalledCount(), 0);
  EXPECT_FALSE(firstGoesOn);
  EXPECT_TRUE(secondGoesOn);
}

TEST_F(ServerFrame, AppliesAContainerOnceAcrossARestartAndRollsBackARefusal) {
  EXPECT_EQ(Read(Post(kAdd.path, Body(5), keys.privateKey)).payload->coins, 5);
  EXPECT_EQ(Read(Post(kAdd.path, Body(2), keys.privateKey)).payload->coins, 7);
  EXPECT_EQ(Read(Post(kAdd.path, Body(-1), keys.privateKey)).errors.at(0)->code, 7);
  StartServer();
  EXPECT_EQ(Read(Post(kAdd.path, Body(5), keys.privateKey)).payload->coins, 5);
  EXPECT_EQ(Coins(), 7);
}

// A call that waits for the one lock while its peer goes is not served when its turn comes: no one would read its
// answer, and the crowd of such calls kept players waiting for seconds after their peers had gone. One whose peer
// waits is served.
TEST_F(ServerFrame, ServesNoCallWhosePeerHasGoneWhileItWaitedForTheLock) {
  using namespace std::chrono_literals;
  const auto raw = [&](int coins) {
    const std::string body = Body(coins);
    return "POST " + std::string(kAdd.path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + kMsgPackContentType +
           "\r\nX-post-signature: " + SignText(keys.privateKey, ToBase64(Sha1(body))) +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  };
  const TlsClient client;
  auto gone = std::make_unique<TlsPeer>(*client.context, server->Port());
  TlsPeer waiting(*client.context, server->Port());
  std::thread holder([&] { server->Transact([](Server::Call&) { std::this_thread::sleep_for(1s); }); });
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(gone->Send(raw(5)));
  ASSERT_TRUE(waiting.Send(raw(2)));
  std::this_thread::sleep_for(200ms);
  gone.reset();
  holder.join();
  EXPECT_EQ(waiting.ReadAnswer(), 200);
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(Coins(), 2);
}

TEST_F(ServerFrame, AKillInMidCallLosesNoEarlierCallAndAppliesNoHalf) {
  server = nullptr;
  const auto dieInSecondCall = [this] {
    StartServer();
    server->Transact([](Server::Call& call) { AddCoins(call.Find(VoskUserInfo::UserId), {5}); });
    server->Transact([](Server::Call& call) {
      AddCoins(call.Find(VoskUserInfo::UserId), {100});
      raise(SIGKILL);
    });
  };
  EXPECT_EXIT(dieInSecondCall(), testing::KilledBySignal(SIGKILL), "");
  StartServer();
  EXPECT_EQ(Coins(), 5);
}

TEST_F(ServerFrame, RefusesBadInputAndChangesNothing) {
  VoskReqContainer stranger = VoskUserInfo::NewContainer();
  stranger.sessionId = "guessed";
  EXPECT_EQ(Read(Post(kAdd.path, Body(1, stranger), keys.privateKey)).errors.at(0)->code,
            Server::Refusal::kNotLoggedIn);
  EXPECT_EQ(Read(Post(kAdd.path, Body(1), MakeSigningKeys().privateKey)).errors.at(0)->code,
            Server::Refusal::kBadSignature);
  EXPECT_EQ(Post(kAdd.path, Body(1).substr(0, 48), keys.privateKey)->Status(), 400);
  EXPECT_EQ(Post(kAdd.path, EncryptPayload("another key 1234", "\x80"), keys.privateKey)->Status(), 400);
  EXPECT_EQ(Post(kAdd.path, EncryptPayload(PayloadKey(), "\x81\xa1x" + std::string(200'000, '\x91')), keys.privateKey)
                ->Status(),
            400);
  EXPECT_EQ(Post("/api/nothing", Body(1), keys.privateKey)->Status(), 404);
  EXPECT_EQ(Get("/%2e%2e%2fserved/Android/Version.txt")->Status(), 400);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(ServerFrame, KeepsARefusedRequestsFirstKilobyteOnlyAndAnAcceptedOneWhole) {
  const auto send = [&](bool isRefused) {
    const std::string body = EncryptPayload(
        PayloadKey(), AsText(MessagePack::Pack(VoskReqContainerOf<Letter>{
                          VoskUserInfo::NewContainer(), MakeShared<Letter>(std::string(5000, 'a'), isRefused)})));
    Post(kDeliver.path, body, keys.privateKey);
    return Requests(kDeliver.path).back();
  };
  const auto kept = send(false);
  EXPECT_GT(kept.payload.size(), 5000u);
  EXPECT_GT(kept.wire.size(), 5000u);
  const auto refused = send(true);
  EXPECT_EQ(refused.payload, kept.payload.substr(0, 1024));
  EXPECT_EQ(refused.wire.size(), 1024u);
}

TEST_F(ServerFrame, AnswersEachRequestWithItsOwnAnswerAfterOneItCannotRead) {
  const std::string page = Get("/web/maintenance/")->Body();
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(Get("/dungeon/?from=ingame?worldBossMstId=1")->Status(), 400);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Get("/web/maintenance/")->Body(), page);
}

TEST_F(ServerFrame, ServesListedFilesOnlyWithAValidToken) {
  const std::string token =
      Read<CreateTokenRes>(Post(Endpoints::CreateToken.path, Body(0), keys.privateKey)).payload->token;
  const std::string table = "Common/Asset/Masterdata/CardMst.dat";
  const std::string file = Get("/cdn/" + table + "?v=1&" + token)->Body();
  EXPECT_NO_THROW(DecryptPayload(PayloadKey(), file));
  EXPECT_TRUE(str::Contains(Get("/cdn/Android/Version.txt?" + token)->Body(),
                            Format("{0}\t{1}\t{2}\n", table, ToHex(Sha1(file)), file.size())));

  EXPECT_EQ(Get("/cdn/" + table)->Status(), 403);
  EXPECT_EQ(Get("/cdn/" + table + "?" + str::Replace(token, "exp=", "exp=1"))->Status(), 403);
  EXPECT_EQ(Get("/cdn/%2e%2e%2fserver_tables?" + token)->Status(), 400);
  WallClock::Set(DateTime::UtcNow().AddDays(2));
  EXPECT_EQ(Get("/cdn/" + table + "?" + token)->Status(), 403);
}

// A screen of pictures comes in over many connections at once, and the player then takes longer than the 5 s for which
// the server keeps a connection that idles: the next call must still get through.
TEST_F(ServerFrame, AnswersTheClientOnceTheConnectionsOfABurstHaveIdledPastTheirTime) {
  std::vector<Shared<WebRequest>> burst;
  for (int i = 0; i < 12; ++i) burst.push_back(WebRequest::Get(Settings::Current().webSiteRoot + "/web/maintenance/"));
  ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(burst, [](const auto& each) { return each->IsDone(); }); }));
  std::this_thread::sleep_for(std::chrono::seconds(6));
  const auto answer = Get("/web/maintenance/");
  EXPECT_EQ(answer->Error(), "");
  EXPECT_EQ(answer->Status(), 200);
}

// Requests sent together are answered in turn; a head that is refused ends its connection, so that what follows it,
// which a reader of another framing would take for a request, is never run.
TEST_F(ServerFrame, AnswersRequestsSentTogetherInTurnAndReadsNothingAfterARefusedHead) {
  const TlsClient client;
  TlsPeer peer(*client.context, server->Port());
  ASSERT_TRUE(
      peer.Send("GET /web/maintenance/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
                "GET /no/such/page HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  EXPECT_EQ(peer.ReadAnswer(), 200);
  EXPECT_TRUE(str::Contains(peer.LastHead(), "Keep-Alive: timeout=5"));
  EXPECT_EQ(peer.ReadAnswer(), 404);

  ASSERT_TRUE(peer.Send(
      "POST /web/maintenance/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 48\r\n"
      "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\nGET /web/maintenance/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  EXPECT_EQ(peer.ReadAnswer(), 501);
  EXPECT_TRUE(str::Contains(peer.LastHead(), "Connection: close"));
  EXPECT_EQ(peer.ReadAnswer(), 0);

  // Two lengths that agree are two lengths all the same.
  TlsPeer again(*client.context, server->Port());
  ASSERT_TRUE(again.Send(
      "POST /web/maintenance/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\nab"
      "GET /web/maintenance/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  EXPECT_EQ(again.ReadAnswer(), 400);
  EXPECT_EQ(again.ReadAnswer(), 0);
}

// A peer still sending its body when its head is refused reads the refusal, and the connection ends only after the
// second in which what it sends is dropped: closing over unread bytes at once would reset it, and the refusal with it.
TEST_F(ServerFrame, KeepsReadingForASecondAfterARefusalSoThatThePeerReadsIt) {
  const TlsClient client;
  TlsPeer peer(*client.context, server->Port());
  const std::string chunk(4096, 'a');
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(
      peer.Send("POST /web/maintenance/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 900000\r\n"
                "Transfer-Encoding: chunked\r\n\r\n" +
                chunk));
  EXPECT_EQ(peer.ReadAnswer(), 501);
  while (peer.Send(chunk) && std::chrono::steady_clock::now() - start < std::chrono::seconds(4))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(seconds, 0.9);
  EXPECT_LT(seconds, 3);
}

// Strangers who each announce the largest body and send none of it, and others who send one byte, hold a few
// kilobytes each, not what they announced: a player's call beside them is answered.
TEST_F(ServerFrame, AnswersAPlayerBesideStrangersWhoAnnounceBodiesTheyNeverSend) {
  constexpr int kAnnouncing = 250, kOneByte = 30;
  const TlsClient client;
  std::vector<std::unique_ptr<TlsPeer>> strangers;
  for (int index = 0; index < kAnnouncing + kOneByte; ++index) {
    strangers.push_back(std::make_unique<TlsPeer>(*client.context, server->Port()));
    ASSERT_TRUE(strangers.back()->Send(index >= kAnnouncing ? std::string("P")
                                                            : "POST /web/maintenance/ HTTP/1.1\r\nHost: "
                                                              "127.0.0.1\r\nContent-Length: " +
                                                                  std::to_string(Server::kMostBodyBytes) + "\r\n\r\n"));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto answer = Get("/web/maintenance/");
  EXPECT_EQ(answer->Status(), 200) << answer->Body();
  TlsPeer player(*client.context, server->Port());
  ASSERT_TRUE(player.Send("POST /web/maintenance/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\nab"));
  EXPECT_EQ(player.ReadAnswer(), 200);
}

// A head ended by bare LFs is refused as soon as it comes, with its status, and ends its connection.
TEST_F(ServerFrame, RefusesAHeadOfBareLineFeedsAtOnce) {
  const TlsClient client;
  TlsPeer peer(*client.context, server->Port());
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(peer.Send("GET /web/maintenance/ HTTP/1.1\nHost: 127.0.0.1\n\n"));
  EXPECT_EQ(peer.ReadAnswer(), 400);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_TRUE(peer.EndsWithin(2000));
}

// A head may have 32 KB however its bytes come apart, and no more.
TEST_F(ServerFrame, ReadsAHeadOf32KilobytesWhetherItComesInOneWriteOrTwo) {
  const TlsClient client;
  const auto headOf = [](size_t bytes) {
    std::string head = "GET /web/maintenance/ HTTP/1.1\r\nHost: 127.0.0.1\r\nX-a: ";
    return head + std::string(bytes - head.size(), 'a');
  };
  const auto statusOf = [&](const std::string& head, size_t firstWrite) {
    TlsPeer peer(*client.context, server->Port());
    const std::string wire = head + "\r\n\r\n";
    if (!peer.Send(wire.substr(0, firstWrite))) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return peer.Send(wire.substr(firstWrite)) ? peer.ReadAnswer() : -1;
  };
  const std::string whole = headOf(Server::kMostHeadBytes), over = headOf(Server::kMostHeadBytes + 1);
  EXPECT_EQ(statusOf(whole, whole.size() + 4), 200);
  EXPECT_EQ(statusOf(whole, whole.size() + 2), 200);
  EXPECT_EQ(statusOf(whole, whole.size() / 2), 200);
  EXPECT_EQ(statusOf(over, over.size() + 4), 431);
  EXPECT_EQ(statusOf(over, over.size() + 2), 431);
}

// A segment longer than a file's name can be is no page, and the log holds no more than a piece of it.
TEST_F(ServerFrame, AnswersAPathSegmentLongerThanAFileNameWithNotFound) {
  EngineLog::Take();
  const std::string segment(300, 'a');
  EXPECT_EQ(Get("/web/" + segment)->Status(), 404);
  EXPECT_EQ(Get("/" + segment + "/index.html")->Status(), 404);
  EXPECT_EQ(Get("/cdn/Android/" + segment)->Status(), 404);
  EXPECT_EQ(Get("/web/" + std::string(255, 'a'))->Status(), 404);
  EXPECT_EQ(Get("/web/" + str::Join(std::vector<std::string>(20, segment), "/"))->Status(), 404);
  for (const LogEntry& entry : EngineLog::Take())
    EXPECT_LT(entry.message.size(), 1000u) << entry.message.substr(0, 200);
}

// More peers than there are workers connect and say nothing, idle after their handshake, or trickle a request in: a
// player is answered all the while, and each is closed after its own time.
TEST_F(ServerFrame, AnswersAPlayerBesidePeersWhoSayNothingAndClosesEachAfterItsOwnTime) {
  constexpr int kPeers = 80;
  const TlsClient client;
  std::vector<int> silent;
  std::vector<std::unique_ptr<TlsPeer>> idle;
  for (int index = 0; index < kPeers; ++index) {
    silent.push_back(ConnectTo(server->Port()));
    idle.push_back(std::make_unique<TlsPeer>(*client.context, server->Port()));
    ASSERT_TRUE(idle.back()->IsOpen());
  }
  const auto start = std::chrono::steady_clock::now();
  const auto secondsSince = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  double silentEnd = 0, idleEnd = 0, trickleEnd = 0;
  std::thread watching([&] {
    EXPECT_TRUE(EndsWithin(silent.back(), 6000));
    silentEnd = secondsSince();
    EXPECT_TRUE(idle.back()->EndsWithin(6000));
    idleEnd = secondsSince();
  });
  std::thread trickling([&] {
    TlsPeer slow(*client.context, server->Port());
    while (slow.Trickle() && secondsSince() < 20) {
    }
    trickleEnd = secondsSince();
  });
  const auto answer = Get("/web/maintenance/");
  EXPECT_EQ(answer->Status(), 200);
  EXPECT_LT(secondsSince(), 2);
  watching.join();
  trickling.join();
  // A handshake has 3 s; a connection that idles, the 5 s that each answer announces; a request, 10 s in whole.
  EXPECT_GT(silentEnd, 2.5);
  EXPECT_LT(silentEnd, 5);
  EXPECT_GT(idleEnd, 4.8);
  EXPECT_LT(idleEnd, 7);
  EXPECT_GT(trickleEnd, 9.5);
  EXPECT_LT(trickleEnd, 13);
  for (const int socket : silent) close(socket);
}

// The 10 s that a request has to come in whole are its peer's: the server's own work on it has no deadline, and a call
// that it is slow with keeps its answer.
TEST_F(ServerFrame, AnswersACallThatItWorksOnForLongerThanARequestHasToComeIn) {
  server->Faults().Add({.kind = Server::Fault::Kind::Stall, .path = kAdd.path});
  const auto request = Send(kAdd.path, Body(5), keys.privateKey);
  ASSERT_TRUE(RunUntil([&] { return server->Faults().StalledCount() == 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(10'500));
  server->Faults().Release(1);
  ASSERT_EQ(Await(request)->Error(), "");
  EXPECT_EQ(Read(request).payload->coins, 5);
  EXPECT_EQ(Coins(), 5);
}

// A returning client that offers the session of its last connection has it resumed, without a full handshake.
TEST_F(ServerFrame, ResumesTheSessionThatAReturningClientOffers) {
  const TlsClient client;
  const std::string get = "GET /web/maintenance/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  TlsPeer first(*client.context, server->Port());
  ASSERT_TRUE(first.Send(get));
  ASSERT_EQ(first.ReadAnswer(), 200);
  EXPECT_FALSE(first.IsResumed());
  SSL_SESSION* session = first.Session();
  ASSERT_NE(session, nullptr);
  TlsPeer returning(*client.context, server->Port(), session);
  SSL_SESSION_free(session);
  ASSERT_TRUE(returning.Send(get));
  EXPECT_EQ(returning.ReadAnswer(), 200);
  EXPECT_TRUE(returning.IsResumed());
}

TEST_F(ServerFrame, IsNotTrustedWithoutItsCertificate) {
  const Server::LocalServer impostor({folder / "other", folder / "no content"});
  const auto answer = Await(WebRequest::Get(Format("https://127.0.0.1:{0}/web/maintenance/", impostor.Port())));
  EXPECT_NE(answer->Error(), "");
  EXPECT_EQ(answer->Status(), 0);
}

}  // namespace
}  // namespace Lumo
