// One HTTP exchange. It starts when it is made, advances in net::Pump and is polled with IsDone. One whose headers a
// worker is still making leaves at the next pump, once they are there; the requests leave in the order they were made.
// Dropping the last handle aborts it. Certificates are always verified. Main thread only.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/http_headers.h"

namespace Lumo {

// "https://host:port" of a URL: what a server's cookies and its kept connections belong to.
std::string_view OriginOf(std::string_view url);

class WebRequest {
 public:
  struct Options {
    std::string url;  // https, http or file
    HttpHeaders headers = {};
    // Made on a worker, as a signature is; they are added to `headers`. A request goes without them when making them
    // failed.
    std::shared_future<HttpHeaders> laterHeaders = {};
    std::optional<std::string> postBody = {};  // GET without one
    std::string destinationFile = {};          // receives the body of a successful answer in place of Body()
    int bufferSize = 0;                        // 0 for the default
    bool followRedirects = true;
  };

  static std::shared_ptr<WebRequest> Get(std::string url, HttpHeaders headers = {});
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body, HttpHeaders headers = {},
                                          std::shared_future<HttpHeaders> laterHeaders = {});
  // The file appears only when it has arrived whole; a failed download leaves none.
  static std::shared_ptr<WebRequest> Download(std::string url, HttpHeaders headers, std::string file);

  explicit WebRequest(Options options);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& Url() const { return options.url; }
  bool IsDone() const { return done; }
  // From 0 to 1; it stays 0 while the server has announced no length.
  float Progress() const;
  int64_t DownloadedBytes() const { return downloaded; }

  // Empty on success. For a status of 400 or more it starts with that number, and the body is kept.
  const std::string& Error() const { return error; }
  // Whether the download failed because the disk had no room for it.
  bool IsOutOfRoom() const { return isOutOfRoom; }
  int Status() const { return status; }
  const std::string& Body() const { return body; }
  // Also holds the status line, under "STATUS".
  const HttpHeaders& ResponseHeaders() const { return responseHeaders; }

  // Ends an unfinished request with an error.
  void Abort();

 private:
  friend class Transfer;

  Options options;
  std::unique_ptr<class Transfer> transfer;
  bool done = false;
  bool isOutOfRoom = false;
  int status = 0;
  int64_t downloaded = 0;
  int64_t announced = 0;
  std::string error;
  std::string body;
  HttpHeaders responseHeaders;
};

}  // namespace Lumo
