// The HTTPS front's listener: Asio's acceptor on the loopback address, on a thread of its own, a few threads that each
// run a share of the connections, each connection on a strand of its own, and the parts that the connections share
// (https_session.h): the server's TLS, the turns of the handshakes, the bound on what is held, and the pool of workers.
// Each peer is admitted at the cap in the place of the one that has waited longest on its peer (admission.h), or closed
// at once. A stranger's handshake takes turns of its own, its library's part done on the strangers' threads.
#include "server/frame/https_listener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/frame/admission.h"
#include "server/frame/handshake_turns.h"
#include "server/frame/held_bytes.h"
#include "server/frame/https_session.h"
#include "server/frame/memory_trim.h"
#include "server/frame/strangers_priority.h"
#include "server/frame/tls_context.h"
#include "server/frame/used_tickets.h"
#include "server/frame/workers.h"

namespace Lumo::Server {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

// Out of descriptors, the listening socket rests this long before it accepts again.
constexpr auto kAcceptRest = 100ms;
// Descriptors that the process keeps beside its connections: its store, its content files, its log.
constexpr size_t kOtherDescriptors = 100;
// What the system holds of a connection's answers beyond what its peer's window takes. A write past it waits for the
// peer to read, so that a peer who sends many requests at once and reads none has no more of them served, and waits
// on its peer in line: with the system's own bound, 4 MB a connection, 2,000 such peers had every one of their
// requests served, and each call of a player waited behind some 1,800 of theirs at the workers (80 times its call
// alone). A peer who reads is sent as fast as it reads.
constexpr int kMostUnsentBytes = 32 << 10;

// Each connection holds a descriptor, and as many silent peers as the system allows may come at once.
void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// The threads that read and write the connections and make their handshakes, each its own share of them: one for each
// of the machine's cores, at least two. Each runs a context of its own, so that a connection's operations wait only
// behind those of the connections on its own thread, and a thread that is idle costs nothing. Fewer threads made a
// flood of handshakes a queue: on a quiet machine, with 6 threads of 15 cores, the new-connection player's median call
// beside the flood's 32 peers was 3.2 to 3.7 times its median alone, and 2.8 to 3.0 with no bound on the turns,
// against 1.4 to 1.8 with a thread for each core. (With one context that all the threads shared, each was woken to
// take a handler from the one queue of them, and more threads were slower.)
unsigned FrontThreads() { return std::max(2u, std::thread::hardware_concurrency()); }

// The threads that do the library's part of the strangers' handshakes (players_addresses.h), at the lowest priority,
// as many as the strangers' hashes have, so that a crowd of them takes what the players' work leaves of the cores:
// done on the connections' threads, beside a returning player's hashed calls, the handshakes of 256 accounts made on
// 16 addresses, some 3,000 a second, took the cores at the players' priority, and each hash took three times its time
// alone. The strangers' connections are read and written on the connections' threads, as the players' are.
constexpr unsigned kStrangersThreads = 3;

// Handshakes that do the server's part at once on so many threads: two of every three, so that the others read and
// write the connections that have made theirs.
size_t TurnsFor(unsigned threads) { return std::max(1u, 2 * threads / 3); }

// As many connections as asked, and fewer where the process may not open as many files: a peer past the cap is then
// closed at once rather than left in the backlog while the listener waits for a descriptor.
size_t MostConnections(size_t asked) {
  asked = std::min(asked, HeldBytes::kMostConnections);
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return asked;
  return std::min(asked,
                  static_cast<size_t>(std::max<rlim_t>(limit.rlim_cur, 2 * kOtherDescriptors)) - kOtherDescriptors);
}

// An Asio context, for one thread unless told otherwise, which the front ends itself: the connections' handlers are
// dropped before it goes.
class Context : public asio::io_context {
 public:
  explicit Context(unsigned threads = 1) : asio::io_context(static_cast<int>(threads)) {}
  using asio::io_context::shutdown;
};

}  // namespace

class HttpsListener::Front {
 public:
  Front(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile, int wantedPort,
        std::function<HttpResponse(const HttpRequest&)> answering, const FrontLimits& limits, PlayersAddresses* players)
      : tls(MakeServerContext(certificateFile, keyFile, usedTickets)),
        admission(MostConnections(limits.connections)),
        held(trim),
        turns(limits.handshakes > 0 ? limits.handshakes : TurnsFor(FrontThreads())),
        strangersTurns(TurnsFor(kStrangersThreads)),
        workers(std::max<size_t>(1, limits.workers)),
        answer(std::move(answering)),
        parts{.tls = *tls,
              .turns = turns,
              .held = held,
              .trim = trim,
              .workers = workers,
              .answer = answer,
              .players = players,
              .strangersTurns = strangersTurns,
              .onStrangersThreads = [this](std::function<void()> work) { asio::post(strangersWork, std::move(work)); }},
        contexts(MakeContexts(FrontThreads())),
        acceptor(listening) {
    Listen(wantedPort);
    Accept();
    threads.emplace_back([this] { Run(listening); });
    for (const auto& context : contexts) threads.emplace_back([&context = *context] { Run(context); });
    for (unsigned index = 0; players && index < kStrangersThreads; ++index) {
      threads.emplace_back([this] {
        TakeTheStrangersPriority();
        Run(strangersWork);
      });
    }
  }

  // The strangers' work that waits is dropped first, with the connections that it holds, while their contexts stand.
  ~Front() {
    listening.stop();
    strangersWork.stop();
    for (const auto& context : contexts) context->stop();
    for (std::thread& thread : threads) thread.join();
    workers.Stop();
    turns.Clear();
    strangersTurns.Clear();
    strangersWork.shutdown();
    for (const auto& context : contexts) context->shutdown();
    listening.shutdown();
  }

  Front(const Front&) = delete;
  Front& operator=(const Front&) = delete;

  int Port() const { return acceptor.local_endpoint().port(); }

 private:
  // One thread runs each: what a connection's operation posts to its own connection stays on its thread, and a
  // thread waits on its own connections, never on a condition that another signals. Sharing one context, the threads
  // woke one another for each operation done at once, and a thread that signalled another waited, inside the signal,
  // for the threads woken before to leave the wait: beside a flood of handshakes, a quarter of the times that the
  // front's threads stopped.
  static std::vector<std::unique_ptr<Context>> MakeContexts(size_t count) {
    std::vector<std::unique_ptr<Context>> made;
    for (size_t index = 0; index < count; ++index) made.push_back(std::make_unique<Context>());
    return made;
  }

  // On the loopback address; port 0 takes any free one. Not SO_REUSEPORT, which would let two servers share one port.
  void Listen(int wantedPort) {
    boost::system::error_code error;
    if (wantedPort < 0 || wantedPort > 65535)
      throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));
    const tcp::endpoint address(asio::ip::address_v4::loopback(), static_cast<uint16_t>(wantedPort));
    if (acceptor.open(address.protocol(), error) || acceptor.set_option(tcp::acceptor::reuse_address(true), error) ||
        acceptor.bind(address, error) || acceptor.listen(asio::socket_base::max_listen_connections, error))
      throw std::runtime_error("cannot listen on port " + std::to_string(wantedPort));
  }

  // The listener's thread only accepts, so that a newcomer waits in the backlog behind other arrivals alone; each
  // arrival is set up on the thread that will run its connection, in turn.
  void Accept() {
    Context& context = *contexts[nextContext++ % contexts.size()];
    acceptor.async_accept(
        asio::make_strand(context), [this](const boost::system::error_code& error, tcp::socket socket) {
          if (error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
              error == asio::error::no_memory) {
            auto rest = std::make_shared<asio::steady_timer>(listening, kAcceptRest);
            rest->async_wait([this, rest](const boost::system::error_code&) { Accept(); });
            return;
          }
          if (!error) {
            const auto executor = socket.get_executor();
            asio::post(executor, [this, socket = std::move(socket)]() mutable { Arrives(std::move(socket)); });
          }
          if (error != asio::error::operation_aborted) Accept();
        });
  }

  void Arrives(tcp::socket socket) {
    boost::system::error_code ignored;
    auto place = admission.Admit();
    if (!place) {
      socket.close(ignored);
      return;
    }
    socket.set_option(tcp::no_delay(true), ignored);
    setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kMostUnsentBytes, sizeof kMostUnsentBytes);
    std::make_shared<HttpsSession>(parts, std::move(socket), std::move(place))->Start();
  }

  // A handler that throws ends only its own connection, which holds no operation any more.
  static void Run(Context& context) {
    // It runs until the front stops it, with or without connections.
    const auto kept = asio::make_work_guard(context);
    for (;;) {
      try {
        context.run();
        return;
      } catch (...) {
      }
    }
  }

  UsedTickets usedTickets{kMostUsedTickets, std::chrono::seconds(kTicketSeconds)};  // before the context that uses it
  TlsContext tls;
  Admission admission;
  MemoryTrim trim;
  HeldBytes held;
  HandshakeTurns turns, strangersTurns;
  Workers workers;
  std::function<HttpResponse(const HttpRequest&)> answer;
  Context strangersWork{kStrangersThreads};  // the strangers' threads', before the parts that hand it work
  SessionParts parts;
  Context listening;
  std::vector<std::unique_ptr<Context>> contexts;  // the connections', each run by a thread of its own
  size_t nextContext = 0;                          // on the listener's thread
  tcp::acceptor acceptor;
  std::vector<std::thread> threads;
};

HttpsListener::HttpsListener(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                             int wantedPort, std::function<HttpResponse(const HttpRequest&)> answer, FrontLimits limits,
                             PlayersAddresses* players) {
  // A peer that hangs up while its answer is written must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  RaiseOpenFileLimit();
  front = std::make_unique<Front>(certificateFile, keyFile, wantedPort, std::move(answer), limits, players);
  port = front->Port();
}

HttpsListener::~HttpsListener() = default;

}  // namespace Lumo::Server
