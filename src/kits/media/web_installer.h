// Copies one address to one local file. The file appears only when it has arrived whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Lumo {

class WebRequest;

class MdwFsWebInstaller {
 public:
  enum class Status { Stop, Busy, Complete, Error };
  enum class Error { None, Timeout, Memory, LocalFs, DNS, Connection, SSL, HTTP, Internal };

  struct StatusInfo {
    Status status = Status::Stop;
    Error error = Error::None;
    int httpStatusCode = -1;  // until one has been received
    int64_t contentsSize = 0;
    int64_t receivedSize = 0;
  };

  // Certificates are always verified.
  struct ModuleConfig {
    int numInstallers = 2;
    float inactiveTimeoutSec = 300;
  };

  static void InitializeModule(const ModuleConfig& config);
  static void FinalizeModule();
  static bool IsInitialized();

  void Copy(const std::string& url, const std::string& destination);
  void Stop();
  StatusInfo GetStatusInfo();

 private:
  void End(Status status, Error error);

  std::shared_ptr<WebRequest> request;
  StatusInfo info;
  float lastActivity = 0;
};

}  // namespace Lumo
