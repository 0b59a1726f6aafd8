#include "engine/net/web_request.h"

#include <curl/curl.h>

#include <cerrno>
#include <charconv>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/net/network.h"

namespace Lumo {

class Transfer;

namespace {

// A peer cannot make the client hold more than this in memory; larger files go to disk.
constexpr size_t kMaxBodySize = 64 << 20;
constexpr long kMaxRedirects = 8;
constexpr int kFirstErrorStatus = 400;
// libcurl counts idle time in whole seconds, rounded down: a limit of N reuses a connection idle for less than N + 1 s.
// Taking this off the server's time keeps a second in hand.
constexpr long kIdleMargin = 2;
// The key exchange's groups, X25519 first: the client sends a key share for the first only, and a system whose
// settings put P-384 first had the local server, which takes X25519 and P-256, ask every new connection for another
// hello, a round trip and a wasted share more. The others stay for servers that take only them.
constexpr const char* kKeyExchangeGroups = "X25519:P-256:P-384:P-521";

struct Network {
  CURLM* multi = curl_multi_init();
  std::string certificateFile;
  bool reachable = true;
  int inFlight = 0;
  int givenUp = 0;
  std::deque<Transfer*> waiting;  // made, but not yet handed to libcurl
  // By origin: how long its server keeps a connection that idles, as its Keep-Alive header said.
  std::map<std::string, long, std::less<>> idleSeconds;
};

// Never destroyed, because requests held by statics may outlive any other static.
Network& TheNetwork() {
  static Network* network = new Network;
  return *network;
}

// The idle time of "Keep-Alive: timeout=5, max=100", if the header says one.
std::optional<long> AnnouncedIdleSeconds(std::string_view header) {
  constexpr std::string_view kName = "timeout=";
  const size_t at = header.find(kName);
  if (at == std::string_view::npos) return std::nullopt;
  long seconds = 0;
  const char* first = header.data() + at + kName.size();
  if (std::from_chars(first, header.data() + header.size(), seconds).ec != std::errc() || seconds < 0) {
    return std::nullopt;
  }
  return seconds;
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string_view OriginOf(std::string_view url) {
  const size_t names = url.find("//");
  return names == std::string_view::npos ? url : url.substr(0, url.find_first_of("/?", names + 2));
}

// The libcurl side of a request, which exists while the request is on the wire.
class Transfer {
 public:
  explicit Transfer(WebRequest& owner) : request(owner) {
    ++TheNetwork().inFlight;
    if (request.options.laterHeaders.valid() || !TheNetwork().waiting.empty()) {
      TheNetwork().waiting.push_back(this);
    } else {
      Send();
    }
  }

  ~Transfer() {
    --TheNetwork().inFlight;
    if (isSent && !isFinished) ++TheNetwork().givenUp;
    std::erase(TheNetwork().waiting, this);
    if (isSent) curl_multi_remove_handle(TheNetwork().multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headerLines);
    std::error_code ignored;
    if (ToFile()) std::filesystem::remove(PartialFile(), ignored);
  }

  // Waits for the headers that a worker is making.
  static void SendWaiting() {
    while (!TheNetwork().waiting.empty()) {
      Transfer* transfer = TheNetwork().waiting.front();
      TheNetwork().waiting.pop_front();
      transfer->AddLaterHeaders();
      transfer->Send();
    }
  }

  // Destroys the transfer.
  void Finish(CURLcode result) {
    RememberIdleTime();
    if (request.status >= kFirstErrorStatus) {
      const std::string statusLine = HeaderValue(request.responseHeaders, "STATUS");
      request.error = statusLine.substr(statusLine.find(' ') + 1);
    } else if (result != CURLE_OK) {
      request.error = curl_easy_strerror(result);
    } else if (ToFile() && !PutFileInPlace()) {
      request.error = "Cannot write " + request.options.destinationFile;
    }
    request.done = true;
    isFinished = true;
    request.transfer.reset();
  }

 private:
  void Send() {
    Configure(request.options);
    curl_multi_add_handle(TheNetwork().multi, easy);
    isSent = true;
  }

  // A server closes a connection that idles past the time that it announced, and libcurl cannot tell such a TLS
  // connection from a live one: it takes the closing alert waiting there for data. It tries a request on one dead
  // connection after another and gives up after five, and a burst of downloads leaves more than five behind. So a
  // connection is reused only well within its server's time.
  void RememberIdleTime() {
    const auto seconds = AnnouncedIdleSeconds(HeaderValue(request.responseHeaders, "Keep-Alive"));
    const char* url = nullptr;
    if (!seconds || curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url) != CURLE_OK || !url) return;
    TheNetwork().idleSeconds.insert_or_assign(std::string(OriginOf(url)), *seconds);
  }

  void AddLaterHeaders() {
    const std::shared_future<HttpHeaders> later = std::exchange(request.options.laterHeaders, {});
    if (!later.valid()) return;
    try {
      for (const auto& [name, value] : later.get()) request.options.headers[name] = value;
    } catch (const std::exception&) {
      // The server refuses the request as it is, and the caller hears of it the usual way.
    }
  }

  void Configure(const WebRequest::Options& options) {
    for (const auto& [name, value] : options.headers) {
      const std::string line = name + ": " + value;
      // A line break would let a value add headers of its own.
      if (line.find_first_of("\r\n") == std::string::npos) headerLines = curl_slist_append(headerLines, line.c_str());
    }
    headerLines = curl_slist_append(headerLines, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerLines);
    curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https,http,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_EC_CURVES, kKeyExchangeGroups);
    const auto& idleSeconds = TheNetwork().idleSeconds;
    if (const auto found = idleSeconds.find(OriginOf(options.url)); found != idleSeconds.end()) {
      curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, std::max(0L, found->second - kIdleMargin));
    }
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Forward<&Transfer::ReadHeader>);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Forward<&Transfer::ReadBody>);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (options.bufferSize > 0) curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, static_cast<long>(options.bufferSize));
    if (options.postBody) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.postBody->size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, options.postBody->data());
    }
    if (!TheNetwork().certificateFile.empty()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, TheNetwork().certificateFile.c_str());
      curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
  }

  // A reader that returns false ends the transfer.
  template <bool (Transfer::*Read)(std::string_view)>
  static size_t Forward(char* data, size_t size, size_t count, void* self) {
    return (static_cast<Transfer*>(self)->*Read)({data, size * count}) ? size * count : 0;
  }

  bool ReadHeader(std::string_view line) {
    line = Trimmed(line);
    if (line.starts_with("HTTP/")) {
      // After a redirect only the last answer's headers count.
      request.responseHeaders = {{"STATUS", std::string(line)}};
      const std::string_view code = line.substr(line.find(' ') + 1);
      std::from_chars(code.data(), code.data() + code.size(), request.status);
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
      request.responseHeaders[std::string(line.substr(0, colon))] = Trimmed(line.substr(colon + 1));
    }
    return true;
  }

  bool ReadBody(std::string_view block) {
    curl_off_t announced = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    request.announced = announced;
    request.downloaded += std::ssize(block);
    if (ToFile() && request.status < kFirstErrorStatus) {
      if (File().write(block.data(), std::ssize(block)).good()) return true;
      NoteWriteFailure();
      return false;
    }
    if (request.body.size() + block.size() > kMaxBodySize) return false;
    request.body += block;
    return true;
  }

  bool ToFile() const { return !request.options.destinationFile.empty(); }
  std::string PartialFile() const { return request.options.destinationFile + ".part"; }

  std::ofstream& File() {
    if (!file.is_open()) file.open(PartialFile(), std::ios::binary);
    return file;
  }

  // A full disk is told apart from a failed transfer, which a new attempt may mend.
  void NoteWriteFailure() { request.isOutOfRoom = request.isOutOfRoom || errno == ENOSPC || errno == EDQUOT; }

  bool PutFileInPlace() {
    File().close();
    if (!file) {
      NoteWriteFailure();
      return false;
    }
    std::error_code failure;
    std::filesystem::rename(PartialFile(), request.options.destinationFile, failure);
    return !failure;
  }

  WebRequest& request;

  CURL* easy = curl_easy_init();
  curl_slist* headerLines = nullptr;
  std::ofstream file;
  bool isSent = false;
  bool isFinished = false;
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, HttpHeaders headers) {
  return std::make_shared<WebRequest>(Options{.url = std::move(url), .headers = std::move(headers)});
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, HttpHeaders headers,
                                             std::shared_future<HttpHeaders> laterHeaders) {
  return std::make_shared<WebRequest>(Options{.url = std::move(url),
                                              .headers = std::move(headers),
                                              .laterHeaders = std::move(laterHeaders),
                                              .postBody = std::move(body)});
}

std::shared_ptr<WebRequest> WebRequest::Download(std::string url, HttpHeaders headers, std::string file) {
  return std::make_shared<WebRequest>(
      Options{.url = std::move(url), .headers = std::move(headers), .destinationFile = std::move(file)});
}

WebRequest::WebRequest(Options wanted) : options(std::move(wanted)) {
  if (net::IsReachable() || options.url.starts_with("file:")) {
    transfer = std::make_unique<Transfer>(*this);
  } else {
    done = true;
    error = "Network is unreachable";
  }
}

WebRequest::~WebRequest() = default;

float WebRequest::Progress() const {
  if (done && error.empty()) return 1;
  return announced > 0 ? static_cast<float>(downloaded) / static_cast<float>(announced) : 0;
}

void WebRequest::Abort() {
  if (done) return;
  transfer.reset();
  done = true;
  error = "Request aborted";
}

namespace net {

void Pump() {
  if (TransfersInFlight() == 0) return;
  Transfer::SendWaiting();
  int count = 0;
  curl_multi_perform(TheNetwork().multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(TheNetwork().multi, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->Finish(message->data.result);
  }
}

int TransfersInFlight() { return TheNetwork().inFlight; }
int TransfersGivenUp() { return TheNetwork().givenUp; }

void WaitForTransfers(int milliseconds) {
  Pump();
  if (TransfersInFlight() == 0) return;
  curl_multi_poll(TheNetwork().multi, nullptr, 0, milliseconds, nullptr);
  Pump();
}

void TrustCertificate(std::string pemFile) { TheNetwork().certificateFile = std::move(pemFile); }
bool IsReachable() { return TheNetwork().reachable; }
void SetReachable(bool reachable) { TheNetwork().reachable = reachable; }

}  // namespace net
}  // namespace Lumo
