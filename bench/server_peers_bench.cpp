// The local server against peers who take its workers or its memory: 200 idle TLS connections and one that sends a
// byte a second while another player plays on, and 400 refused requests of 0.8 MB each.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "api/records/card_records.h"
#include "api/records/user_records.h"
#include "bench/stranger.h"

namespace Lumo {
namespace {

constexpr int kIdleConnections = 200;
constexpr double kMostCallMilliseconds = 50;
constexpr double kMostSlowSeconds = 15;  // the server cuts a request that is not in whole within 10 s
constexpr int kRefusedRequests = 400;
constexpr int kRefusedIds = 170'000;  // a sale of this many unknown cards is a request of about 0.8 MB
constexpr double kMostPeakGrowthMegabytes = 50;

// A TLS connection of a peer who says nothing after the handshake, or next to nothing.
class Peer {
 public:
  Peer(SSL_CTX& context, int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)), tls(SSL_new(&context)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    isOpen = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
             SSL_set_fd(tls, socket) == 1 && SSL_connect(tls) == 1;
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
  }
  ~Peer() {
    SSL_free(tls);
    close(socket);
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  bool IsOpen() const { return isOpen; }

  // Sends one byte of a request that never ends, then waits a second. False once the server has hung up.
  bool Trickle() {
    static constexpr char kRequest[] = "POST /api/user/update_birth HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 99";
    if (SSL_write(tls, &kRequest[sent++ % (sizeof kRequest - 1)], 1) != 1) return false;
    const Clock::time_point start = Clock::now();
    for (double left = 1000; left > 0; left = 1000 - MillisecondsSince(start)) {
      pollfd waiting{.fd = socket, .events = POLLIN};
      if (poll(&waiting, 1, static_cast<int>(left)) == 0) return true;
      // What the server sends after the handshake is no answer; the end of the connection is.
      char byte = 0;
      if (SSL_read(tls, &byte, 1) > 0 || SSL_get_error(tls, 0) != SSL_ERROR_WANT_READ) return false;
    }
    return true;
  }

 private:
  int socket;
  SSL* tls;
  bool isOpen = false;
  size_t sent = 0;
};

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  return 0;
}

void IdleAndSlowPeersBesideAPlayer(benchmark::State& state) {
  ServerToMeasure measured;
  const Stranger player(measured.server, measured.settings);
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  const auto birthday = player.Seal(Endpoints::UserUpdateBirth.path, UserUpdateReq{.month = "04", .day = "01"});
  double worstCall = 0, slowSeconds = 0;
  int openPeers = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<Peer>> idle;
    for (int index = 0; index < kIdleConnections; ++index)
      idle.push_back(std::make_unique<Peer>(*context, measured.server.Port()));
    openPeers = static_cast<int>(std::ranges::count_if(idle, [](const auto& peer) { return peer->IsOpen(); }));
    Peer slow(*context, measured.server.Port());
    const Clock::time_point start = Clock::now();
    std::thread trickling([&] {
      while (slow.IsOpen() && slow.Trickle() && MillisecondsSince(start) < kMostSlowSeconds * 1000) {
      }
      slowSeconds = MillisecondsSince(start) / 1000;
    });
    // The player calls twice a second while the peers hold on, and until the slow one is cut.
    for (int call = 0; call < 4; ++call) {
      worstCall = std::max(worstCall, Stranger::Time(birthday));
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    trickling.join();
  }
  SSL_CTX_free(context);
  state.counters = {{"idle_peers", openPeers}, {"worst_call_ms", worstCall}, {"slow_peer_cut_after_s", slowSeconds}};
  if (openPeers != kIdleConnections || worstCall > kMostCallMilliseconds || slowSeconds >= kMostSlowSeconds)
    state.SkipWithError(("Of " + std::to_string(kIdleConnections) + " peers " + std::to_string(openPeers) +
                         " connected; the worst call took " + std::to_string(worstCall) +
                         " ms; the slow peer was cut after " + std::to_string(slowSeconds) + " s")
                            .c_str());
}
BENCHMARK(IdleAndSlowPeersBesideAPlayer)->Iterations(1)->Unit(benchmark::kMillisecond);

void ManyLargeRefusedRequests(benchmark::State& state) {
  ServerToMeasure measured;
  const Stranger seller(measured.server, measured.settings);
  std::vector<int64_t> ids(kRefusedIds);
  for (int index = 0; index < kRefusedIds; ++index) ids[index] = 900'000'000 + index;
  double growth = 0, bodyMegabytes = 0;
  size_t kept = 0;
  for (auto _ : state) {
    const double before = PeakMegabytes();
    for (int index = 0; index < kRefusedRequests; ++index) {
      // Sealed one at a time, so that what grows is the server's.
      const auto sale = seller.Seal(Endpoints::CardSell.path, CardSellReq{.cardDataId = ids});
      bodyMegabytes = static_cast<double>(sale.body.size()) / (1 << 20);
      Stranger::Time(sale);
    }
    growth = PeakMegabytes() - before;
    kept = measured.server.Requests().size();
  }
  state.counters = {
      {"body_mb", bodyMegabytes}, {"peak_growth_mb", growth}, {"requests_kept", static_cast<double>(kept)}};
  if (growth >= kMostPeakGrowthMegabytes)
    state.SkipWithError(("The peak grew by " + std::to_string(growth) + " MB").c_str());
}
BENCHMARK(ManyLargeRefusedRequests)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Lumo
