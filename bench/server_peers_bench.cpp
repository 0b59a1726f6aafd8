// The server's own program against peers who would take its workers or its memory, while another player plays on:
// 2,000 connections that never start TLS beside 600 idle TLS ones; one peer that opens 600 silent connections anew
// every 8 s; idle connections and one that sends a byte a second; and 400 refused requests of 0.8 MB spread over 100
// connections. Then 300 peers who ask for the largest file and never read it; 32 who open 6,000 TLS connections,
// offering no session, a foreign one or one that the server gave them; 1,000 who each send all of a 1 MB request but
// its last byte; 260 strangers who announce bodies that they never send; 7,000 who keep small requests on their way,
// and 14,000 who keep idle connections; a burst of 3,000 connections, what each costs while it idles and what the
// server keeps after they have gone; 4 peers who send bodies in records of one byte; strangers who ask the outside
// account's check beside a player's own calls that the server hashes for, and peers who answer the server's question
// for another hello with an alert. Then what it gives 1 and 50
// players who call as fast as they are answered, and what a call costs late in a long session. The players call as the
// game's client connects: on a kept connection, or on a new one with no session to resume.
//
// The rows from the 300 peers on measure, in the same run, the front that served before, where a build of it stands
// beside the bench as lumo-server-before (docs/server.md says how it is made): their figures beside its, old_*.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "api/records/card_records.h"
#include "api/records/gacha_records.h"
#include "api/records/token_records.h"
#include "api/records/user_records.h"
#include "base/format.h"
#include "base/json_value.h"
#include "bench/stranger.h"
#include "server/frame/accounts_made.h"
#include "server/frame/held_bytes.h"
#include "server/player/inventory.h"
#include "server/player/stones.h"
#include "tests/support/tls_peer.h"

namespace Lumo {
namespace {

constexpr double kMostCallMilliseconds = 100;

// The players' calls: a small one, and a sale of this many unknown cards, which is refused, in about 0.8 MB.
const UserUpdateReq kBirthday{.month = "04", .day = "01"};
constexpr int kRefusedIds = 170'000;

// The bench holds thousands of sockets of its own.
void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

std::filesystem::path Programs() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

// The server's program with the front that served before, when a build of it stands beside the bench.
std::optional<std::filesystem::path> OldFront() {
  const auto program = Programs() / "lumo-server-before";
  return exists(program) ? std::optional(program) : std::nullopt;
}

// `lumo-server` in a process of its own, on a data folder in which its players were made beforehand by a server in
// this process, so that what is measured is the server's program alone.
class ServerProcess {
 public:
  // What is made on the server that makes the players, before the program starts on its data: with its settings.
  using Beforehand = std::function<void(Server::LocalServer& maker, ServerProcess& made)>;

  explicit ServerProcess(int playerCount, const std::filesystem::path& program = Programs() / "lumo-server",
                         const Beforehand& beforehand = nullptr) {
    RaiseOpenFileLimit();
    const auto programs = Programs();
    int port = 0;
    {
      Server::LocalServer maker({.dataFolder = folder.path, .contentFolder = programs / "content"});
      settings = Settings::Load(folder.path);
      net::TrustCertificate(settings.certificateFile);
      for (int index = 0; index < playerCount; ++index) players.emplace_back(maker, settings);
      if (beforehand) beforehand(maker, *this);
      port = maker.Port();
    }
    Start(program, port);
  }

  ~ServerProcess() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
  }

  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return str::ParseInt(settings.webSiteRoot.substr(settings.webSiteRoot.rfind(':') + 1)); }
  // The client trusts one server's certificate at a time: the last one started, unless another says so.
  void Trust() const { net::TrustCertificate(settings.certificateFile); }
  // VmRSS for the memory it holds now, VmHWM for the most it has held.
  double Megabytes(std::string_view field) const {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
  }

  // The processor time it has taken, in its own threads and in the kernel for it.
  double CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    // After the state, the 11th and 12th fields: the time in user mode and in the kernel.
    for (int index = 0; index < 13 && fields >> field; ++index)
      if (index >= 11) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  const Settings& Secrets() const { return settings; }
  // The length of the database's write-ahead log now.
  double LogMegabytes() const { return FileMegabytes(folder.path / "server" / "state.db-wal"); }
  // The store's, the database with its log.
  double StoreMegabytes() const { return FileMegabytes(folder.path / "server" / "state.db") + LogMegabytes(); }

  std::deque<Stranger> players;

 private:
  // On the port of the server that made the players, so that the settings it wrote stand.
  void Start(const std::filesystem::path& program, int port) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string data = folder.path.string(), portText = std::to_string(port);
    std::vector<const char*> arguments{program.c_str(), "--data", data.c_str(), "--port", portText.c_str(), nullptr};
    const int failed =
        posix_spawn(&process, program.c_str(), &actions, nullptr, const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    // It says so once it listens.
    std::string said;
    for (char byte = 0; failed == 0 && said.find('\n') == std::string::npos && read(out[0], &byte, 1) == 1;)
      said += byte;
    close(out[0]);
    if (failed != 0 || !said.starts_with("listening")) throw std::runtime_error("lumo-server did not start: " + said);
  }

  static double FileMegabytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<double>(bytes) / (1 << 20);
  }

  TemporaryFolder folder;
  Settings settings;
  pid_t process = 0;
};

// Connections that never send a byte.
struct SilentPeers {
  SilentPeers(int port, int count) {
    for (int index = 0; index < count; ++index)
      if (const int socket = ConnectTo(port); socket >= 0) sockets.push_back(socket);
  }
  ~SilentPeers() {
    for (const int socket : sockets) close(socket);
  }
  SilentPeers(const SilentPeers&) = delete;
  SilentPeers& operator=(const SilentPeers&) = delete;

  std::vector<int> sockets;
};

std::vector<std::unique_ptr<TlsPeer>> OpenTlsPeers(SSL_CTX& context, int port, int count) {
  std::vector<std::unique_ptr<TlsPeer>> peers;
  for (int index = 0; index < count; ++index) peers.push_back(std::make_unique<TlsPeer>(context, port));
  return peers;
}

int CountOpen(const std::vector<std::unique_ptr<TlsPeer>>& peers) {
  return static_cast<int>(std::ranges::count_if(peers, [](const auto& peer) { return peer->IsOpen(); }));
}

// The request as a raw peer sends it.
std::string Wire(const Stranger::Sealed& sealed) {
  std::string wire =
      "POST " + sealed.url.substr(sealed.url.find('/', sealed.url.find("//") + 2)) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  for (const auto& [name, value] : sealed.headers) wire += name + ": " + value + "\r\n";
  return wire + "Content-Length: " + std::to_string(sealed.body.size()) + "\r\n\r\n" + sealed.body;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))];
}

// The status of a player's call, and the milliseconds it took.
std::pair<int, double> TimedCall(const Stranger::Sealed& sealed) {
  const Clock::time_point start = Clock::now();
  const auto request = Stranger::Send(sealed);
  while (!request->IsDone()) net::WaitForTransfers(1);
  return {request->Status(), MillisecondsSince(start)};
}

// A call that failed, among the times of calls: it took for ever, past every bound on a call's time.
constexpr double kFailedCall = 1e9;

int FailedOf(const std::vector<double>& calls) { return static_cast<int>(std::ranges::count(calls, kFailedCall)); }

// The player's call on its kept connection: the milliseconds it took, or kFailedCall when it was not answered.
double KeptCall(const Stranger& player) {
  const auto [status, took] = TimedCall(player.Seal(Endpoints::UserUpdateBirth.path, kBirthday));
  return status == 200 ? took : kFailedCall;
}

// The TLS of a player who opens a new connection, as the game's client makes it (src/engine/net/web_request.cpp):
// X25519 first among the key exchange's groups, which the server takes with the first hello. The strangers of the
// floods keep the system's, which may put another first, or offer the same. The hellos that it sends are counted: past
// one a connection, the server asked again.
class PlayerTls {
 public:
  static constexpr const char* kGroups = "X25519:P-256:P-384:P-521";

  PlayerTls() {
    SSL_CTX_set1_groups_list(tls.context, kGroups);
    SSL_CTX_set_msg_callback(tls.context, CountHellos);
    SSL_CTX_set_msg_callback_arg(tls.context, &hellos);
  }

  // A connection of the player's.
  std::unique_ptr<TlsPeer> Connect(int port) {
    ++connections;
    return std::make_unique<TlsPeer>(*tls.context, port);
  }
  // The hellos that the server asked again for.
  int AskedAgain() const { return hellos - connections; }

 private:
  static void CountHellos(int isWritten, int, int type, const void* bytes, size_t size, SSL*, void* count) {
    if (isWritten && type == SSL3_RT_HANDSHAKE && size > 0 &&
        *static_cast<const unsigned char*>(bytes) == SSL3_MT_CLIENT_HELLO)
      ++*static_cast<std::atomic<int>*>(count);
  }

  TlsClient tls;
  std::atomic<int> hellos = 0;
  int connections = 0;
};

void SilentAndIdlePeersBesideAPlayer(benchmark::State& state) {
  constexpr int kIdle = 600, kSilent = 2000, kCalls = 10;
  ServerProcess server(1);
  TlsClient client;
  std::vector<double> calls;
  int idle = 0, silent = 0;
  for (auto _ : state) {
    const auto idlePeers = OpenTlsPeers(*client.context, server.Port(), kIdle);
    const SilentPeers silentPeers(server.Port(), kSilent);
    idle = CountOpen(idlePeers);
    silent = static_cast<int>(silentPeers.sockets.size());
    // While every one of them is held: the silent ones are cut 3 s after they came.
    for (int call = 0; call < kCalls; ++call) {
      calls.push_back(KeptCall(server.players[0]));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  const double worstCall = std::ranges::max(calls);
  state.counters = {
      {"idle_tls", idle}, {"silent_tcp", silent}, {"worst_call_ms", worstCall}, {"failed", FailedOf(calls)}};
  if (idle != kIdle || silent != kSilent || worstCall > kMostCallMilliseconds)
    state.SkipWithError(
        Format("{0} idle and {1} silent peers connected; {2} of {3} calls failed; the worst took {4} ms", idle, silent,
               FailedOf(calls), calls.size(), worstCall)
            .c_str());
}
BENCHMARK(SilentAndIdlePeersBesideAPlayer)->Iterations(1)->Unit(benchmark::kMillisecond);

// The player calls four times a second, every other time on a connection new to the server, as a player who comes
// along would: a worker held by a silent peer would keep a new connection waiting, if not a kept one.
void APeerReopeningSilentConnections(benchmark::State& state) {
  constexpr int kSilent = 600;
  constexpr auto kEvery = std::chrono::seconds(8), kFor = std::chrono::seconds(40);
  ServerProcess server(1);
  PlayerTls player;
  std::vector<double> kept, fresh;
  for (auto _ : state) {
    std::atomic<bool> isDone = false;
    std::thread peer([&] {
      for (const Clock::time_point start = Clock::now(); Clock::now() - start < kFor;) {
        const SilentPeers silent(server.Port(), kSilent);
        for (const Clock::time_point opened = Clock::now(); Clock::now() - opened < kEvery && !isDone;)
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      isDone = true;
    });
    while (!isDone) {
      kept.push_back(KeptCall(server.players[0]));
      std::this_thread::sleep_for(std::chrono::milliseconds(125));
      const std::string wire = Wire(server.players[0].Seal(Endpoints::UserUpdateBirth.path, kBirthday));
      const Clock::time_point start = Clock::now();
      const auto newcomer = player.Connect(server.Port());
      fresh.push_back(newcomer->Send(wire) && newcomer->ReadAnswer() == 200 ? MillisecondsSince(start) : kFailedCall);
      std::this_thread::sleep_for(std::chrono::milliseconds(125));
    }
    peer.join();
  }
  const auto lateOf = [](const std::vector<double>& calls) {
    return std::ranges::count_if(calls, [](double call) { return call > kMostCallMilliseconds; });
  };
  const auto late = lateOf(kept) + lateOf(fresh);
  state.counters = {{"calls", static_cast<double>(kept.size() + fresh.size())},
                    {"kept_median_ms", Median(kept)},
                    {"kept_worst_ms", std::ranges::max(kept)},
                    {"new_median_ms", Median(fresh)},
                    {"new_worst_ms", std::ranges::max(fresh)},
                    {"calls_over_100ms", static_cast<double>(late)},
                    {"failed", FailedOf(kept) + FailedOf(fresh)}};
  if (late > 0)
    state.SkipWithError(Format("{0} of {1} calls took over 100 ms or failed ({2}): on a kept connection up to {3} ms, "
                               "on a new one {4}",
                               late, kept.size() + fresh.size(), FailedOf(kept) + FailedOf(fresh),
                               std::ranges::max(kept), std::ranges::max(fresh))
                            .c_str());
}
BENCHMARK(APeerReopeningSilentConnections)->Iterations(1)->Unit(benchmark::kMillisecond);

void IdleAndSlowPeersBesideAPlayer(benchmark::State& state) {
  constexpr int kIdle = 200;
  constexpr double kMostSlowSeconds = 15;  // the server cuts a request that is not in whole within 10 s
  ServerProcess server(1);
  TlsClient client;
  double worstCall = 0, slowSeconds = 0;
  int idle = 0, failed = 0;
  for (auto _ : state) {
    const auto idlePeers = OpenTlsPeers(*client.context, server.Port(), kIdle);
    idle = CountOpen(idlePeers);
    TlsPeer slow(*client.context, server.Port());
    const Clock::time_point start = Clock::now();
    std::thread trickling([&] {
      while (slow.IsOpen() && slow.Trickle() && MillisecondsSince(start) < kMostSlowSeconds * 1000) {
      }
      slowSeconds = MillisecondsSince(start) / 1000;
    });
    // The player calls twice a second while the peers hold on, and until the slow one is cut.
    for (int call = 0; call < 4; ++call) {
      const double took = KeptCall(server.players[0]);
      failed += took == kFailedCall;
      worstCall = std::max(worstCall, took);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    trickling.join();
  }
  state.counters = {
      {"idle_peers", idle}, {"worst_call_ms", worstCall}, {"slow_peer_cut_after_s", slowSeconds}, {"failed", failed}};
  if (idle != kIdle || worstCall > kMostCallMilliseconds || slowSeconds >= kMostSlowSeconds)
    state.SkipWithError(Format("Of {0} peers {1} connected; {2} of 4 calls failed; the worst took {3} ms; the slow "
                               "peer was cut after {4} s",
                               kIdle, idle, failed, worstCall, slowSeconds)
                            .c_str());
}
BENCHMARK(IdleAndSlowPeersBesideAPlayer)->Iterations(1)->Unit(benchmark::kMillisecond);

void MemoryAfterLargeRefusedRequests(benchmark::State& state) {
  constexpr int kConnections = 100, kRounds = 4;
  constexpr double kMostGrowthMegabytes = 50;
  ServerProcess server(1);
  TlsClient client;
  std::vector<int64_t> ids(kRefusedIds);
  for (int index = 0; index < kRefusedIds; ++index) ids[index] = 900'000'000 + index;
  double before = 0, after = 0, peak = 0, bodyMegabytes = 0;
  int answered = 0;
  for (auto _ : state) {
    const auto peers = OpenTlsPeers(*client.context, server.Port(), kConnections);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    before = server.Megabytes("VmRSS:");
    for (int round = 0; round < kRounds; ++round) {
      // Every connection has a request on its way before any answer is read.
      for (const auto& peer : peers) {
        const std::string wire = Wire(server.players[0].Seal(Endpoints::CardSell.path, CardSellReq{.cardDataId = ids}));
        bodyMegabytes = static_cast<double>(wire.size()) / (1 << 20);
        peer->Send(wire);
      }
      for (const auto& peer : peers) answered += peer->ReadAnswer() != 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    after = server.Megabytes("VmRSS:");
    peak = server.Megabytes("VmHWM:");
  }
  state.counters = {{"request_mb", bodyMegabytes}, {"answered", answered},        {"rss_before_mb", before},
                    {"rss_after_mb", after},       {"growth_mb", after - before}, {"peak_rss_mb", peak}};
  if (answered != kConnections * kRounds || after - before >= kMostGrowthMegabytes)
    state.SkipWithError(
        Format("{0} requests were answered; the server keeps {1} MB more", answered, after - before).c_str());
}
BENCHMARK(MemoryAfterLargeRefusedRequests)->Iterations(1)->Unit(benchmark::kMillisecond);

// The token with which the content network serves a player's files.
std::string TokenOf(const Stranger& player) {
  const auto request = Stranger::Send(player.Seal(Endpoints::CreateToken.path, CreateTokenReq{}));
  while (!request->IsDone()) net::WaitForTransfers(1);
  return MessagePack::Unpack<VoskResContainerOf<CreateTokenRes>>(AsBytes(DecryptPayload(player.key, request->Body())))
      .payload->token;
}

// The largest file that the content network serves, by its path there, and its size.
std::pair<std::string, uintmax_t> LargestServedFile() {
  const auto served = Programs() / "content" / "served";
  std::pair<std::string, uintmax_t> largest;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(served)) {
    if (entry.is_regular_file() && entry.file_size() > largest.second)
      largest = {relative(entry.path(), served).string(), entry.file_size()};
  }
  return largest;
}

// The counters, for a row that fails, whose counters are not shown.
std::string Described(const benchmark::UserCounters& counters) {
  std::string described;
  for (const auto& [name, value] : counters) described += Format(" {0}={1}", name, static_cast<double>(value));
  return described;
}

// Runs the measure on the server's program and, where it stands beside the bench, on the front that served before;
// gives the counters of both, the old ones named old_*.
template <class Measure>
auto MeasureBoth(benchmark::State& state, Measure measure) {
  decltype(measure(Programs() / "lumo-server")) figures;
  for (auto _ : state) {
    figures = measure(Programs() / "lumo-server");
    state.counters = figures.Counters("");
    if (const auto old = OldFront()) {
      for (const auto& [name, value] : measure(*old).Counters("old_")) state.counters[name] = value;
    }
  }
  return figures;
}

// 300 peers who each ask three times for the largest file and never read: each answer is dropped at its deadline or
// as its peer goes, and the memory that it held goes back to the system. Another player calls all the while.
struct UnreadFigures {
  double beforeMb = 0, heldMb = 0, peakMb = 0, afterMb = 0, worstCallMs = 0, fileMb = 0;
  int peers = 0, failed = 0;

  benchmark::UserCounters Counters(const std::string& prefix) const {
    return {{prefix + "peers", peers},
            {prefix + "file_mb", fileMb},
            {prefix + "rss_before_mb", beforeMb},
            {prefix + "rss_held_mb", heldMb},
            {prefix + "peak_rss_mb", peakMb},
            {prefix + "kept_after_mb", afterMb - beforeMb},
            {prefix + "worst_call_ms", worstCallMs},
            {prefix + "failed", failed}};
  }
};

constexpr int kUnreadPeers = 300;

UnreadFigures PeersWhoNeverReadTheLargestFile(const std::filesystem::path& program) {
  constexpr int kPeers = kUnreadPeers, kAsks = 3;
  constexpr auto kHeld = std::chrono::seconds(2);
  ServerProcess server(1, program);
  TlsClient client;
  const auto [path, bytes] = LargestServedFile();
  std::string asks;
  for (int ask = 0; ask < kAsks; ++ask)
    asks += "GET /cdn/" + path + "?" + TokenOf(server.players[0]) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  UnreadFigures figures{.fileMb = static_cast<double>(bytes) / (1 << 20)};
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  figures.beforeMb = server.Megabytes("VmRSS:");
  // The player calls ten times a second from before the peers come until they have gone.
  std::atomic<bool> isDone = false;
  std::thread playing([&] {
    while (!isDone) {
      const double took = KeptCall(server.players[0]);
      figures.failed += took == kFailedCall;
      figures.worstCallMs = std::max(figures.worstCallMs, took);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  {
    const auto peers = OpenTlsPeers(*client.context, server.Port(), kPeers);
    for (const auto& peer : peers) figures.peers += peer->Send(asks);
    std::this_thread::sleep_for(kHeld);
    figures.heldMb = server.Megabytes("VmRSS:");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  isDone = true;
  playing.join();
  figures.afterMb = server.Megabytes("VmRSS:");
  figures.peakMb = server.Megabytes("VmHWM:");
  return figures;
}

void PeersWhoNeverReadAnAnswer(benchmark::State& state) {
  constexpr double kMostCall = 300, kMostKept = 64;
  const UnreadFigures figures = MeasureBoth(state, PeersWhoNeverReadTheLargestFile);
  if (figures.peers != kUnreadPeers || figures.worstCallMs >= kMostCall ||
      figures.afterMb - figures.beforeMb >= kMostKept)
    state.SkipWithError(
        (Format("{0} peers asked; {1} calls failed; a call took up to {2} ms; the server keeps {3} MB "
                "more after the peers went",
                figures.peers, figures.failed, figures.worstCallMs, figures.afterMb - figures.beforeMb) +
         Described(state.counters))
            .c_str());
}
BENCHMARK(PeersWhoNeverReadAnAnswer)->Iterations(1)->Unit(benchmark::kMillisecond);

// Peers who open 6,000 TLS connections between them, as fast as the server takes them, while two players call as the
// game's client connects: one on a kept connection, and one who opens a new connection for each call and offers no
// session to resume. The peers offer no session (a flood of full handshakes), one that another server gave (a foreign
// ticket, which asked to go first), or one that this server gave them, on every connection, which it resumes once.
// They offer the system's groups for the key exchange, as a client elsewhere would, or X25519 first, as the game's
// client does, which the server takes with the first hello. Neither player's call fails, and the new-connection
// player's median stays within three times its own alone. On a quiet machine a flood
// lasts two seconds, some 40 calls of each player, so the flood comes in rounds, each after the players have called
// alone, and the medians are of every round's calls. For the flood of full handshakes, the players' median calls are
// also taken while the same flood goes to a server of its own on this machine: what the machine's load, the bench's
// peers and the kernel add, which no front of the player's server can take away.
enum class Offered { Nothing, ForeignTicket, IssuedTicket };

constexpr int kFloodRounds = 6;

struct FloodFigures {
  double aloneMedianMs = 0, floodMedianMs = 0, elsewhereMedianMs = 0;
  double newAloneMedianMs = 0, newFloodMedianMs = 0, newFloodP99Ms = 0, newFloodWorstMs = 0, newElsewhereMedianMs = 0;
  double seconds = 0;
  int opened = 0, failed = 0, resumed = 0, aloneCalls = 0, calls = 0, keptFailed = 0, newFailed = 0, askedAgain = 0;

  double Ratio() const { return newAloneMedianMs > 0 ? newFloodMedianMs / newAloneMedianMs : 0; }

  benchmark::UserCounters Counters(const std::string& prefix) const {
    benchmark::UserCounters counters{{prefix + "opened", opened},
                                     {prefix + "failed", failed},
                                     {prefix + "peers_resumed", resumed},
                                     {prefix + "rounds", kFloodRounds},
                                     {prefix + "flood_s", seconds},
                                     {prefix + "kept_alone_median_ms", aloneMedianMs},
                                     {prefix + "kept_flood_median_ms", floodMedianMs},
                                     {prefix + "kept_failed", keptFailed},
                                     {prefix + "new_alone_median_ms", newAloneMedianMs},
                                     {prefix + "new_flood_median_ms", newFloodMedianMs},
                                     {prefix + "new_flood_to_alone", Ratio()},
                                     {prefix + "new_flood_p99_ms", newFloodP99Ms},
                                     {prefix + "new_flood_worst_ms", newFloodWorstMs},
                                     {prefix + "new_failed", newFailed},
                                     {prefix + "new_asked_again", askedAgain},
                                     {prefix + "alone_calls", aloneCalls},
                                     {prefix + "flood_calls", calls}};
    if (elsewhereMedianMs > 0) {
      counters[prefix + "kept_elsewhere_median_ms"] = elsewhereMedianMs;
      counters[prefix + "new_elsewhere_median_ms"] = newElsewhereMedianMs;
    }
    return counters;
  }
};

// A call on a connection of its own, with no session to resume, as the game's client makes it when it has no
// connection to keep: the milliseconds it took, connection and all; a failed one counts as taking for ever.
double NewConnectionCall(PlayerTls& player, int port, const std::string& wire) {
  const Clock::time_point start = Clock::now();
  const auto peer = player.Connect(port);
  if (!peer->Send(wire) || peer->ReadAnswer() != 200) return kFailedCall;
  return MillisecondsSince(start);
}

// The players' times, each call of theirs in turn.
struct Calls {
  std::vector<double> kept, fresh;

  void Add(const Calls& more) {
    kept.insert(kept.end(), more.kept.begin(), more.kept.end());
    fresh.insert(fresh.end(), more.fresh.begin(), more.fresh.end());
  }
};

// The session that a server gives a peer after its call; the caller frees it. A copy, taken before its connection
// goes: the library takes a session for spent once its connection goes without a TLS close, and offers it no more.
SSL_SESSION* SessionOf(SSL_CTX& context, int port) {
  TlsPeer peer(context, port);
  if (!peer.Send("GET /web/maintenance/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") || peer.ReadAnswer() != 200)
    return nullptr;
  SSL_SESSION* given = peer.Session();
  SSL_SESSION* copy = given ? SSL_SESSION_dup(given) : nullptr;
  SSL_SESSION_free(given);
  return copy;
}

// The peers open the connections to the port, as fast as they are taken, each offering the session given, while the
// players call every 20 ms: the players' times, and how many connections opened, failed and were resumed.
struct Flood {
  Calls calls;
  int opened = 0, failed = 0, resumed = 0;
  double seconds = 0;

  void Add(const Flood& round) {
    calls.Add(round.calls);
    opened += round.opened;
    failed += round.failed;
    resumed += round.resumed;
    seconds += round.seconds;
  }
};

constexpr int kFloodPeers = 32;
constexpr int kFloodConnections = 6000;

// What the peers' process tells of their connections.
struct FloodCounts {
  int opened = 0, failed = 0, resumed = 0;
};

// The peers' connections, in this process.
FloodCounts OpenFloodConnections(SSL_CTX& context, int port, const std::vector<SSL_SESSION*>& offered) {
  std::atomic<int> opened = 0, failed = 0, resumed = 0;
  std::vector<std::thread> peers;
  for (int peer = 0; peer < kFloodPeers; ++peer) {
    peers.emplace_back([&, peer] {
      // The peers' own work yields to the server's and the player's, as that of peers elsewhere would take no core
      // here.
      setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
      SSL_SESSION* const session = offered.empty() ? nullptr : offered[peer];
      for (int index = 0; index < kFloodConnections / kFloodPeers; ++index) {
        // A copy each time, as above.
        SSL_SESSION* copy = session ? SSL_SESSION_dup(session) : nullptr;
        const TlsPeer connection(context, port, copy);
        SSL_SESSION_free(copy);
        ++(connection.IsOpen() ? opened : failed);
        resumed += connection.IsResumed();
      }
    });
  }
  for (std::thread& peer : peers) peer.join();
  return {opened, failed, resumed};
}

// The peers run in a process of their own, as strangers' programs do: in the players' process they shared its TLS
// library's locks, and the players' calls took twice as long beside a flood that went to another server. The bench
// runs no thread but this one as it forks. A process that ends without telling counts every connection as failed.
template <class Call>
Flood FloodWhileCalling(SSL_CTX& context, int port, const std::vector<SSL_SESSION*>& offered, const Call& call) {
  int told[2];
  if (pipe(told) != 0) throw std::runtime_error("no pipe");
  const Clock::time_point start = Clock::now();
  const pid_t peers = fork();
  if (peers < 0) throw std::runtime_error("no process for the peers");
  if (peers == 0) {
    close(told[0]);
    const FloodCounts counts = OpenFloodConnections(context, port, offered);
    const bool isTold = write(told[1], &counts, sizeof counts) == sizeof counts;
    _exit(isTold ? 0 : 1);
  }
  close(told[1]);
  Flood flood;
  while (waitpid(peers, nullptr, WNOHANG) == 0) {
    call(flood.calls);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  flood.seconds = MillisecondsSince(start) / 1000;
  FloodCounts counts{.failed = kFloodConnections};
  if (read(told[0], &counts, sizeof counts) != sizeof counts) counts = {.failed = kFloodConnections};
  close(told[0]);
  flood.opened = counts.opened;
  flood.failed = counts.failed;
  flood.resumed = counts.resumed;
  return flood;
}

// The sessions that the strangers offer, one each.
std::vector<SSL_SESSION*> OfferedSessions(const std::filesystem::path& program, Offered offered, SSL_CTX& context,
                                          const ServerProcess& server) {
  std::vector<SSL_SESSION*> sessions;
  if (offered == Offered::Nothing) return sessions;
  std::optional<ServerProcess> other;
  if (offered == Offered::ForeignTicket) other.emplace(0, program);
  for (int peer = 0; peer < kFloodPeers; ++peer)
    sessions.push_back(SessionOf(context, other ? other->Port() : server.Port()));
  return sessions;
}

FloodFigures HandshakeFlood(const std::filesystem::path& program, Offered offered, bool offersX25519) {
  constexpr int kAloneCalls = 30;
  ServerProcess server(1, program);
  TlsClient strangers;
  if (offersX25519) SSL_CTX_set1_groups_list(strangers.context, PlayerTls::kGroups);
  PlayerTls player;
  const auto call = [&](Calls& calls) {
    const auto [status, took] = TimedCall(server.players[0].Seal(Endpoints::UserUpdateBirth.path, kBirthday));
    calls.kept.push_back(status == 200 ? took : kFailedCall);
    calls.fresh.push_back(NewConnectionCall(player, server.Port(),
                                            Wire(server.players[0].Seal(Endpoints::UserUpdateBirth.path, kBirthday))));
  };
  const std::vector<SSL_SESSION*> sessions = OfferedSessions(program, offered, *strangers.context, server);
  std::optional<ServerProcess> elsewhere;
  if (offered == Offered::Nothing) elsewhere.emplace(0, program);
  server.Trust();
  Calls alone, besides;
  Flood flood;
  for (int round = 0; round < kFloodRounds; ++round) {
    for (int index = 0; index < kAloneCalls; ++index) {
      call(alone);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    flood.Add(FloodWhileCalling(*strangers.context, server.Port(), sessions, call));
    if (elsewhere) besides.Add(FloodWhileCalling(*strangers.context, elsewhere->Port(), {}, call).calls);
  }
  for (SSL_SESSION* session : sessions) SSL_SESSION_free(session);
  return {.aloneMedianMs = Median(alone.kept),
          .floodMedianMs = Median(flood.calls.kept),
          .elsewhereMedianMs = Median(besides.kept),
          .newAloneMedianMs = Median(alone.fresh),
          .newFloodMedianMs = Median(flood.calls.fresh),
          .newFloodP99Ms = Percentile(flood.calls.fresh, 0.99),
          .newFloodWorstMs = flood.calls.fresh.empty() ? 0 : std::ranges::max(flood.calls.fresh),
          .newElsewhereMedianMs = Median(besides.fresh),
          .seconds = flood.seconds / kFloodRounds,
          .opened = flood.opened,
          .failed = flood.failed,
          .resumed = flood.resumed,
          .aloneCalls = static_cast<int>(alone.fresh.size()),
          .calls = static_cast<int>(flood.calls.fresh.size()),
          .keptFailed = FailedOf(alone.kept) + FailedOf(flood.calls.kept),
          .newFailed = FailedOf(alone.fresh) + FailedOf(flood.calls.fresh),
          .askedAgain = player.AskedAgain()};
}

void AFloodOfHandshakesBesideAPlayer(benchmark::State& state) {
  const auto offered = static_cast<Offered>(state.range(0));
  const FloodFigures figures = MeasureBoth(
      state, [&](const std::filesystem::path& program) { return HandshakeFlood(program, offered, state.range(1)); });
  if (figures.failed > 0 || figures.calls == 0 || figures.keptFailed > 0 || figures.newFailed > 0 ||
      figures.newFloodMedianMs > 3 * figures.newAloneMedianMs)
    state.SkipWithError((Format("{0} handshakes failed; the players' calls failed {1} times on a kept connection and "
                                "{2} on new ones; the new-connection player's median call took {3} ms, alone {4} ms",
                                figures.failed, figures.keptFailed, figures.newFailed, figures.newFloodMedianMs,
                                figures.newAloneMedianMs) +
                         Described(state.counters))
                            .c_str());
}
BENCHMARK(AFloodOfHandshakesBesideAPlayer)
    ->ArgNames({"offered", "x25519"})
    ->ArgsProduct({{static_cast<int>(Offered::Nothing), static_cast<int>(Offered::ForeignTicket),
                    static_cast<int>(Offered::IssuedTicket)},
                   {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// 1,000 peers who each announce a request of 1 MB and send all of it but its last byte: past its bound, the server
// refuses new requests at once, and what it holds for those it took stays under the bound. The connections' own TLS
// state, which they hold before they send, is counted apart.
struct ShortFigures {
  double beforeMb = 0, connectedMb = 0, heldMb = 0, peakMb = 0, afterMb = 0;
  int connected = 0, sent = 0, refused = 0, unanswered = 0;

  benchmark::UserCounters Counters(const std::string& prefix) const {
    return {{prefix + "connected", connected},
            {prefix + "sent", sent},
            {prefix + "refused_503", refused},
            {prefix + "cut_unanswered", unanswered},
            {prefix + "rss_before_mb", beforeMb},
            {prefix + "connections_mb", connectedMb - beforeMb},
            {prefix + "rss_held_mb", heldMb},
            {prefix + "requests_peak_mb", peakMb - connectedMb},
            {prefix + "kept_after_mb", afterMb - beforeMb}};
  }
};

constexpr int kShortPeers = 1000;

ShortFigures PeersAByteShortOfAMegabyte(const std::filesystem::path& program) {
  constexpr int kPeers = kShortPeers;
  constexpr size_t kAnnounced = 1 << 20;
  ServerProcess server(1, program);
  TlsClient client;
  const std::string wire = "POST " + std::string(Endpoints::UserUpdateBirth.path) +
                           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(kAnnounced) +
                           "\r\n\r\n" + std::string(kAnnounced - 1, 'a');
  ShortFigures figures;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  figures.beforeMb = server.Megabytes("VmRSS:");
  {
    const auto peers = OpenTlsPeers(*client.context, server.Port(), kPeers);
    figures.connected = CountOpen(peers);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    figures.connectedMb = server.Megabytes("VmRSS:");
    for (const auto& peer : peers) figures.sent += peer->Send(wire);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    figures.heldMb = server.Megabytes("VmRSS:");
    // Each is answered with its refusal, or cut at the request's deadline with none.
    for (const auto& peer : peers) {
      const int status = peer->ReadAnswer();
      figures.refused += status == 503;
      figures.unanswered += status == 0;
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  figures.afterMb = server.Megabytes("VmRSS:");
  figures.peakMb = server.Megabytes("VmHWM:");
  return figures;
}

void PeersEachAByteShortOfAMegabyte(benchmark::State& state) {
  constexpr double kBound = 256;  // what the server lets unfinished requests and unsent answers hold, in MB
  const ShortFigures figures = MeasureBoth(state, PeersAByteShortOfAMegabyte);
  if (figures.connected != kShortPeers || figures.peakMb - figures.connectedMb >= kBound || figures.refused == 0)
    state.SkipWithError((Format("{0} peers connected; the requests held up to {1} MB, and {2} were refused",
                                figures.connected, figures.peakMb - figures.connectedMb, figures.refused) +
                         Described(state.counters))
                            .c_str());
}
BENCHMARK(PeersEachAByteShortOfAMegabyte)->Iterations(1)->Unit(benchmark::kMillisecond);

// 240 strangers who send only a head that announces a body of 1 MB, and 20 who send one byte, each coming again as
// soon as the server cuts it at its request's deadline, while a player calls ten times a second: none of the
// player's calls is refused, since the strangers hold what they sent, a few kilobytes each, not what they announced.
struct AnnouncingFigures {
  int calls = 0, refused = 0, renewed = 0;
  double medianMs = 0, peakMb = 0;

  benchmark::UserCounters Counters(const std::string& prefix) const {
    return {{prefix + "calls", calls},
            {prefix + "refused", refused},
            {prefix + "strangers_renewed", renewed},
            {prefix + "median_ms", medianMs},
            {prefix + "rss_highest_mb", peakMb}};
  }
};

constexpr int kAnnouncing = 240, kOneByte = 20;

AnnouncingFigures StrangersAnnouncingBodies(const std::filesystem::path& program) {
  constexpr auto kFor = std::chrono::seconds(20);
  ServerProcess server(1, program);
  TlsClient client;
  const std::string announcing = "POST " + std::string(Endpoints::UserUpdateBirth.path) +
                                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(1 << 20) +
                                 "\r\n\r\n";
  const auto come = [&](int index) {
    auto peer = std::make_unique<TlsPeer>(*client.context, server.Port());
    peer->Send(index < kAnnouncing ? announcing : std::string("P"));
    return peer;
  };
  AnnouncingFigures figures;
  std::vector<double> times;
  std::vector<std::unique_ptr<TlsPeer>> strangers;
  for (int index = 0; index < kAnnouncing + kOneByte; ++index) strangers.push_back(come(index));
  std::atomic<bool> isDone = false;
  std::thread renewing([&] {
    while (!isDone) {
      for (int index = 0; index < kAnnouncing + kOneByte && !isDone; ++index) {
        if (!strangers[index]->EndsWithin(1)) continue;
        strangers[index] = come(index);
        ++figures.renewed;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  for (const Clock::time_point start = Clock::now(); Clock::now() - start < kFor;) {
    const auto [status, took] = TimedCall(server.players[0].Seal(Endpoints::UserUpdateBirth.path, kBirthday));
    ++figures.calls;
    figures.refused += status != 200;
    times.push_back(took);
    figures.peakMb = std::max(figures.peakMb, server.Megabytes("VmRSS:"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  isDone = true;
  renewing.join();
  figures.medianMs = Median(times);
  return figures;
}

void StrangersAnnouncingBodiesBesideAPlayer(benchmark::State& state) {
  const AnnouncingFigures figures = MeasureBoth(state, StrangersAnnouncingBodies);
  if (figures.calls == 0 || figures.refused > 0 || figures.renewed < kAnnouncing)
    state.SkipWithError((Format("{0} of the player's {1} calls were refused; the strangers came again {2} times",
                                figures.refused, figures.calls, figures.renewed) +
                         Described(state.counters))
                            .c_str());
}
BENCHMARK(StrangersAnnouncingBodiesBesideAPlayer)->Iterations(1)->Unit(benchmark::kMillisecond);

// Two players who call ten times a second as the game's client connects, one on a kept connection and one on a new
// connection for each call: their times alone and beside others, and how many of their calls were refused or failed.
struct TwoPlayers {
  explicit TwoPlayers(ServerProcess& server) : server(server) {}

  void Call(Calls& calls) {
    const auto [status, took] = TimedCall(server.players[0].Seal(Endpoints::UserUpdateBirth.path, kBirthday));
    calls.kept.push_back(status == 200 ? took : kFailedCall);
    calls.fresh.push_back(NewConnectionCall(player, server.Port(),
                                            Wire(server.players[0].Seal(Endpoints::UserUpdateBirth.path, kBirthday))));
  }
  void CallAlone() {
    for (int index = 0; index < 30; ++index) {
      Call(alone);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  // Until the time has passed.
  void CallBeside(std::chrono::seconds time) {
    for (const Clock::time_point start = Clock::now(); Clock::now() - start < time;) {
      Call(beside);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }

  ServerProcess& server;
  PlayerTls player;
  Calls alone, beside;
};

// The players' calls, alone and beside others, as counters.
struct PlayersFigures {
  Calls alone, beside;

  void AddCounters(benchmark::UserCounters& counters, const std::string& prefix) const {
    counters[prefix + "calls"] = static_cast<double>(beside.kept.size() + beside.fresh.size());
    counters[prefix + "kept_alone_median_ms"] = Median(alone.kept);
    counters[prefix + "kept_beside_median_ms"] = Median(beside.kept);
    counters[prefix + "new_alone_median_ms"] = Median(alone.fresh);
    counters[prefix + "new_beside_median_ms"] = Median(beside.fresh);
    counters[prefix + "new_beside_p99_ms"] = Percentile(beside.fresh, 0.99);
    counters[prefix + "kept_failed"] = FailedOf(beside.kept);
    counters[prefix + "new_failed"] = FailedOf(beside.fresh);
  }
  int Failed() const {
    return FailedOf(alone.kept) + FailedOf(alone.fresh) + FailedOf(beside.kept) + FailedOf(beside.fresh);
  }
};

// 7,000 strangers who each keep a request of 44 KB on its way: its head and 40 KB of its body at once, the rest 8 s
// later, within the request's deadline, and the next request at once after the answer, on the same connection or,
// when refused, on a new one; while two players call. The strangers take their rooms and the common part, and are
// refused past it; no call of a player is.
struct CrowdFigures {
  PlayersFigures players;
  int opened = 0, answered = 0, refused = 0, cut = 0;
  double beforeMb = 0, peakMb = 0, openSeconds = 0;

  benchmark::UserCounters Counters(const std::string& prefix) const {
    benchmark::UserCounters counters{
        {prefix + "strangers_opened", opened},       {prefix + "strangers_answered", answered},
        {prefix + "strangers_refused_503", refused}, {prefix + "strangers_cut", cut},
        {prefix + "opened_in_s", openSeconds},       {prefix + "rss_before_mb", beforeMb},
        {prefix + "rss_highest_mb", peakMb}};
    players.AddCounters(counters, prefix);
    return counters;
  }
};

constexpr int kCrowd = 7000;

CrowdFigures CrowdOfSmallRequests(const std::filesystem::path& program) {
  constexpr int kThreads = 14;
  constexpr size_t kBody = 44 << 10, kTail = 4 << 10;
  constexpr auto kFor = std::chrono::seconds(20), kTrickle = std::chrono::seconds(8);
  ServerProcess server(1, program);
  TlsClient client;
  TwoPlayers players(server);
  players.CallAlone();
  const std::string head =
      "POST /web/maintenance/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(kBody) + "\r\n\r\n" +
      std::string(kBody - kTail, 'a');
  const std::string tail(kTail, 'a');
  CrowdFigures figures;
  figures.beforeMb = server.Megabytes("VmRSS:");
  std::atomic<int> opened = 0, answered = 0, refused = 0, cut = 0, ready = 0;
  std::atomic<bool> isDone = false;
  std::vector<std::thread> threads;
  const Clock::time_point opening = Clock::now();
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&] {
      struct Held {
        std::unique_ptr<TlsPeer> peer;
        Clock::time_point sent;
      };
      const auto begin = [&](Held& held, bool anew) {
        if (anew) {
          held.peer = std::make_unique<TlsPeer>(*client.context, server.Port());
          opened += held.peer->IsOpen();
        }
        held.peer->Send(head);
        held.sent = Clock::now();
      };
      // Each request's rest goes once its time has come, also while the others are still being opened.
      std::vector<Held> crowd;
      crowd.reserve(kCrowd / kThreads);
      const auto finishDue = [&] {
        for (Held& held : crowd) {
          if (isDone || Clock::now() - held.sent < kTrickle) continue;
          held.peer->Send(tail);
          const int status = held.peer->ReadAnswer();
          answered += status == 200;
          refused += status == 503;
          cut += status == 0;
          begin(held, status != 200);
        }
      };
      for (int index = 0; index < kCrowd / kThreads; ++index) {
        begin(crowd.emplace_back(), true);
        if (index % 20 == 0) finishDue();
      }
      ++ready;
      while (!isDone) {
        finishDue();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    });
  }
  while (ready < kThreads) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  figures.openSeconds = MillisecondsSince(opening) / 1000;
  players.CallBeside(kFor);
  isDone = true;
  for (std::thread& thread : threads) thread.join();
  figures.players = {players.alone, players.beside};
  figures.opened = opened;
  figures.answered = answered;
  figures.refused = refused;
  figures.cut = cut;
  figures.peakMb = server.Megabytes("VmHWM:");
  return figures;
}

void SmallRequestsHeldBesideAPlayer(benchmark::State& state) {
  const CrowdFigures figures = MeasureBoth(state, CrowdOfSmallRequests);
  if (figures.opened < kCrowd || figures.players.Failed() > 0)
    state.SkipWithError(
        (Format("{0} strangers opened; {1} of the players' calls failed", figures.opened, figures.players.Failed()) +
         Described(state.counters))
            .c_str());
}
BENCHMARK(SmallRequestsHeldBesideAPlayer)->Iterations(1)->Unit(benchmark::kMillisecond);

// 14,000 strangers who each open a TLS connection, make a call, and call again on it every 3 s to keep it, opening it
// again once it is closed, for 20 s: past the server's bound on connections, those that have idled longest are closed
// for newcomers, so the server grows by no more than its bound, and a player who connects meanwhile is served, never
// left in the backlog. What the server holds, and what it keeps 30 s after the strangers have gone.
struct IdleCrowdFigures {
  PlayersFigures players;
  int opened = 0, openedAtEnd = 0, reopened = 0;
  double beforeMb = 0, peakMb = 0, afterMb = 0;

  benchmark::UserCounters Counters(const std::string& prefix) const {
    benchmark::UserCounters counters{
        {prefix + "strangers_opened", opened},     {prefix + "strangers_open_at_end", openedAtEnd},
        {prefix + "strangers_reopened", reopened}, {prefix + "rss_before_mb", beforeMb},
        {prefix + "rss_highest_mb", peakMb},       {prefix + "kept_30s_after_mb", afterMb - beforeMb}};
    players.AddCounters(counters, prefix);
    return counters;
  }
};

constexpr int kIdleCrowd = 14'000;
constexpr int kMostConnections = static_cast<int>(Server::HeldBytes::kMostConnections);

IdleCrowdFigures IdleCrowd(const std::filesystem::path& program) {
  constexpr int kThreads = 16;
  constexpr auto kFor = std::chrono::seconds(20), kEvery = std::chrono::seconds(3);
  ServerProcess server(1, program);
  TlsClient client;
  TwoPlayers players(server);
  players.CallAlone();
  const std::string get = "GET /web/maintenance/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  IdleCrowdFigures figures;
  figures.beforeMb = server.Megabytes("VmRSS:");
  std::atomic<int> opened = 0, reopened = 0, openAtEnd = 0;
  std::atomic<bool> isDone = false;
  {
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&] {
        struct Kept {
          std::unique_ptr<TlsPeer> peer;
          Clock::time_point called;
        };
        std::vector<Kept> crowd(kIdleCrowd / kThreads);
        const auto call = [&](Kept& kept) {
          if (!kept.peer || kept.peer->EndsWithin(0)) {
            reopened += kept.peer != nullptr;
            ++opened;
            kept.peer = std::make_unique<TlsPeer>(*client.context, server.Port());
          }
          if (kept.peer->Send(get)) kept.peer->ReadAnswer();
          kept.called = Clock::now();
        };
        for (Kept& kept : crowd) {
          if (isDone) break;
          call(kept);
        }
        while (!isDone) {
          for (Kept& kept : crowd)
            if (!isDone && Clock::now() - kept.called >= kEvery) call(kept);
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        for (Kept& kept : crowd) openAtEnd += kept.peer && !kept.peer->EndsWithin(0);
      });
    }
    players.CallBeside(kFor);
    isDone = true;
    for (std::thread& thread : threads) thread.join();
    figures.peakMb = server.Megabytes("VmHWM:");
  }
  std::this_thread::sleep_for(std::chrono::seconds(30));
  figures.afterMb = server.Megabytes("VmRSS:");
  figures.players = {players.alone, players.beside};
  figures.opened = opened;
  figures.openedAtEnd = openAtEnd;
  figures.reopened = reopened;
  return figures;
}

void IdleConnectionsPastTheBoundBesideAPlayer(benchmark::State& state) {
  constexpr double kMostKeptMegabytes = 50;
  const IdleCrowdFigures figures = MeasureBoth(state, IdleCrowd);
  constexpr double kBoundMegabytes = Server::HeldBytes::kMost >> 20;
  if (figures.openedAtEnd > kMostConnections || figures.players.Failed() > 0 ||
      figures.peakMb - figures.beforeMb > kBoundMegabytes || figures.afterMb - figures.beforeMb >= kMostKeptMegabytes)
    state.SkipWithError((Format("{0} strangers were still open; {1} of the players' calls failed; the server grew by "
                                "{2} MB at most, and 30 s after keeps {3} MB more",
                                figures.openedAtEnd, figures.players.Failed(), figures.peakMb - figures.beforeMb,
                                figures.afterMb - figures.beforeMb) +
                         Described(state.counters))
                            .c_str());
}
BENCHMARK(IdleConnectionsPastTheBoundBesideAPlayer)->Iterations(1)->Unit(benchmark::kMillisecond);

// What a connection holds at its most outside what its requests and answers hold, as the bound on connections counts
// it: 1,000 peers send their TLS hello and stall once the server has written its part, then 1,000 make their handshakes
// and send all but the last byte of a record of 16 KB. What the server's resident memory grows by for each.
struct MostHeldFigures {
  double stalledKb = 0, halfRecordKb = 0;

  benchmark::UserCounters Counters(const std::string& prefix) const {
    return {{prefix + "stalled_handshake_kb", stalledKb},
            {prefix + "half_record_kb", halfRecordKb},
            {prefix + "counted_kb", static_cast<double>(Server::HeldBytes::kConnectionBytes >> 10)}};
  }
};

MostHeldFigures WhatConnectionsHold(const std::filesystem::path& program) {
  constexpr int kPeers = 1000, kOpeners = 8;
  constexpr auto kSettle = std::chrono::milliseconds(700);
  ServerProcess server(1, program);
  TlsClient client;
  MostHeldFigures figures;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  double before = server.Megabytes("VmRSS:");
  {
    const std::string hello = HelloOf(*client.context);
    SilentPeers peers(server.Port(), kPeers);
    for (const int socket : peers.sockets) send(socket, hello.data(), hello.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(kSettle);
    figures.stalledKb = (server.Megabytes("VmRSS:") - before) * 1024 / static_cast<double>(peers.sockets.size());
  }
  // The stalled handshakes end at their deadline.
  std::this_thread::sleep_for(std::chrono::seconds(4));
  before = server.Megabytes("VmRSS:");
  {
    std::vector<std::unique_ptr<TlsPeer>> peers(kPeers);
    std::vector<std::thread> openers;
    // A record header announcing 16,401 bytes, and all of them but the last.
    const std::string halfRecord = std::string("\x17\x03\x03\x40\x11", 5) + std::string(16'400, '\0');
    for (int opener = 0; opener < kOpeners; ++opener) {
      openers.emplace_back([&, opener] {
        for (int index = opener; index < kPeers; index += kOpeners) {
          peers[index] = std::make_unique<TlsPeer>(*client.context, server.Port());
          peers[index]->SendBelowTls(halfRecord);
        }
      });
    }
    for (std::thread& opener : openers) opener.join();
    std::this_thread::sleep_for(kSettle);
    figures.halfRecordKb = (server.Megabytes("VmRSS:") - before) * 1024 / kPeers;
  }
  return figures;
}

void WhatAConnectionHoldsAtItsMost(benchmark::State& state) {
  const MostHeldFigures figures = MeasureBoth(state, WhatConnectionsHold);
  constexpr double kCountedKb = Server::HeldBytes::kConnectionBytes >> 10;
  if (figures.stalledKb > kCountedKb || figures.halfRecordKb > kCountedKb)
    state.SkipWithError(
        ("a connection holds more than the bound on connections counts for it" + Described(state.counters)).c_str());
}
BENCHMARK(WhatAConnectionHoldsAtItsMost)->Iterations(1)->Unit(benchmark::kMillisecond);

// Strangers who keep the server waiting on them at its cap, beside the two players, as the game's client connects: a
// connection that waits longest on its peer makes room for a newcomer, whatever it waits for, so that neither player's
// call fails and the new-connection player's median stays within three times its own alone. The strangers run in a
// process of their own for 20 s, each connection opened again as the server closes it; the server's memory is taken
// before them, at its highest, and 30 s after they have gone.
struct BesideFigures {
  PlayersFigures players;
  int64_t opened = 0, served = -1;
  double beforeMb = 0, highestMb = 0, afterMb = 0;

  double Ratio() const {
    const double alone = Median(players.alone.fresh);
    return alone > 0 ? Median(players.beside.fresh) / alone : 0;
  }

  benchmark::UserCounters Counters(const std::string& prefix) const {
    benchmark::UserCounters counters{{prefix + "strangers_opened", static_cast<double>(opened)},
                                     {prefix + "new_beside_to_alone", Ratio()},
                                     {prefix + "rss_before_mb", beforeMb},
                                     {prefix + "rss_highest_mb", highestMb},
                                     {prefix + "kept_30s_after_mb", afterMb - beforeMb}};
    if (served >= 0) counters[prefix + "strangers_served"] = static_cast<double>(served);
    players.AddCounters(counters, prefix);
    return counters;
  }
};

// What the strangers do until the time: the connections that they opened. Those who ask the server for work count
// what it did for them in `served`.
using Strangers = int64_t (*)(int port, Clock::time_point until, int64_t& served);

// The server's settings, for strangers who sign what they send as the application does.
const Settings* strangersSettings = nullptr;

// Strangers in a process of their own until the time, started by a bench that runs no thread but its own as it forks:
// what they opened and what the server did for them, once they have ended; -1 for a process that ended without
// telling.
class StrangersApart {
 public:
  StrangersApart(const ServerProcess& server, Strangers strangers, Clock::duration time) {
    strangersSettings = &server.Secrets();
    if (pipe(told) != 0) throw std::runtime_error("no pipe");
    process = fork();
    if (process < 0) throw std::runtime_error("no process for the strangers");
    if (process == 0) {
      close(told[0]);
      // The strangers' own work yields to the server's and the players', as that of peers elsewhere would take no
      // core here; their threads take the same.
      setpriority(PRIO_PROCESS, 0, 19);
      int64_t counts[2] = {0, -1};
      counts[0] = strangers(server.Port(), Clock::now() + time, counts[1]);
      _exit(write(told[1], counts, sizeof counts) == sizeof counts ? 0 : 1);
    }
    close(told[1]);
  }
  ~StrangersApart() {
    if (IsRunning()) kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    close(told[0]);
  }
  StrangersApart(const StrangersApart&) = delete;
  StrangersApart& operator=(const StrangersApart&) = delete;

  bool IsRunning() {
    if (!isRunning) return false;
    isRunning = waitpid(process, nullptr, WNOHANG) == 0;
    if (!isRunning && read(told[0], counts, sizeof counts) != sizeof counts) counts[0] = counts[1] = -1;
    return isRunning;
  }
  int64_t Opened() const { return counts[0]; }
  int64_t Served() const { return counts[1]; }

 private:
  int told[2] = {-1, -1};
  pid_t process = 0;
  bool isRunning = true;
  int64_t counts[2] = {-1, -1};
};

BesideFigures PlayersBesideStrangers(const std::filesystem::path& program, Strangers strangers) {
  constexpr auto kFor = std::chrono::seconds(20);
  ServerProcess server(1, program);
  TwoPlayers players(server);
  players.CallAlone();
  BesideFigures figures{.beforeMb = server.Megabytes("VmRSS:")};
  {
    StrangersApart apart(server, strangers, kFor);
    while (apart.IsRunning()) {
      players.Call(players.beside);
      figures.highestMb = std::max(figures.highestMb, server.Megabytes("VmRSS:"));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    figures.opened = apart.Opened();
    figures.served = apart.Served();
  }
  std::this_thread::sleep_for(std::chrono::seconds(30));
  figures.afterMb = server.Megabytes("VmRSS:");
  figures.players = {players.alone, players.beside};
  return figures;
}

void FailUnlessThePlayersStayServed(benchmark::State& state, const BesideFigures& figures) {
  constexpr double kMostKeptMegabytes = 50;
  if (figures.opened <= 0 || figures.players.Failed() > 0 || figures.Ratio() > 3 ||
      figures.afterMb - figures.beforeMb >= kMostKeptMegabytes)
    state.SkipWithError(
        (Format("the strangers opened {0} connections; {1} of the players' calls failed; the "
                "new-connection player's median was {2} times alone; 30 s after, the server keeps {3} "
                "MB more",
                figures.opened, figures.players.Failed(), figures.Ratio(), figures.afterMb - figures.beforeMb) +
         Described(state.counters))
            .c_str());
}

// 2,000 TCP connections that never send a byte, more than the server's cap.
int64_t SilentConnectionsAgain(int port, Clock::time_point until, int64_t&) {
  constexpr int kSilent = 2000;
  std::vector<pollfd> sockets(kSilent);
  int64_t opened = 0;
  for (pollfd& each : sockets) {
    each = {.fd = ConnectTo(port), .events = POLLIN};
    ++opened;
  }
  while (Clock::now() < until) {
    if (poll(sockets.data(), sockets.size(), 50) <= 0) continue;
    for (pollfd& each : sockets) {
      if (each.fd >= 0 && (each.revents == 0 || !IsClosed(each.fd))) continue;
      if (each.fd >= 0) close(each.fd);
      each.fd = ConnectTo(port);
      ++opened;
    }
  }
  for (const pollfd& each : sockets)
    if (each.fd >= 0) close(each.fd);
  return opened;
}

void SilentConnectionsAtTheCapBesideThePlayers(benchmark::State& state) {
  const BesideFigures figures = MeasureBoth(state, [](const std::filesystem::path& program) {
    return PlayersBesideStrangers(program, SilentConnectionsAgain);
  });
  FailUnlessThePlayersStayServed(state, figures);
}
BENCHMARK(SilentConnectionsAtTheCapBesideThePlayers)->Iterations(1)->Unit(benchmark::kMillisecond);

// Four peers who each send the first byte of a TLS hello and wait, or all of it a byte every 20 ms, until the server
// closes the connection at the hello's deadline, and then come again.
template <bool isTrickled>
int64_t HellosAByteAtATime(int port, Clock::time_point until, int64_t&) {
  constexpr int kPeers = 4;
  std::atomic<int64_t> opened = 0;
  std::vector<std::thread> peers;
  for (int peer = 0; peer < kPeers; ++peer) {
    peers.emplace_back([&] {
      TlsClient client;
      const std::string hello = HelloOf(*client.context);
      while (Clock::now() < until) {
        const int socket = ConnectTo(port);
        if (socket < 0) continue;
        ++opened;
        for (size_t sent = 0; sent < (isTrickled ? hello.size() : 1) && Clock::now() < until; ++sent) {
          if (send(socket, &hello[sent], 1, MSG_NOSIGNAL) != 1 || IsClosed(socket)) break;
          if (isTrickled) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        while (Clock::now() < until && !EndsWithin(socket, 100)) {
        }
        close(socket);
      }
    });
  }
  for (std::thread& peer : peers) peer.join();
  return opened;
}

void HellosAByteAtATimeBesideThePlayers(benchmark::State& state) {
  const bool isTrickled = state.range(0) != 0;
  const BesideFigures figures = MeasureBoth(state, [&](const std::filesystem::path& program) {
    return PlayersBesideStrangers(program, isTrickled ? HellosAByteAtATime<true> : HellosAByteAtATime<false>);
  });
  FailUnlessThePlayersStayServed(state, figures);
}
BENCHMARK(HellosAByteAtATimeBesideThePlayers)
    ->ArgName("trickled")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// 2,000 TLS connections, more than the server's cap, each of which sends 64 requests at once and reads none of their
// answers, with a receive buffer of 16 KB, so that the answers wait in the server for their peers to read them.
int64_t PipeliningPeersWhoNeverRead(int port, Clock::time_point until, int64_t&) {
  constexpr int kPeers = 2000, kThreads = 8, kRequests = 64, kReceiveBytes = 16 << 10;
  std::string requests;
  for (int request = 0; request < kRequests; ++request)
    requests += "GET /help.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  std::atomic<int64_t> opened = 0;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&] {
      TlsClient client;
      const auto open = [&] {
        auto peer = std::make_unique<TlsPeer>(*client.context, port, nullptr, kReceiveBytes);
        ++opened;
        peer->Send(requests);
        return peer;
      };
      std::vector<std::unique_ptr<TlsPeer>> peers;
      for (int index = 0; index < kPeers / kThreads && Clock::now() < until; ++index) peers.push_back(open());
      std::vector<pollfd> watched(peers.size());
      while (Clock::now() < until) {
        for (size_t index = 0; index < peers.size(); ++index)
          watched[index] = {.fd = peers[index]->Descriptor(), .events = POLLRDHUP};
        if (poll(watched.data(), watched.size(), 50) <= 0) continue;
        for (size_t index = 0; index < peers.size() && Clock::now() < until; ++index)
          if (watched[index].revents != 0 || watched[index].fd < 0) peers[index] = open();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  return opened;
}

void PipeliningPeersWhoNeverReadBesideThePlayers(benchmark::State& state) {
  const BesideFigures figures = MeasureBoth(state, [](const std::filesystem::path& program) {
    return PlayersBesideStrangers(program, PipeliningPeersWhoNeverRead);
  });
  FailUnlessThePlayersStayServed(state, figures);
}
BENCHMARK(PipeliningPeersWhoNeverReadBesideThePlayers)->Iterations(1)->Unit(benchmark::kMillisecond);

// 400 peers who each send a hello of 16,000 bytes in records of one byte, 96,000 bytes on the wire, and say no more
// until the server closes the connection at the handshake's deadline, then come again. Each byte is looked at once:
// walking the records again from the first after each read, 100 such peers failed two of five of the new-connection
// player's calls, and with 1,800 none was closed at its deadline and calls failed 30 s after they had gone.
int64_t HellosInOneByteRecords(int port, Clock::time_point until, int64_t&) {
  constexpr int kThreads = 8, kPeersEach = 50;
  PaddedHellos hellos(15'700);
  const std::string cut = InOneByteRecords(HelloOf(*hellos.client.context));
  std::atomic<int64_t> opened = 0;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&] {
      while (Clock::now() < until) {
        std::vector<int> sockets;
        for (int index = 0; index < kPeersEach; ++index)
          if (const int socket = ConnectTo(port); socket >= 0) sockets.push_back(socket);
        opened += static_cast<int64_t>(sockets.size());
        for (const int socket : sockets) {
          for (std::string_view left = cut; !left.empty() && Clock::now() < until;) {
            const ssize_t sent = send(socket, left.data(), left.size(), MSG_NOSIGNAL);
            if (sent <= 0) break;
            left.remove_prefix(static_cast<size_t>(sent));
          }
        }
        // The server answers and waits for the rest of the handshake, which never comes, until the deadline.
        for (const int socket : sockets) {
          while (Clock::now() < until && !EndsWithin(socket, 100)) {
          }
          close(socket);
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  return opened;
}

void HellosInOneByteRecordsBesideThePlayers(benchmark::State& state) {
  const BesideFigures figures = MeasureBoth(state, [](const std::filesystem::path& program) {
    return PlayersBesideStrangers(program, HellosInOneByteRecords);
  });
  FailUnlessThePlayersStayServed(state, figures);
}
BENCHMARK(HellosInOneByteRecordsBesideThePlayers)->Iterations(1)->Unit(benchmark::kMillisecond);

// 160 strangers who each ask the outside account's check, which needs no account and hashes what it is given with
// 100,000 rounds (22 ms), again as soon as they are answered, on connections of their own. Under the one lock, 8 such
// strangers kept the players at 39 and 92 times their calls alone, and 160 at 706; outside it, so many are done at
// once and the rest refused. `strangers_served` counts the checks that the server made.
// The outside account's check as a stranger asks it: naming no device, signed as the application signs.
std::string StrangersCheck(int stranger, int asked) {
  const ServerEnvironment& application = strangersSettings->live;
  const std::string body = R"({"operation":"verifyMigration3rdPartyUserAccount","uuid":"","arguments":[1,"someone )" +
                           std::to_string(stranger) + R"(","token )" + std::to_string(asked) + R"("]})";
  return "POST /playkit/verifyMigration3rdPartyUserAccount HTTP/1.1\r\nHost: 127.0.0.1\r\n"
         "Content-Type: application/json\r\nX-PlayKit-App: " +
         application.playkitPaymentAppId +
         "\r\nX-PlayKit-App-Signature: " + ToHex(HmacSha256(application.playkitPaymentAppSecret, body)) +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

int64_t StrangersAskingTheOutsideAccountsCheck(int port, Clock::time_point until, int64_t& served) {
  constexpr int kStrangers = 160;
  std::atomic<int64_t> opened = 0, checked = 0;
  std::vector<std::thread> strangers;
  for (int stranger = 0; stranger < kStrangers; ++stranger) {
    strangers.emplace_back([&, stranger] {
      TlsClient client;
      for (int asked = 0; Clock::now() < until;) {
        TlsPeer peer(*client.context, port);
        ++opened;
        while (peer.IsOpen() && Clock::now() < until) {
          if (!peer.Send(StrangersCheck(stranger, ++asked))) break;
          const int status = peer.ReadAnswer();
          if (status == 0) break;
          // Refused as no account's: the check was made.
          if (status == 400) ++checked;
        }
      }
    });
  }
  for (std::thread& each : strangers) each.join();
  served = checked;
  return opened;
}

void StrangersAskingTheOutsideAccountsCheckBesideThePlayers(benchmark::State& state) {
  const BesideFigures figures = MeasureBoth(state, [](const std::filesystem::path& program) {
    return PlayersBesideStrangers(program, StrangersAskingTheOutsideAccountsCheck);
  });
  FailUnlessThePlayersStayServed(state, figures);
  if (figures.served <= 0) state.SkipWithError("the server made none of the strangers' checks");
}
BENCHMARK(StrangersAskingTheOutsideAccountsCheckBesideThePlayers)->Iterations(1)->Unit(benchmark::kMillisecond);

// A device of the game library's, made as the game's client makes one at its first start, which signs what it sends as
// the client does. One made without asking the server names a device that it does not know.
class LibraryDevice {
 public:
  explicit LibraryDevice(const Settings& settings, bool isKnown = true) : settings(settings) {
    if (!isKnown) {
      uuid = "a device that the server never made";
      return;
    }
    const Answer made = Call("authorize", Json::Value::Array());
    if (made.status != 200) throw std::runtime_error("no device was made");
    uuid = made.body.At("uuid").Get<std::string>();
  }

  struct Answer {
    int status = 0;
    Json::Value body;
    double milliseconds = 0;
  };

  const std::string& Uuid() const { return uuid; }

  Answer Call(const std::string& operation, const Json::Value& arguments) const {
    Json::Value content = {{"operation", operation}, {"uuid", uuid}, {"arguments", arguments}};
    if (uuid.empty()) content.Set("publicKey", keys.publicKey);
    const std::string body = content.Dump();
    HttpHeaders headers{{"Content-Type", "application/json"},
                        {"X-PlayKit-App", settings.live.playkitPaymentAppId},
                        {"X-PlayKit-App-Signature", ToHex(HmacSha256(settings.live.playkitPaymentAppSecret, body))}};
    if (!uuid.empty()) headers["X-PlayKit-Signature"] = SignText(keys.privateKey, body);
    const Clock::time_point start = Clock::now();
    const auto request =
        WebRequest::Post("https://" + settings.live.apiServerDomain + "/playkit/" + operation, body, headers);
    while (!request->IsDone()) net::WaitForTransfers(1);
    const double took = MillisecondsSince(start);
    return {request->Status(), Json::Value::TryParse(request->Body()).value_or(Json::Value()), took};
  }

 private:
  const Settings& settings;
  SigningKeys keys = MakeSigningKeys();
  std::string uuid;
};

// A signed-in player's own calls that the server hashes for: it registers an outside account, checks it and clears
// it, and a new device of its player's, which made an account of its own at its first start, checks the migration
// code and password. Each call's times, by its kind, and how many were refused (503) or failed otherwise.
struct AccountCalls {
  std::map<std::string, std::vector<double>> times;
  int refused = 0, failed = 0, calls = 0;
};

class AccountPlayer {
 public:
  static constexpr const char* kPassword = "a password of the player's";

  explicit AccountPlayer(const Settings& settings) : player(settings), newDevice(settings) {
    code =
        player.Call("requestMigrationCode", Json::Value::Array({false})).body.At("migration_code").Get<std::string>();
    if (player.Call("registerMigrationPassword", Json::Value::Array({kPassword})).status != 200)
      throw std::runtime_error("no password was registered");
  }

  void PlayARound(AccountCalls& calls) {
    const Json::Value account = Json::Value::Array({1, "the player's " + std::to_string(++rounds), "its token"});
    const std::pair<const LibraryDevice*, std::pair<const char*, Json::Value>> steps[] = {
        {&player, {"registerMigration3rdPartyUserAccount", account}},
        {&player, {"verifyMigration3rdPartyUserAccount", account}},
        {&player, {"clearMigration3rdPartyUserAccount", account}},
        {&newDevice, {"verifyMigrationCode", Json::Value::Array({code, kPassword})}},
    };
    for (const auto& [device, step] : steps) {
      const LibraryDevice::Answer answer = device->Call(step.first, step.second);
      ++calls.calls;
      if (answer.status == 200) {
        calls.times[step.first].push_back(answer.milliseconds);
      } else {
        ++(answer.status == 503 ? calls.refused : calls.failed);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
  }

 private:
  LibraryDevice player, newDevice;
  std::string code;
  int rounds = 0;
};

struct AccountFigures {
  AccountCalls alone, beside;
  int64_t opened = 0, served = 0, made = -1;
  double unknownRegisterMs = 0, unknownQueryMs = 0;

  benchmark::UserCounters Counters(const std::string& prefix) const {
    benchmark::UserCounters counters{{prefix + "calls", beside.calls},
                                     {prefix + "refused", beside.refused + alone.refused},
                                     {prefix + "failed", beside.failed + alone.failed},
                                     {prefix + "strangers_opened", static_cast<double>(opened)},
                                     {prefix + "strangers_served", static_cast<double>(served)},
                                     {prefix + "unknown_register_ms", unknownRegisterMs},
                                     {prefix + "unknown_query_ms", unknownQueryMs}};
    if (made >= 0) counters[prefix + "accounts_made"] = static_cast<double>(made);
    for (const auto& [kind, times] : alone.times) {
      const auto found = beside.times.find(kind);
      const std::vector<double> none;
      const std::vector<double>& besides = found == beside.times.end() ? none : found->second;
      counters[prefix + kind + "_alone_ms"] = Median(times);
      counters[prefix + kind + "_beside_ms"] = Median(besides);
      counters[prefix + kind + "_beside_p90_ms"] = Percentile(besides, 0.9);
    }
    return counters;
  }

  // The kind whose median call beside the strangers took more than three times its median alone, if one did.
  std::optional<std::string> Slowest() const {
    for (const auto& [kind, times] : alone.times) {
      const auto found = beside.times.find(kind);
      if (found == beside.times.end() || Median(found->second) > 3 * Median(times)) return kind;
    }
    return std::nullopt;
  }
};

constexpr uint32_t kSecondAddress = INADDR_LOOPBACK + 1, kThirdAddress = INADDR_LOOPBACK + 2;

// Strangers who ask the check from these addresses, so many from each, each again as soon as it is answered, or, when
// impatient, once it has waited 30 ms for its answer, on a new connection at once. `served` counts the checks whose
// answers they read.
int64_t StrangersAskingTheCheckFrom(int port, Clock::time_point until, int64_t& served,
                                    const std::vector<std::pair<uint32_t, int>>& addresses, bool isImpatient) {
  constexpr int kMostAsks = 100'000, kPatience = 30;
  std::atomic<int64_t> opened = 0, checked = 0;
  std::vector<std::thread> strangers;
  for (const auto& [address, count] : addresses) {
    for (int index = 0; index < count; ++index) {
      strangers.emplace_back([&, from = address, stranger = static_cast<int>(strangers.size())] {
        TlsClient client;
        for (int asked = 0; asked < kMostAsks && Clock::now() < until;) {
          TlsPeer peer(*client.context, port, nullptr, 0, from);
          ++opened;
          while (peer.IsOpen() && asked < kMostAsks && Clock::now() < until) {
            if (!peer.Send(StrangersCheck(stranger, ++asked))) break;
            const int status = peer.ReadAnswer(isImpatient ? kPatience : 30'000);
            if (status == 0) break;
            checked += status == 400;
          }
        }
      });
    }
  }
  for (std::thread& each : strangers) each.join();
  served = checked;
  return opened;
}

// 32 on two addresses of their own, impatient, as the strangers that kept the places full.
int64_t ImpatientStrangersOnTwoAddresses(int port, Clock::time_point until, int64_t& served) {
  return StrangersAskingTheCheckFrom(port, until, served, {{kSecondAddress, 16}, {kThirdAddress, 16}}, true);
}

// Four who wait for their answers on two addresses of their own, and two on the player's own, as behind one NAT.
int64_t WaitingStrangersBesideThePlayersAddress(int port, Clock::time_point until, int64_t& served) {
  return StrangersAskingTheCheckFrom(port, until, served,
                                     {{kSecondAddress, 2}, {kThirdAddress, 2}, {INADDR_LOOPBACK, 2}}, false);
}

// A returning player's accounts, made two days before: one made lately waits as its address's.
ServerProcess WithAReturningPlayer(const std::filesystem::path& program, std::unique_ptr<AccountPlayer>& player) {
  return ServerProcess(0, program, [&](Server::LocalServer& maker, ServerProcess& made) {
    maker.SetClockOffset(-TimeSpan::FromDays(2));
    player = std::make_unique<AccountPlayer>(made.Secrets());
  });
}

AccountFigures AccountCallsBesideStrangers(const std::filesystem::path& program, bool isImpatient) {
  constexpr int kAloneRounds = 8, kUnknownCalls = 20;
  std::unique_ptr<AccountPlayer> returning;
  ServerProcess server = WithAReturningPlayer(program, returning);
  AccountPlayer& player = *returning;
  AccountFigures figures;
  for (int round = 0; round < kAloneRounds; ++round) player.PlayARound(figures.alone);
  // Refused, the first before any hash.
  const LibraryDevice unknown(server.Secrets(), false);
  std::vector<double> registers, queries;
  for (int index = 0; index < kUnknownCalls; ++index) {
    registers.push_back(
        unknown.Call("registerMigration3rdPartyUserAccount", Json::Value::Array({1, "anyone", "a token"}))
            .milliseconds);
    queries.push_back(unknown.Call("queryXuid", Json::Value::Array()).milliseconds);
  }
  figures.unknownRegisterMs = Median(registers);
  figures.unknownQueryMs = Median(queries);
  StrangersApart apart(server, isImpatient ? ImpatientStrangersOnTwoAddresses : WaitingStrangersBesideThePlayersAddress,
                       isImpatient ? std::chrono::seconds(120) : std::chrono::seconds(30));
  while (apart.IsRunning()) {
    player.PlayARound(figures.beside);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  figures.opened = apart.Opened();
  figures.served = apart.Served();
  return figures;
}

// Strangers with no account who ask the outside account's check, beside a signed-in player's own register, check and
// clear of an outside account and a new device's check of the migration code: 32 impatient ones on two addresses of
// their own who give up on each answer after 30 ms, for 120 s, or 4 who wait for theirs on two addresses and 2 on the
// player's own, for 30 s. None of the player's calls is refused, each kind's median stays within three times its
// median alone, a register that no known device signed is refused as soon as a query of the same device, and the
// strangers who wait have their checks made. With one pool of four places, first come first served, the impatient
// strangers had 92 of the player's 126 calls refused. A check's hash alone takes about 30 ms, so an impatient stranger
// sees its answer only where its own thread was late to give up: on a quiet machine, none did, so their count is shown
// and not bounded.
void StrangersAskingTheCheckBesideAPlayersOwnCalls(benchmark::State& state) {
  const bool isImpatient = state.range(0) != 0;
  const AccountFigures figures = MeasureBoth(
      state, [&](const std::filesystem::path& program) { return AccountCallsBesideStrangers(program, isImpatient); });
  const int refused = figures.alone.refused + figures.beside.refused,
            failed = figures.alone.failed + figures.beside.failed;
  const std::optional<std::string> slowest = figures.Slowest();
  if (refused > 0 || failed > 0 || slowest || (!isImpatient && figures.served <= 0) ||
      figures.unknownRegisterMs > std::max(3 * figures.unknownQueryMs, 2.0))
    state.SkipWithError((Format("of the player's {0} calls {1} were refused and {2} failed; {3} took over three times "
                                "its time alone; the strangers had {4} checks made; a register of an unknown device "
                                "was refused in {5} ms, a query in {6}",
                                figures.beside.calls, refused, failed, slowest.value_or("none"), figures.served,
                                figures.unknownRegisterMs, figures.unknownQueryMs) +
                         Described(state.counters))
                            .c_str());
}
BENCHMARK(StrangersAskingTheCheckBesideAPlayersOwnCalls)
    ->ArgName("impatient")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A request of the game library's as a device sends it, for a peer of the bench's own: signed by the application, and
// by the device's key where one is given.
std::string LibraryWire(const std::string& operation, const std::string& uuid, const Json::Value& arguments,
                        const std::string& publicKey, const std::string& privateKey = "") {
  const ServerEnvironment& application = strangersSettings->live;
  Json::Value content = {{"operation", operation}, {"uuid", uuid}, {"arguments", arguments}};
  if (!publicKey.empty()) content.Set("publicKey", publicKey);
  const std::string body = content.Dump();
  std::string wire = "POST /playkit/" + operation +
                     " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nX-PlayKit-App: " +
                     application.playkitPaymentAppId +
                     "\r\nX-PlayKit-App-Signature: " + ToHex(HmacSha256(application.playkitPaymentAppSecret, body)) +
                     "\r\n";
  if (!privateKey.empty()) wire += "X-PlayKit-Signature: " + SignText(privateKey, body) + "\r\n";
  return wire + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

constexpr int kMakingAddresses = 16, kAskedOfEach = 16;
constexpr uint32_t kFirstMakingAddress = INADDR_LOOPBACK + 16;

// The devices of the accounts that the strangers made, one key for them all, before their process began.
std::vector<std::pair<uint32_t, std::string>> madeDevices;
SigningKeys madeKeys;

// So many accounts asked for from each of the addresses, one connection each: the devices that the server made.
std::vector<std::pair<uint32_t, std::string>> AccountsMadeFromEach(int port) {
  std::vector<std::pair<uint32_t, std::string>> made;
  std::mutex mutex;
  std::vector<std::thread> addresses;
  for (int index = 0; index < kMakingAddresses; ++index) {
    addresses.emplace_back([&, from = kFirstMakingAddress + index] {
      TlsClient client;
      TlsPeer peer(*client.context, port, nullptr, 0, from);
      const std::string wire = LibraryWire("authorize", "", Json::Value::Array(), madeKeys.publicKey);
      for (int asked = 0; asked < kAskedOfEach && peer.Send(wire); ++asked) {
        if (peer.ReadAnswer() != 200) continue;
        const std::lock_guard lock(mutex);
        made.emplace_back(from, Json::Value::Parse(peer.LastBody()).At("uuid").Get<std::string>());
      }
    });
  }
  for (std::thread& each : addresses) each.join();
  return made;
}

// Each made account asks the outside account's check, signed by its device, from the address that made it, and gives
// up on each answer after 30 ms, on a new connection at once.
int64_t MadeAccountsSigningTheCheck(int port, Clock::time_point until, int64_t& served) {
  constexpr int kPatience = 30;
  std::atomic<int64_t> opened = 0, checked = 0;
  std::vector<std::thread> strangers;
  for (const auto& [from, uuid] : madeDevices) {
    strangers.emplace_back([&, from, uuid] {
      TlsClient client;
      for (int asked = 0; Clock::now() < until;) {
        TlsPeer peer(*client.context, port, nullptr, 0, from);
        ++opened;
        while (peer.IsOpen() && Clock::now() < until) {
          const Json::Value account = Json::Value::Array({1, "someone " + uuid, "token " + std::to_string(++asked)});
          if (!peer.Send(LibraryWire("verifyMigration3rdPartyUserAccount", uuid, account, "", madeKeys.privateKey)))
            break;
          const int status = peer.ReadAnswer(kPatience);
          if (status == 0) break;
          checked += status == 400;
        }
      }
    });
  }
  for (std::thread& each : strangers) each.join();
  served = checked;
  return opened;
}

AccountFigures AccountCallsBesideMadeAccounts(const std::filesystem::path& program) {
  constexpr int kAloneRounds = 8;
  std::unique_ptr<AccountPlayer> returning;
  ServerProcess server = WithAReturningPlayer(program, returning);
  AccountFigures figures;
  for (int round = 0; round < kAloneRounds; ++round) returning->PlayARound(figures.alone);
  strangersSettings = &server.Secrets();
  madeDevices = AccountsMadeFromEach(server.Port());
  figures.made = static_cast<int64_t>(madeDevices.size());
  StrangersApart apart(server, MadeAccountsSigningTheCheck, std::chrono::seconds(60));
  while (apart.IsRunning()) {
    returning->PlayARound(figures.beside);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  figures.opened = apart.Opened();
  figures.served = apart.Served();
  return figures;
}

// 256 accounts asked for on 16 addresses, each of which then signs the outside account's check from its address, for
// 60 s, impatient, beside a returning player's own register, check and clear and a new device's check of the
// migration code. The made accounts wait among the strangers, by their address: none of the player's calls is
// refused and each kind's median stays within three times its median alone. When any call that a known device signed
// waited as a player's, 256 such accounts had 15 of a player's 22 calls refused. The checks that the impatient
// accounts saw answered are shown, not bounded, as beside the impatient strangers above.
void MadeAccountsSigningTheCheckBesideAPlayersOwnCalls(benchmark::State& state) {
  madeKeys = MakeSigningKeys();
  const AccountFigures figures = MeasureBoth(state, AccountCallsBesideMadeAccounts);
  const int refused = figures.alone.refused + figures.beside.refused,
            failed = figures.alone.failed + figures.beside.failed;
  const std::optional<std::string> slowest = figures.Slowest();
  if (refused > 0 || failed > 0 || slowest || figures.made <= 0)
    state.SkipWithError(
        (Format("of the player's {0} calls {1} were refused and {2} failed; {3} took over three times "
                "its time alone; {4} accounts were made, and had {5} checks made",
                figures.beside.calls, refused, failed, slowest.value_or("none"), figures.made, figures.served) +
         Described(state.counters))
            .c_str());
}
BENCHMARK(MadeAccountsSigningTheCheckBesideAPlayersOwnCalls)->Iterations(1)->Unit(benchmark::kMillisecond);

// One address that asks for accounts on eight connections for 22 s, as fast as it is answered, beside the two
// players: it has at most its bound made, the players' calls stay within three times their time alone, and the store
// grows by little. With no bound, one address made 2,500 to 3,500 accounts in 22 s, the store 96 to 165 MB larger, and
// the players' calls took 14 to 46 times their time alone.
struct MadeFigures {
  PlayersFigures players;
  int64_t opened = 0, made = -1;
  double storeGrownMb = 0;

  double Ratio(const std::vector<double>& beside, const std::vector<double>& alone) const {
    return Median(alone) > 0 ? Median(beside) / Median(alone) : 0;
  }
  double KeptRatio() const { return Ratio(players.beside.kept, players.alone.kept); }
  double NewRatio() const { return Ratio(players.beside.fresh, players.alone.fresh); }

  benchmark::UserCounters Counters(const std::string& prefix) const {
    benchmark::UserCounters counters{{prefix + "strangers_opened", static_cast<double>(opened)},
                                     {prefix + "accounts_made", static_cast<double>(made)},
                                     {prefix + "store_grown_mb", storeGrownMb},
                                     {prefix + "kept_beside_to_alone", KeptRatio()},
                                     {prefix + "new_beside_to_alone", NewRatio()}};
    players.AddCounters(counters, prefix);
    return counters;
  }
};

int64_t AnAddressAskingForAccounts(int port, Clock::time_point until, int64_t& served) {
  constexpr int kConnections = 8;
  const std::string wire = LibraryWire("authorize", "", Json::Value::Array(), madeKeys.publicKey);
  std::atomic<int64_t> opened = 0, made = 0;
  std::vector<std::thread> askers;
  for (int index = 0; index < kConnections; ++index) {
    askers.emplace_back([&] {
      TlsClient client;
      while (Clock::now() < until) {
        TlsPeer peer(*client.context, port, nullptr, 0, kSecondAddress);
        ++opened;
        while (peer.IsOpen() && Clock::now() < until && peer.Send(wire)) {
          const int status = peer.ReadAnswer();
          if (status == 0) break;
          made += status == 200;
        }
      }
    });
  }
  for (std::thread& each : askers) each.join();
  served = made;
  return opened;
}

MadeFigures PlayersBesideAnAddressAskingForAccounts(const std::filesystem::path& program) {
  ServerProcess server(1, program);
  TwoPlayers players(server);
  players.CallAlone();
  MadeFigures figures;
  const double storeBefore = server.StoreMegabytes();
  {
    StrangersApart apart(server, AnAddressAskingForAccounts, std::chrono::seconds(22));
    while (apart.IsRunning()) {
      players.Call(players.beside);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    figures.opened = apart.Opened();
    figures.made = apart.Served();
  }
  figures.storeGrownMb = server.StoreMegabytes() - storeBefore;
  figures.players = {players.alone, players.beside};
  return figures;
}

void AnAddressAskingForAccountsBesideThePlayers(benchmark::State& state) {
  constexpr double kMostGrownMb = 4;
  madeKeys = MakeSigningKeys();
  const MadeFigures figures = MeasureBoth(state, PlayersBesideAnAddressAskingForAccounts);
  if (figures.made < 0 || figures.made > Server::AccountsMade::kAtOnceFromAnAddress || figures.players.Failed() > 0 ||
      figures.KeptRatio() > 3 || figures.NewRatio() > 3 || figures.storeGrownMb > kMostGrownMb)
    state.SkipWithError(
        (Format("the address had {0} accounts made; {1} of the players' calls failed; their medians "
                "were {2} (kept) and {3} (new) times alone; the store grew by {4} MB",
                figures.made, figures.players.Failed(), figures.KeptRatio(), figures.NewRatio(), figures.storeGrownMb) +
         Described(state.counters))
            .c_str());
}
BENCHMARK(AnAddressAskingForAccountsBesideThePlayers)->Iterations(1)->Unit(benchmark::kMillisecond);

// A stranger who sends 200 authorisations with a key of the size given, beside a returning device's login (the
// library's authorisation of a known device) and its signed call: a key that is not one as the library makes is
// refused and nothing is stored, and the device's calls afterwards take within twice their time alone. When any text
// of up to 1 MB was kept as a key, in the one document of all devices, 200 of 900 KB had a login take 464 ms where it
// took 1.2, for good. The size of a real key (451 bytes) stands for the keys accepted, as many as the address may make,
// and is asked for twice as many times.
struct KeyFigures {
  int64_t asked = 0, refused = 0;
  double loginAloneMs = 0, loginAfterMs = 0, signedAloneMs = 0, signedAfterMs = 0, storeGrownMb = 0, askingSeconds = 0;

  benchmark::UserCounters Counters(const std::string& prefix) const {
    return {{prefix + "asked", static_cast<double>(asked)}, {prefix + "refused", static_cast<double>(refused)},
            {prefix + "login_alone_ms", loginAloneMs},      {prefix + "login_after_ms", loginAfterMs},
            {prefix + "signed_alone_ms", signedAloneMs},    {prefix + "signed_after_ms", signedAfterMs},
            {prefix + "store_grown_mb", storeGrownMb},      {prefix + "asking_s", askingSeconds}};
  }
};

constexpr size_t kRealKeyBytes = 451;

// The median of so many calls of the device's, one after another.
double MedianCall(const LibraryDevice& device, const std::string& operation) {
  std::vector<double> times;
  for (int index = 0; index < 30; ++index) {
    const LibraryDevice::Answer answer = device.Call(operation, Json::Value::Array());
    times.push_back(answer.status == 200 ? answer.milliseconds : kFailedCall);
  }
  return Median(times);
}

KeyFigures KeysBesideALogin(const std::filesystem::path& program, size_t keyBytes) {
  // Keys as the library makes them are taken as far as the address's bound, and each refusal after it is held back a
  // second: twice the bound shows both.
  const int toAsk = keyBytes == kRealKeyBytes ? 2 * Server::AccountsMade::kAtOnceFromAnAddress : 200;
  std::unique_ptr<LibraryDevice> device;
  ServerProcess server(0, program, [&](Server::LocalServer&, ServerProcess& made) {
    device = std::make_unique<LibraryDevice>(made.Secrets());
  });
  strangersSettings = &server.Secrets();
  KeyFigures figures{.loginAloneMs = MedianCall(*device, "authorize"),
                     .signedAloneMs = MedianCall(*device, "queryBalance")};
  const double storeBefore = server.StoreMegabytes();
  const std::string key = keyBytes == kRealKeyBytes ? MakeSigningKeys().publicKey : std::string(keyBytes, 'k');
  const std::string wire = LibraryWire("authorize", "", Json::Value::Array(), key);
  TlsClient client;
  const Clock::time_point start = Clock::now();
  for (std::unique_ptr<TlsPeer> peer; figures.asked < toAsk; ++figures.asked) {
    if (!peer || !peer->IsOpen())
      peer = std::make_unique<TlsPeer>(*client.context, server.Port(), nullptr, 0, kSecondAddress);
    if (!peer->Send(wire)) continue;
    figures.refused += peer->ReadAnswer() == 400;
  }
  figures.askingSeconds = MillisecondsSince(start) / 1000;
  figures.loginAfterMs = MedianCall(*device, "authorize");
  figures.signedAfterMs = MedianCall(*device, "queryBalance");
  figures.storeGrownMb = server.StoreMegabytes() - storeBefore;
  return figures;
}

void KeysOfEverySizeBesideALogin(benchmark::State& state) {
  constexpr double kMostGrownMb = 2, kNoise = 0.5;
  const auto keyBytes = static_cast<size_t>(state.range(0));
  const KeyFigures figures =
      MeasureBoth(state, [&](const std::filesystem::path& program) { return KeysBesideALogin(program, keyBytes); });
  const bool isRefusedAsItShouldBe = keyBytes == kRealKeyBytes || figures.refused == figures.asked;
  if (!isRefusedAsItShouldBe || figures.loginAfterMs > 2 * figures.loginAloneMs + kNoise ||
      figures.signedAfterMs > 2 * figures.signedAloneMs + kNoise || figures.storeGrownMb > kMostGrownMb)
    state.SkipWithError((Format("{0} of {1} keys were refused; a login took {2} ms after them, {3} alone; a signed "
                                "call {4}, {5} alone; the store grew by {6} MB",
                                figures.refused, figures.asked, figures.loginAfterMs, figures.loginAloneMs,
                                figures.signedAfterMs, figures.signedAloneMs, figures.storeGrownMb) +
                         Described(state.counters))
                            .c_str());
}
BENCHMARK(KeysOfEverySizeBesideALogin)
    ->ArgName("key_bytes")
    ->Arg(kRealKeyBytes)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Arg(900 << 10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A draw paid with a gacha ticket, which the store sells, is flushed to the disk before its answer as a draw paid with
// stones is: its median stays within twice the stones draw's. Before, a ticket draw flushed nothing, and a power cut
// could give back the ticket of a card that the player had seen.
struct DrawFigures {
  std::vector<double> ticket, stones, birthday;

  benchmark::UserCounters Counters(const std::string& prefix) const {
    return {{prefix + "ticket_draw_ms", Median(ticket)},
            {prefix + "stones_draw_ms", Median(stones)},
            {prefix + "birthday_ms", Median(birthday)},
            {prefix + "failed", FailedOf(ticket) + FailedOf(stones) + FailedOf(birthday)}};
  }
};

DrawFigures DrawsOfTicketsAndStones(const std::filesystem::path& program) {
  constexpr int kDraws = 40, kTicketGacha = 501, kStonesGacha = 101, kTicket = 401;
  ServerProcess server(1, program, [&](Server::LocalServer& maker, ServerProcess& made) {
    maker.Transact([&](Server::Call& call) {
      Server::Player& player = call.Find(made.players[0].session.userId);
      ObtainedStuffs obtained;
      Server::Grant(player, {"item", kTicket, kDraws}, obtained);
      Server::Stones::Add(player, 0, 300 * kDraws, "for the bench");
    });
  });
  const Stranger& player = server.players[0];
  DrawFigures figures;
  const auto timed = [&](std::vector<double>& times, const auto& sealed) {
    const auto [status, took] = TimedCall(sealed);
    times.push_back(status == 200 ? took : kFailedCall);
  };
  for (int draw = 0; draw < kDraws; ++draw) {
    timed(figures.ticket, player.Seal(Endpoints::GachaDraw.path, GachaDrawReq{.gachaMstId = kTicketGacha}));
    timed(figures.stones, player.Seal(Endpoints::GachaDraw.path, GachaDrawReq{.gachaMstId = kStonesGacha}));
    timed(figures.birthday, player.Seal(Endpoints::UserUpdateBirth.path, kBirthday));
  }
  return figures;
}

void ATicketDrawsFlush(benchmark::State& state) {
  const DrawFigures figures = MeasureBoth(state, DrawsOfTicketsAndStones);
  const int failed = FailedOf(figures.ticket) + FailedOf(figures.stones) + FailedOf(figures.birthday);
  if (failed > 0 || Median(figures.ticket) > 2 * Median(figures.stones))
    state.SkipWithError((Format("{0} draws failed; a ticket draw took {1} ms, a stones draw {2}", failed,
                                Median(figures.ticket), Median(figures.stones)) +
                         Described(state.counters))
                            .c_str());
}
BENCHMARK(ATicketDrawsFlush)->Iterations(1)->Unit(benchmark::kMillisecond);

// Peers who send a hello that the server asks again for, read its question, answer it with a warning alert and say no
// more until the server closes the connection at its deadline, then come again. An alert in hand took a turn, in which
// the library waited for the hello that never came: ten such peers, as many as the turns, made each new connection's
// call take 2.9 s.
template <int kPeers>
int64_t PeersAnsweringTheQuestionWithAnAlert(int port, Clock::time_point until, int64_t&) {
  constexpr int kMostRounds = 1000;
  const std::string hello = HelloThatIsAskedAgain();
  std::atomic<int64_t> opened = 0;
  std::vector<std::thread> peers;
  for (int peer = 0; peer < kPeers; ++peer) {
    peers.emplace_back([&] {
      for (int round = 0; round < kMostRounds && Clock::now() < until; ++round) {
        const int socket = ConnectTo(port);
        if (socket < 0) continue;
        ++opened;
        pollfd asked{.fd = socket, .events = POLLIN};
        if (send(socket, hello.data(), hello.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(hello.size()) &&
            poll(&asked, 1, 3000) == 1) {
          char question[4096];
          if (recv(socket, question, sizeof question, MSG_DONTWAIT) > 0)
            send(socket, kCanceledAlert.data(), kCanceledAlert.size(), MSG_NOSIGNAL);
        }
        while (Clock::now() < until && !EndsWithin(socket, 100)) {
        }
        close(socket);
      }
    });
  }
  for (std::thread& each : peers) each.join();
  return opened;
}

void PeersAnsweringTheRetryWithAnAlertBesideThePlayers(benchmark::State& state) {
  const Strangers strangers = state.range(0) == 10   ? PeersAnsweringTheQuestionWithAnAlert<10>
                              : state.range(0) == 40 ? PeersAnsweringTheQuestionWithAnAlert<40>
                                                     : PeersAnsweringTheQuestionWithAnAlert<100>;
  const BesideFigures figures = MeasureBoth(
      state, [&](const std::filesystem::path& program) { return PlayersBesideStrangers(program, strangers); });
  FailUnlessThePlayersStayServed(state, figures);
}
BENCHMARK(PeersAnsweringTheRetryWithAnAlertBesideThePlayers)
    ->ArgName("peers")
    ->Arg(10)
    ->Arg(40)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A burst of 3,000 TLS connections, each of which makes a call and then idles: what an idle connection costs, taken
// once the first 500 have come, well within the time they may idle, and what the server keeps 30 s after they have
// gone, which is handed back without waiting for a large answer.
struct BurstFigures {
  double beforeMb = 0, sampledMb = 0, heldMb = 0, afterMb = 0, peakMb = 0, sampledSeconds = 0, openSeconds = 0;
  int answered = 0;

  benchmark::UserCounters Counters(const std::string& prefix) const {
    return {{prefix + "answered", answered},
            {prefix + "opened_in_s", openSeconds},
            {prefix + "first_500_in_s", sampledSeconds},
            {prefix + "idle_connection_kb", (sampledMb - beforeMb) * 1024 / kSampled},
            {prefix + "rss_before_mb", beforeMb},
            {prefix + "rss_all_opened_mb", heldMb},
            {prefix + "peak_rss_mb", peakMb},
            {prefix + "rss_30s_after_mb", afterMb},
            {prefix + "kept_after_mb", afterMb - beforeMb}};
  }

  static constexpr int kSampled = 500;
};

constexpr int kBurst = 3000;

BurstFigures BurstOfConnections(const std::filesystem::path& program) {
  constexpr int kOpeners = 8;
  ServerProcess server(1, program);
  TlsClient client;
  const std::string get = "GET /web/maintenance/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  BurstFigures figures;
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  figures.beforeMb = server.Megabytes("VmRSS:");
  {
    std::vector<std::unique_ptr<TlsPeer>> peers(kBurst);
    std::atomic<int> served = 0, done = 0;
    std::vector<std::thread> openers;
    const Clock::time_point opening = Clock::now();
    for (int opener = 0; opener < kOpeners; ++opener) {
      openers.emplace_back([&, opener] {
        for (int index = opener; index < kBurst; index += kOpeners) {
          peers[index] = std::make_unique<TlsPeer>(*client.context, server.Port());
          served += peers[index]->Send(get) && peers[index]->ReadAnswer() == 200;
          ++done;
        }
      });
    }
    while (done < BurstFigures::kSampled) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    figures.sampledMb = server.Megabytes("VmRSS:");
    figures.sampledSeconds = MillisecondsSince(opening) / 1000;
    for (std::thread& opener : openers) opener.join();
    figures.answered = served;
    figures.openSeconds = MillisecondsSince(opening) / 1000;
    figures.heldMb = server.Megabytes("VmRSS:");
  }
  std::this_thread::sleep_for(std::chrono::seconds(30));
  figures.afterMb = server.Megabytes("VmRSS:");
  figures.peakMb = server.Megabytes("VmHWM:");
  return figures;
}

void MemoryAfterABurstOfConnections(benchmark::State& state) {
  constexpr double kMostKeptMegabytes = 50;
  const BurstFigures figures = MeasureBoth(state, BurstOfConnections);
  if (figures.answered != kBurst || figures.afterMb - figures.beforeMb >= kMostKeptMegabytes)
    state.SkipWithError((Format("{0} of {1} connections were answered; 30 s after they went the server keeps {2} MB "
                                "more",
                                figures.answered, kBurst, figures.afterMb - figures.beforeMb) +
                         Described(state.counters))
                            .c_str());
}
BENCHMARK(MemoryAfterABurstOfConnections)->Iterations(1)->Unit(benchmark::kMillisecond);

// 4 peers who send a request's body in TLS records of one byte each, as fast as they can, until the server cuts them
// at the request's deadline, while a player calls: what a record costs the server, and the player's median call
// meanwhile beside its median alone.
struct RecordFigures {
  double cpuSeconds = 0, cutAfter = 0, aloneMedianMs = 0, meanwhileMedianMs = 0;
  int64_t records = 0;
  int calls = 0, failed = 0;

  benchmark::UserCounters Counters(const std::string& prefix) const {
    return {{prefix + "records", static_cast<double>(records)},
            {prefix + "server_us_per_record", records > 0 ? cpuSeconds * 1e6 / static_cast<double>(records) : 0},
            {prefix + "cut_after_s", cutAfter},
            {prefix + "alone_median_ms", aloneMedianMs},
            {prefix + "meanwhile_median_ms", meanwhileMedianMs},
            {prefix + "failed", failed}};
  }
};

RecordFigures OneByteRecords(const std::filesystem::path& program) {
  constexpr int kPeers = 4;
  ServerProcess server(1, program);
  TlsClient client;
  const std::string head = "POST " + std::string(Endpoints::UserUpdateBirth.path) +
                           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(1 << 20) + "\r\n\r\n";
  const auto call = [&] { return KeptCall(server.players[0]); };
  std::vector<double> alone, meanwhile;
  for (int index = 0; index < 30; ++index) {
    alone.push_back(call());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::atomic<int64_t> records = 0;
  const double cpuBefore = server.CpuSeconds();
  std::atomic<int> left = kPeers;
  const Clock::time_point start = Clock::now();
  std::vector<std::thread> peers;
  for (int index = 0; index < kPeers; ++index) {
    peers.emplace_back([&] {
      TlsPeer peer(*client.context, server.Port());
      peer.Send(head);
      while (peer.Send("a") && MillisecondsSince(start) < 20'000) ++records;
      --left;
    });
  }
  while (left > 0) {
    meanwhile.push_back(call());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  RecordFigures figures{.cutAfter = MillisecondsSince(start) / 1000,
                        .aloneMedianMs = Median(alone),
                        .meanwhileMedianMs = Median(meanwhile),
                        .calls = static_cast<int>(meanwhile.size()),
                        .failed = FailedOf(alone) + FailedOf(meanwhile)};
  for (std::thread& peer : peers) peer.join();
  figures.cpuSeconds = server.CpuSeconds() - cpuBefore;
  figures.records = records;
  return figures;
}

void BodiesInOneByteRecords(benchmark::State& state) {
  const RecordFigures figures = MeasureBoth(state, OneByteRecords);
  if (figures.records == 0 || figures.calls == 0 || figures.failed > 0)
    state.SkipWithError(
        (Format("{0} records were sent; {1} calls failed", figures.records, figures.failed) + Described(state.counters))
            .c_str());
}
BENCHMARK(BodiesInOneByteRecords)->Iterations(1)->Unit(benchmark::kMillisecond);

// One player's session that calls 9,900 times, near the 10,000 after which it must log in again: the median call of
// its first 500 and of its last 500. The server reads and writes the digests of the session's calls with each call.
// Another player's 100 calls make the session's 10,000, after which the database's write-ahead log must be within a
// few megabytes: never copied into the database while the server ran, it grew by some 40 KB a call, to 429 MB.
void CallsLateInALongSession(benchmark::State& state) {
  constexpr int kCalls = 9900, kOtherCalls = 100, kSampled = 500;
  constexpr double kMostLogMegabytes = 16;
  ServerProcess server(2);
  std::vector<double> times;
  double logMb = 0;
  for (auto _ : state) {
    for (int index = 0; index < kCalls; ++index) times.push_back(KeptCall(server.players[0]));
    for (int index = 0; index < kOtherCalls; ++index) times.push_back(KeptCall(server.players[1]));
    logMb = server.LogMegabytes();
  }
  const std::vector<double> first(times.begin(), times.begin() + kSampled),
      last(times.end() - kOtherCalls - kSampled, times.end() - kOtherCalls);
  state.counters = {{"first_500_median_ms", Median(first)},
                    {"last_500_median_ms", Median(last)},
                    {"failed", FailedOf(times)},
                    {"log_mb_after_10000", logMb}};
  if (FailedOf(times) > 0 || logMb >= kMostLogMegabytes)
    state.SkipWithError(
        Format("{0} of {1} calls failed; the log holds {2} MB", FailedOf(times), times.size(), logMb).c_str());
}
BENCHMARK(CallsLateInALongSession)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each player calls again as soon as it is answered, on a connection of its own, for five seconds. No goal: one lock
// serves every handler, so the calls of many players wait for one another.
void PlayersAtOnce(benchmark::State& state) {
  const int playerCount = static_cast<int>(state.range(0));
  constexpr auto kFor = std::chrono::seconds(5);
  ServerProcess server(playerCount);
  TlsClient client;
  std::vector<std::vector<double>> times(playerCount);
  std::atomic<int> failed = 0;
  double seconds = 0;
  for (auto _ : state) {
    std::vector<std::thread> playing;
    const Clock::time_point start = Clock::now();
    for (int index = 0; index < playerCount; ++index) {
      playing.emplace_back([&, index] {
        TlsPeer peer(*client.context, server.Port());
        while (peer.IsOpen() && Clock::now() - start < kFor) {
          const std::string wire = Wire(server.players[index].Seal(Endpoints::UserUpdateBirth.path, kBirthday));
          const Clock::time_point sent = Clock::now();
          if (!peer.Send(wire) || peer.ReadAnswer() != 200) {
            ++failed;
            break;
          }
          times[index].push_back(MillisecondsSince(sent));
        }
      });
    }
    for (std::thread& each : playing) each.join();
    seconds = MillisecondsSince(start) / 1000;
  }
  std::vector<double> all;
  for (const auto& each : times) all.insert(all.end(), each.begin(), each.end());
  state.counters = {{"calls_per_s", static_cast<double>(all.size()) / seconds},
                    {"median_ms", Median(all)},
                    {"p99_ms", Percentile(all, 0.99)},
                    {"failed", static_cast<double>(failed.load())}};
  if (failed > 0)
    state.SkipWithError(Format("{0} of the {1} players' calls failed", failed.load(), playerCount).c_str());
}
BENCHMARK(PlayersAtOnce)->Arg(1)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Lumo
