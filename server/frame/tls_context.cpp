#include "server/frame/tls_context.h"

#include <openssl/crypto.h>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace Lumo::Server {
namespace {

// Where a connection's TLS state points to its turn.
int TurnIndex() {
  static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

// Told of each step of a handshake, on the connection's strand, within the handshake's own operation.
void ReleaseTheTurnOnceTheServersPartIsWritten(const SSL* ssl, int where, int) {
  if ((where & SSL_CB_LOOP) == 0) return;
  auto* turn = static_cast<HeldTurn*>(SSL_get_ex_data(ssl, TurnIndex()));
  if (!turn) return;
  // A full handshake of TLS 1.2 ends the server's first flight with its hello done; every other, with its finished.
  // One that comes to wait for what the client sends before its finished has asked for another hello, once: the
  // change of cipher spec that may come before the hello that answers passes the same state, in the next turn.
  const OSSL_HANDSHAKE_STATE state = SSL_get_state(ssl);
  if (state == TLS_ST_SW_SRVR_DONE || state == TLS_ST_SW_FINISHED) return turn->Release();
  if (state == TLS_ST_EARLY_DATA && turn->turns && !turn->wasAskedAgain) {
    turn->isHelloNext = turn->isAskedAgain = turn->wasAskedAgain = true;
    turn->Release();
  }
}

// Where a connection's TLS state points to the fingerprint of the ticket that resumed it.
int TicketIndex() {
  static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

// A ticket's session is known by its key, which is the ticket's own: TLS 1.3 gives each ticket a key of its own.
uint64_t FingerprintOf(const SSL_SESSION* session) {
  unsigned char key[SSL_MAX_MASTER_KEY_LENGTH] = {};
  const size_t size = SSL_SESSION_get_master_key(session, key, sizeof key);
  const uint64_t fingerprint = std::hash<std::string_view>{}({reinterpret_cast<const char*>(key), size});
  OPENSSL_cleanse(key, sizeof key);
  return fingerprint;
}

// Told of each ticket that a hello offers, once OpenSSL has read it: a ticket resumes its session once, and a
// resumption brings no new ticket. A hello that the server asked again for offers the ticket that its first claimed.
SSL_TICKET_RETURN ResumeEachTicketOnce(SSL* ssl, SSL_SESSION* session, const unsigned char*, size_t,
                                       SSL_TICKET_STATUS status, void* used) {
  switch (status) {
    case SSL_TICKET_SUCCESS:
    case SSL_TICKET_SUCCESS_RENEW:
      break;
    case SSL_TICKET_EMPTY:
    case SSL_TICKET_NO_DECRYPT:
      return SSL_TICKET_RETURN_IGNORE_RENEW;
    case SSL_TICKET_NONE:
      return SSL_TICKET_RETURN_IGNORE;
    default:
      return SSL_TICKET_RETURN_ABORT;
  }
  auto* claimed = static_cast<std::optional<uint64_t>*>(SSL_get_ex_data(ssl, TicketIndex()));
  const uint64_t fingerprint = FingerprintOf(session);
  if (claimed && *claimed == fingerprint) return SSL_TICKET_RETURN_USE;
  if (!claimed || !static_cast<UsedTickets*>(used)->Claim(fingerprint)) return SSL_TICKET_RETURN_IGNORE_RENEW;
  *claimed = fingerprint;
  return SSL_TICKET_RETURN_USE;
}

}  // namespace

TlsContext MakeServerContext(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                             UsedTickets& usedTickets) {
  TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  if (!context) throw std::runtime_error("cannot make the server's TLS context");
  SSL_CTX* native = context.get();
  SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION);
  // The key exchange on the two curves that are cheap to compute, whatever the system's settings prefer: P-384 costs
  // the server 20 times what they do, and made a flood of handshakes 20 times as heavy. A client that offers another
  // first is asked again for one of these, which every client of TLS 1.3 has.
  if (SSL_CTX_set1_groups_list(native, "X25519:P-256") != 1)
    throw std::runtime_error("cannot set the server's key exchange");
  SSL_CTX_set_options(native, SSL_OP_NO_RENEGOTIATION);
  // Buffers go back while a connection idles.
  SSL_CTX_set_mode(native, SSL_MODE_RELEASE_BUFFERS);
  // A returning client resumes its session from the ticket it was given, without a full handshake, once for each
  // ticket (used_tickets.h).
  static constexpr unsigned char kSessionContext[] = "lumo";
  SSL_CTX_set_session_id_context(native, kSessionContext, sizeof kSessionContext - 1);
  SSL_CTX_set_num_tickets(native, 1);
  // The tickets hold the sessions to resume, so the server keeps none: its cache would hold a session for each full
  // handshake of TLS 1.2, 20,000 of them for five minutes, outside every bound.
  SSL_CTX_set_session_cache_mode(native, SSL_SESS_CACHE_OFF);
  SSL_CTX_set_timeout(native, kTicketSeconds);
  SSL_CTX_set_session_ticket_cb(native, nullptr, ResumeEachTicketOnce, &usedTickets);
  SSL_CTX_set_info_callback(native, ReleaseTheTurnOnceTheServersPartIsWritten);
  if (SSL_CTX_use_certificate_chain_file(native, certificateFile.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(native, keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(native) != 1)
    throw std::runtime_error("cannot read the server's certificate or key");
  return context;
}

void PointTo(SSL* ssl, HeldTurn& turn, std::optional<uint64_t>& ticket) {
  SSL_set_ex_data(ssl, TurnIndex(), &turn);
  SSL_set_ex_data(ssl, TicketIndex(), &ticket);
}

}  // namespace Lumo::Server
