// The server's side of TLS, which every connection shares: its certificate, the key exchange held to the two curves
// that are cheap to compute, the tickets that resume a session once each (used_tickets.h), and the handshake's turn,
// which a connection holds while the server does its part and gives back as it waits for its peer.
#pragma once

#include <openssl/ssl.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "server/frame/handshake_turns.h"
#include "server/frame/used_tickets.h"

namespace Lumo::Server {

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

// How long a ticket may be used, as OpenSSL has it by default, and how many used ones are remembered over that time,
// some 4 MB at most: each ticket comes from a full handshake, so that a stranger fills the list only with as many full
// handshakes, each in its turn, and then only ends resumptions until the oldest are forgotten.
constexpr long kTicketSeconds = 7200;
constexpr size_t kMostUsedTickets = 1 << 16;

// Throws when the certificate or its key cannot be read.
TlsContext MakeServerContext(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                             UsedTickets& usedTickets);

// A handshake's turn, which it holds while the server does its part: until its first flight is written, with the
// signature in it, or until the handshake ends before. What comes after waits on the peer, whom a stranger may make as
// slow as its deadline lets it: a turn held over that wait left the players' hellos waiting behind peers who do
// nothing. A hello that the server asks again for, with a key share that it takes, gives back its turn as the question
// is written, and takes another for the hello that answers it, ahead of those that wait, which came after it. A record
// that is not a hello never takes a turn: ten peers who answered the question with an alert, read in a turn in which
// the library then waited for a hello that never came, held every turn until their deadlines, and a new connection's
// call took 2.9 s.
struct HeldTurn {
  HandshakeTurns* turns = nullptr;
  bool isHelloNext = false;    // what comes next is read whole as a hello, which takes a turn
  bool isAskedAgain = false;   // that hello answers the server's question, and takes its turn ahead of the others
  bool wasAskedAgain = false;  // a handshake is asked again once at most

  void Release() {
    if (turns) std::exchange(turns, nullptr)->Done();
  }
};

// What a connection's TLS state points to, which must outlive it: its turn, and the fingerprint of the ticket that
// resumed it.
void PointTo(SSL* ssl, HeldTurn& turn, std::optional<uint64_t>& ticket);

}  // namespace Lumo::Server
