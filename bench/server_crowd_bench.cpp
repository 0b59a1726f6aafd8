// A login and a signed call beside 10, 1,000 and 10,000 players and devices. A call reads its own player's and its
// own device's records, found by their keys, so it costs the same however many others the server keeps: each row at
// more than 10 fails where a median is past twice that of a server of 10, measured in turn with it. The row at 10 holds
// two servers alike, whose figures show how far the machine's other work sets them apart.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "api/records/login_records.h"
#include "api/records/user_records.h"
#include "base/format.h"
#include "base/json_value.h"
#include "bench/stranger.h"
#include "server/play_kit/account_rows.h"

namespace Lumo {
namespace {

constexpr int kRounds = 200;
constexpr double kMostTimesAtTen = 2;

// The client trusts one certificate, so the servers measured in turn share the first one's.
std::filesystem::path WithCertificateOf(const std::filesystem::path& folder, const std::filesystem::path* first) {
  if (first) {
    std::filesystem::create_directories(folder / "server");
    for (const char* file : {"certificate.pem", "key.pem"})
      std::filesystem::copy_file(*first / "server" / file, folder / "server" / file);
  }
  return folder;
}

// A server with so many players, each with a device of the game library's; the last is the one who plays.
class Crowd {
 public:
  explicit Crowd(int players, const Crowd* first = nullptr)
      : server({.dataFolder = WithCertificateOf(folder.path, first ? &first->folder.path : nullptr),
                .contentFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "content"}),
        settings(Settings::Load(folder.path)),
        payloadKey(DerivePayloadKey(settings.hashKey, settings.hashSalt, settings.msgPackKey)) {
    net::TrustCertificate(settings.certificateFile);
    server.Transact([&](Server::Call& call) {
      for (int made = 0; made < players; ++made) {
        const uint32_t id = call.CreatePlayer().Id();
        uuid = "device-" + std::to_string(id);
        userId = id;
        Server::AddDevice(call, uuid, {.publicKey = keys.publicKey, .userId = id});
      }
    });
  }

  // The game's login, signed with the device's key.
  double LogIn() {
    const double took = Post(Endpoints::Login.path, VoskReqContainer{.uuid = uuid}, LoginReq{.xuid = int(userId)});
    sessionId = MessagePack::Unpack<VoskResContainerOf<LoginRes>>(AsBytes(answer)).payload->sessionId;
    return took;
  }

  // A game call of the session that the login began.
  double CallTheGame() {
    return Post(Endpoints::UserUpdateBirth.path,
                VoskReqContainer{.uuid = uuid, .userId = userId, .sessionId = sessionId},
                UserUpdateReq{.month = "04", .day = "01"});
  }

  // A call of the game library's, signed with the device's key.
  double CallTheLibrary() {
    const Json::Value content = {{"operation", "queryBalance"}, {"uuid", uuid}, {"arguments", Json::Value::Array()}};
    const std::string body = content.Dump();
    const ServerEnvironment& application = settings.live;
    return Send("https://" + application.apiServerDomain + "/playkit/queryBalance", body,
                {{"Content-Type", "application/json"},
                 {"X-PlayKit-App", application.playkitPaymentAppId},
                 {"X-PlayKit-App-Signature", ToHex(HmacSha256(application.playkitPaymentAppSecret, body))},
                 {"X-PlayKit-Signature", SignText(keys.privateKey, body)}});
  }

 private:
  template <class Req>
  double Post(const std::string& path, VoskReqContainer container, const Req& request) {
    container.actionTime = ++sealed;
    const std::string body = EncryptPayload(
        payloadKey, AsText(MessagePack::Pack(VoskReqContainerOf<Req>{container, MakeShared<Req>(request)})));
    const double took = Send(
        settings.webSiteRoot + path, body,
        {{"X-post-signature", SignText(keys.privateKey, ToBase64(Sha1(body)))}, {"Content-Type", kMsgPackContentType}});
    answer = DecryptPayload(payloadKey, answer);
    return took;
  }

  double Send(const std::string& url, const std::string& body, const HttpHeaders& headers) {
    const Clock::time_point start = Clock::now();
    const auto request = WebRequest::Post(url, body, headers);
    while (!request->IsDone()) net::WaitForTransfers(1);
    const double took = MillisecondsSince(start);
    if (request->Status() != 200) throw std::runtime_error(Format("a call was answered {0}", request->Status()));
    answer = request->Body();
    return took;
  }

  TemporaryFolder folder;
  Server::LocalServer server;
  Settings settings;
  std::string payloadKey;
  SigningKeys keys = MakeSigningKeys();
  std::string uuid, sessionId, answer;
  uint32_t userId = 0;
  int64_t sealed = (DateTime::UtcNow() - DateTime(1601, 1, 1)).ticks;
};

struct CrowdTimes {
  std::vector<double> login, game, library;
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void Play(Crowd& crowd, CrowdTimes& times) {
  times.login.push_back(crowd.LogIn());
  times.game.push_back(crowd.CallTheGame());
  times.library.push_back(crowd.CallTheLibrary());
}

void LoginAndSignedCallsAmongPlayers(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  CrowdTimes atTen, atMany;
  try {
    Crowd ten(10), many(players, &ten);
    for (auto _ : state) {
      // In turn, so that the machine's other work weighs on both alike.
      for (int round = 0; round < kRounds; ++round) {
        Play(ten, atTen);
        Play(many, atMany);
      }
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  state.counters = {{"players", players},
                    {"login_ms", Median(atMany.login)},
                    {"login_at_10_ms", Median(atTen.login)},
                    {"game_call_ms", Median(atMany.game)},
                    {"game_call_at_10_ms", Median(atTen.game)},
                    {"library_call_ms", Median(atMany.library)},
                    {"library_call_at_10_ms", Median(atTen.library)}};
  std::string figures;
  bool isSlow = false;
  for (const auto& [name, many, ten] :
       {std::tuple{"a login", &atMany.login, &atTen.login}, std::tuple{"a game call", &atMany.game, &atTen.game},
        std::tuple{"a library call", &atMany.library, &atTen.library}}) {
    isSlow |= players > 10 && Median(*many) > kMostTimesAtTen * Median(*ten);
    figures += Format("{0} {1} ms, {2} ms beside 10; ", name, Median(*many), Median(*ten));
  }
  if (isSlow)
    state.SkipWithError(
        Format("Beside {0} players, a median past twice its time at 10: {1}", players, figures).c_str());
}
BENCHMARK(LoginAndSignedCallsAmongPlayers)->Arg(10)->Arg(1000)->Arg(10'000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Lumo
