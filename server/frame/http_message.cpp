#include "server/frame/http_message.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace Lumo::Server {
namespace {

constexpr size_t kMostTargetBytes = 8192;
constexpr size_t kMostHeaders = 100;

bool IsTokenChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Visible characters, spaces and tabs, and the bytes of UTF-8: no control character, and so no bare CR or LF.
bool IsValueText(std::string_view text) {
  return std::ranges::none_of(text, [](char c) { return (c >= 0 && c < ' ' && c != '\t') || c == 0x7f; });
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool SameWord(std::string_view a, std::string_view b) { return !CaseBlindLess()(a, b) && !CaseBlindLess()(b, a); }

// Whether a comma-separated header value holds the word.
bool ListHolds(std::string_view list, std::string_view word) {
  for (size_t start = 0; start <= list.size();) {
    const size_t end = std::min(list.find(',', start), list.size());
    if (SameWord(Trimmed(list.substr(start, end - start)), word)) return true;
    start = end + 1;
  }
  return false;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decoded(std::string_view text, bool plusIsSpace) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%' && at + 2 < text.size() && HexValue(text[at + 1]) >= 0 && HexValue(text[at + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(text[at + 1]) * 16 + HexValue(text[at + 2]));
      at += 2;
    } else {
      decoded += plusIsSpace && text[at] == '+' ? ' ' : text[at];
    }
  }
  return decoded;
}

// "a=1&b=2". A pair that holds a second "=" keeps its value as it came: content-network tokens hold several, and the
// web pages read a second "?" that the client escaped inside such a value.
std::map<std::string, std::string> QueryOf(std::string_view text) {
  std::map<std::string, std::string> query;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('&', start), text.size());
    const std::string_view pair = text.substr(start, end - start);
    start = end + 1;
    const size_t mark = pair.find('=');
    const std::string key = Decoded(pair.substr(0, mark), true);
    if (key.empty()) continue;
    if (mark == std::string_view::npos) {
      query.emplace(key, "");
    } else if (pair.find('=', mark + 1) != std::string_view::npos) {
      query[key] = pair.substr(mark + 1);
    } else {
      query.emplace(key, Decoded(pair.substr(mark + 1), true));
    }
  }
  return query;
}

std::optional<size_t> LengthOf(std::string_view text) {
  size_t length = 0;
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (error != std::errc() || end != text.data() + text.size()) return SIZE_MAX;  // too long to hold: far too long
  return length;
}

// "/path?query": the status of its refusal, or 0.
int ReadTarget(std::string_view target, RequestHead& read) {
  if (target.size() > kMostTargetBytes) return 414;
  if (!target.starts_with('/') || target.find(' ') != std::string_view::npos || !IsValueText(target)) return 400;
  const size_t mark = target.find('?');
  if (mark != std::string_view::npos && target.find('?', mark + 1) != std::string_view::npos) return 400;
  read.request.path = Decoded(target.substr(0, mark), false);
  if (mark != std::string_view::npos) read.request.query = QueryOf(target.substr(mark + 1));
  return 0;
}

const char* ReasonOf(int status) {
  switch (status) {
    case 100:
      return "Continue";
    case 200:
      return "OK";
    case 206:
      return "Partial Content";
    case 302:
      return "Found";
    case 304:
      return "Not Modified";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 413:
      return "Payload Too Large";
    case 414:
      return "URI Too Long";
    case 417:
      return "Expectation Failed";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    case 505:
      return "HTTP Version Not Supported";
    default:
      return "Status";
  }
}

// The headers that the frame writes itself.
bool IsFramingHeader(std::string_view name) {
  return SameWord(name, "Content-Length") || SameWord(name, "Transfer-Encoding") || SameWord(name, "Connection") ||
         SameWord(name, "Keep-Alive");
}

}  // namespace

std::variant<RequestHead, int> CheckHead(const HeadParts& head) {
  if (head.fields.size() > kMostHeaders) return 431;
  if (head.version != 11 && head.version != 10) return 505;
  if (head.method.empty() || !std::ranges::all_of(head.method, IsTokenChar)) return 400;
  if (head.method != "GET" && head.method != "POST") return 405;
  RequestHead read;
  if (const int refusal = ReadTarget(head.target, read)) return refusal;
  read.keepsAlive = head.version == 11;
  std::optional<size_t> length;
  for (const auto& [name, sentValue] : head.fields) {
    const std::string_view value = Trimmed(sentValue);
    if (name.empty() || !std::ranges::all_of(name, IsTokenChar) || !IsValueText(value)) return 400;
    if (SameWord(name, "Transfer-Encoding")) return 501;  // no chunked bodies: every client here sends a length
    if (SameWord(name, "Content-Length")) {
      // One length, in digits alone: no list, no second field even of the same length, and no sign.
      const std::optional<size_t> sentLength = LengthOf(value);
      if (!sentLength || length) return 400;
      length = sentLength;
    }
    read.request.headers.emplace(name, value);
  }
  const std::string connection = HeaderValue(read.request.headers, "Connection");
  if (ListHolds(connection, "close")) read.keepsAlive = false;
  if (ListHolds(connection, "keep-alive")) read.keepsAlive = true;
  if (const std::string expect = HeaderValue(read.request.headers, "Expect"); !expect.empty()) {
    if (!SameWord(expect, "100-continue")) return 417;
    read.expectsContinue = true;
  }
  read.bodyBytes = length.value_or(0);
  if (read.bodyBytes > kMostBodyBytes) return 413;
  return read;
}

std::string WriteHead(const HttpResponse& answer, bool keepsAlive, int idleSeconds) {
  std::string written = "HTTP/1.1 " + std::to_string(answer.status) + " " + ReasonOf(answer.status) + "\r\n";
  for (const auto& [name, value] : answer.headers) {
    // A header that would end early or start another is left out rather than sent split.
    if (IsFramingHeader(name) || name.empty() || !std::ranges::all_of(name, IsTokenChar) || !IsValueText(value))
      continue;
    written += name + ": " + value + "\r\n";
  }
  // A body that breaks off is announced a byte longer than it is, so that the client waits for more.
  const size_t announced = answer.body.size() + (answer.breaksOff ? 1 : 0);
  written += "Content-Length: " + std::to_string(announced) + "\r\n";
  if (keepsAlive && !answer.breaksOff) {
    written += "Connection: Keep-Alive\r\nKeep-Alive: timeout=" + std::to_string(idleSeconds) + ", max=100000\r\n\r\n";
  } else {
    written += "Connection: close\r\n\r\n";
  }
  return written;
}

// Something must arrive: a client sends a request again by itself when a kept-alive connection dies in silence.
size_t SentBodyBytes(const HttpResponse& answer) {
  return answer.breaksOff ? answer.body.size() / 2 : answer.body.size();
}

std::string WriteAnswer(const HttpResponse& answer, bool keepsAlive, int idleSeconds) {
  return WriteHead(answer, keepsAlive, idleSeconds) + answer.body.substr(0, SentBodyBytes(answer));
}

std::string WriteRefusal(int status, std::string_view reason) {
  return WriteAnswer({.status = status,
                      .headers = {{"Content-Type", "text/plain"}},
                      .body = reason.empty() ? ReasonOf(status) : std::string(reason)},
                     false, 0);
}

}  // namespace Lumo::Server
