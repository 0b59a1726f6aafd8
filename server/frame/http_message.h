// The HTTP/1.1 that the listener speaks: a request's head read strictly, and an answer's head written. A head that two
// readers could frame differently (two lengths, a length beside a transfer coding, a folded or bare-LF line) is
// refused with the status to answer, and its connection is closed after that answer. The listener's parser splits the
// head; what is allowed in it is decided here.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/http_headers.h"

namespace Lumo::Server {

struct HttpRequest {
  std::string path;  // percent-decoded
  std::map<std::string, std::string> query;
  HttpHeaders headers;
  std::string body;
  // The front's: when the request was whole in hand, its peer's address, and whether its peer has gone since.
  std::chrono::steady_clock::time_point arrived = std::chrono::steady_clock::now();
  std::string peer;
  std::function<bool()> isPeerGone = [] { return false; };
};

struct HttpResponse {
  int status = 200;
  HttpHeaders headers;
  std::string body;
  bool breaksOff = false;  // the connection is cut halfway through the body
  // It goes out after a pause, in which its connection may be closed for a newcomer as one that waits on its peer:
  // a refusal of work that the server is too busy for, so that a peer who asks again at once asks once a pause.
  bool isHeldBack = false;
};

// The largest head that is read, and the largest body.
constexpr size_t kMostHeadBytes = 32 << 10;
constexpr size_t kMostBodyBytes = 1 << 20;

struct RequestHead {
  HttpRequest request;  // without its body
  size_t bodyBytes = 0;
  bool keepsAlive = true;
  bool expectsContinue = false;
};

// A head as the parser split it, its pieces pointing into the parser's copy.
struct HeadParts {
  std::string_view method;
  std::string_view target;
  int version = 11;  // HTTP/1.1
  std::vector<std::pair<std::string_view, std::string_view>> fields;
};

// The request that the head asks for, or the status with which it is refused.
std::variant<RequestHead, int> CheckHead(const HeadParts& head);
// The head without the empty line that ends it, read by the listener's parser and then checked: as a connection reads
// it. Defined beside the connection's reading (request_reading.cpp), whose parser it uses.
std::variant<RequestHead, int> ReadHead(std::string_view head);

// The head of the answer as it goes on the wire. One that keeps its connection alive announces for how long it idles.
std::string WriteHead(const HttpResponse& answer, bool keepsAlive, int idleSeconds);
// How much of the answer's body is sent after its head: all of it, or half of one that breaks off.
size_t SentBodyBytes(const HttpResponse& answer);
// The answer's head and body together.
std::string WriteAnswer(const HttpResponse& answer, bool keepsAlive, int idleSeconds);
// A refusal of the reader's own, after which the connection is closed; the reason is the status's own unless given.
std::string WriteRefusal(int status, std::string_view reason = {});

}  // namespace Lumo::Server
