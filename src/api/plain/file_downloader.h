// Brings a file to a path, by copying or by downloading, and a connection that keeps what it has fetched.
#pragma once

#include "api/http/connection.h"
#include "api/url/urls.h"
#include "core/operation/basic_operation.h"

namespace Lumo {

class FileDownloader {
 public:
  FileDownloader(UniversalUrl source, std::string destination, HttpHeaders requestHeaders = {})
      : srcUrl(std::move(source)), destPath(std::move(destination)), headers(std::move(requestHeaders)) {}

  // Gives the queued operation.
  Shared<IOperation> Start() const;

 private:
  UniversalUrl srcUrl;
  std::string destPath;
  HttpHeaders headers;
};

// Copies on a worker. It fails when the destination exists, or its folder may not be made, which the title names.
class FileCopyOperation : public BasicOperation, public Lifetime {
 public:
  FileCopyOperation(std::string source, std::string destination)
      : srcPath(std::move(source)), destPath(std::move(destination)) {}

 protected:
  void update() override;

 private:
  std::string srcPath;
  std::string destPath;
  bool started = false;
};

// A failure, an HTTP error status included, leaves no file. A folder that may not be made is named on the title, and
// fails the download before it begins.
class FileDownloadOperation : public BasicOperation {
 public:
  FileDownloadOperation(std::string source, std::string destination, HttpHeaders requestHeaders)
      : srcUrl(std::move(source)), destPath(std::move(destination)), headers(std::move(requestHeaders)) {}

  float Progress() const { return request ? request->Progress() : 0; }

 protected:
  void update() override;
  bool cancel() override;

 private:
  std::string srcUrl;
  std::string destPath;
  HttpHeaders headers;
  Shared<WebRequest> request;
};

// Fetches a URL once per version or hash, and from the cache folder after that. It sends no headers.
class LoadFromCacheOrDownloadConnection : public Connection {
 public:
  LoadFromCacheOrDownloadConnection(std::string url, const std::string& revision, std::optional<uint32_t> crc);

  static Shared<Connection> Create(std::string url, const std::string& hash, std::optional<uint32_t> crc = {});
  static Shared<Connection> Create(std::string url, int version, std::optional<uint32_t> crc = {});
  static Shared<Connection> Get(std::string url) { return Create(std::move(url), 0); }

 protected:
  Shared<WebRequest> createWWW() override;

 private:
  std::string cacheFile;
};

}  // namespace Lumo
