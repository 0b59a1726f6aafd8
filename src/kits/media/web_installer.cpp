#include "kits/media/web_installer.h"

#include <optional>

#include "base/strings.h"
#include "engine/net/web_request.h"
#include "engine/scene/host.h"

namespace Lumo {

namespace {

constexpr int FirstErrorStatus = 400;

std::optional<MdwFsWebInstaller::ModuleConfig> moduleConfig;

}  // namespace

void MdwFsWebInstaller::InitializeModule(const ModuleConfig& config) { moduleConfig = config; }

void MdwFsWebInstaller::FinalizeModule() { moduleConfig.reset(); }

bool MdwFsWebInstaller::IsInitialized() { return moduleConfig.has_value(); }

void MdwFsWebInstaller::Copy(const std::string& url, const std::string& destination) {
  request = WebRequest::Download(url, {}, destination);
  info = {.status = Status::Busy};
  lastActivity = Time::Real();
}

void MdwFsWebInstaller::Stop() {
  if (request) End(Status::Stop, Error::None);
}

MdwFsWebInstaller::StatusInfo MdwFsWebInstaller::GetStatusInfo() {
  if (!request) return info;
  if (request->DownloadedBytes() != info.receivedSize) lastActivity = Time::Real();
  info.receivedSize = request->DownloadedBytes();
  info.contentsSize = str::TryParseLong(HeaderValue(request->ResponseHeaders(), "Content-Length")).value_or(0);
  if (request->Status() > 0) info.httpStatusCode = request->Status();

  if (!request->IsDone()) {
    if (Time::Real() - lastActivity >= moduleConfig.value_or(ModuleConfig()).inactiveTimeoutSec)
      End(Status::Error, Error::Timeout);
  } else if (request->Error().empty()) {
    End(Status::Complete, Error::None);
  } else if (request->IsOutOfRoom()) {
    End(Status::Error, Error::LocalFs);
  } else {
    End(Status::Error, info.httpStatusCode >= FirstErrorStatus ? Error::HTTP : Error::Connection);
  }
  return info;
}

void MdwFsWebInstaller::End(Status status, Error error) {
  request.reset();
  info.status = status;
  info.error = error;
}

}  // namespace Lumo
