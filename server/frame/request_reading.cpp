#include "server/frame/request_reading.h"

namespace Lumo::Server {
namespace {

namespace http = boost::beast::http;

// The head with the empty line that ends it.
constexpr size_t kMostHeadWithEndBytes = kMostHeadBytes + 4;

std::string_view ViewOf(boost::beast::string_view text) { return {text.data(), text.size()}; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The parser joins a folded line to the one before, where some peers read another header: the bytes are looked at
// before it sees them. What it has taken ended each line only once it saw the line after.
bool HoldsAFoldedLine(std::string_view bytes) {
  const size_t end = bytes.find("\r\n\r\n");
  const std::string_view head = bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 2);
  return head.find("\r\n ") != std::string_view::npos || head.find("\r\n\t") != std::string_view::npos;
}

}  // namespace

// The parser reads HTTP/1 only: a request line that names another version of HTTP is answered so.
int StatusOf(const boost::beast::error_code& error, std::string_view bytes) {
  if (error == http::error::bad_version) {
    const std::string_view line = bytes.substr(0, bytes.find("\r\n"));
    const size_t version = line.rfind(" HTTP/");
    return version != std::string_view::npos && line.size() == version + 9 && IsDigit(line[version + 6]) &&
                   line[version + 7] == '.' && IsDigit(line[version + 8])
               ? 505
               : 400;
  }
  if (error == http::error::header_limit) return 431;
  if (error == http::error::body_limit) return 413;
  if (error == http::error::bad_transfer_encoding) return 501;
  return 400;
}

HeadReading::HeadReading() { parser.body_limit(kMostBodyBytes); }

std::pair<size_t, int> HeadReading::Take(std::string_view bytes) {
  const std::string_view within = bytes.substr(0, kMostHeadWithEndBytes - taken);
  if (HoldsAFoldedLine(within)) return {0, 400};
  parser.header_limit(static_cast<uint32_t>(kMostHeadWithEndBytes - taken));
  boost::beast::error_code error;
  const size_t used = parser.put(boost::asio::buffer(bytes.data(), bytes.size()), error);
  taken += used;
  if (error && error != http::error::need_more) return {used, StatusOf(error, bytes)};
  return {used, 0};
}

std::variant<RequestHead, int> HeadReading::Checked() const {
  const auto& header = parser.get();
  HeadParts parts{.method = ViewOf(header.method_string()),
                  .target = ViewOf(header.target()),
                  .version = static_cast<int>(header.version())};
  for (const auto& field : header) parts.fields.emplace_back(ViewOf(field.name_string()), ViewOf(field.value()));
  return CheckHead(parts);
}

std::variant<RequestHead, int> ReadHead(std::string_view head) {
  const std::string bytes = std::string(head) + "\r\n\r\n";
  HeadReading reading;
  if (const int refusal = reading.Take(bytes).second) return refusal;
  if (!reading.parser.is_header_done()) return 400;
  return reading.Checked();
}

}  // namespace Lumo::Server
