// The HTTP/1.1 that the listener speaks: a request's head read strictly, and an answer written whole. A head that two
// readers could frame differently (a length twice, a length beside a transfer coding, a folded or bare-LF line) is
// refused with the status to answer, and its connection is closed after that answer.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/http_headers.h"

namespace Lumo::Server {

struct HttpRequest {
  std::string path;  // percent-decoded
  std::map<std::string, std::string> query;
  HttpHeaders headers;
  std::string body;
};

struct HttpResponse {
  int status = 200;
  HttpHeaders headers;
  std::string body;
  bool breaksOff = false;  // the connection is cut halfway through the body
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

// The head without the empty line that ends it, or the status with which it is refused.
std::variant<RequestHead, int> ReadHead(std::string_view head);

// The answer's bytes as they go on the wire. One that keeps its connection alive announces for how long it idles.
std::string WriteAnswer(const HttpResponse& answer, bool keepsAlive, int idleSeconds);
// A refusal of the reader's own, after which the connection is closed.
std::string WriteRefusal(int status);

}  // namespace Lumo::Server
