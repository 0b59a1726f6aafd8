#include "resource/download/file_install.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <set>

#include "base/crypto.h"
#include "base/engine_log.h"
#include "base/files.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/lumo_shell.h"
#include "data/storage/no_room_notice.h"
#include "engine/routine/workers.h"
#include "engine/scene/host.h"
#include "engine/storage/file_notices.h"
#include "resource/download/cdn_manager.h"
#include "resource/download/resource_api.h"
#include "resource/file_util.h"
#include "resource/mdw_mng.h"
#include "resource/resource_util.h"

namespace Lumo {

namespace {

constexpr int Forbidden = 403;
constexpr float kUnwritablePauseSeconds = 1;

std::map<std::string, FileInstall*> started;
std::set<std::string> refused;
std::set<std::string> calledOff;

// Why the file that arrived at `local` is not the listed one, or nothing when it is: the content network may answer
// with something else and a status of 200, such as an error page or a refusal, or break off a transfer that a proxy
// then closes as if whole. The size is checked first, as it costs no read.
std::string ArrivalFault(const std::string& local, uint32_t size, const std::string& digest) {
  std::error_code error;
  const uintmax_t arrived = std::filesystem::file_size(local, error);
  if (error) return "it is not where it arrived";
  if (arrived != size) return Format("it arrived as {0} bytes, and the entry list gives {1}", arrived, size);
  if (str::Trim(digest).empty()) return "";
  const std::optional<std::string> content = ReadFile(local);
  if (!content) return "it is not where it arrived";
  return str::EqualsIgnoreCase(ToHex(Sha1(*content)), str::Trim(digest)) ? "" : "its hash is not the listed one";
}

// Most files of a start are small, and hashing one costs a fraction of a millisecond: they are checked in the frame
// in which they arrive, so that the check adds no frame to a start's thousand transfers. A larger one goes to a worker.
bool IsCheckedAtOnce(const std::string& local) {
  constexpr uintmax_t kLargest = uintmax_t{1} << 20;
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(local, error);
  return error || size <= kLargest;
}

}  // namespace

const std::map<std::string, FileInstall*>& FileInstall::Started() { return started; }

FileInstall* FileInstall::Find(const std::string& filePath) {
  const auto found = started.find(FileUtil::GetUrlPath(filePath));
  return found == started.end() ? nullptr : found->second;
}

bool FileInstall::TakeRefusal(const std::string& filePath) { return refused.erase(filePath) > 0; }

bool FileInstall::WasCalledOff(const std::string& filePath) {
  return calledOff.contains(FileUtil::GetUrlPath(filePath));
}

FileInstall::FileInstall(const std::string& filePath, Shared<ResourceEntryEntity> entry)
    : filePath(filePath),
      urlPath(FileUtil::GetUrlPath(filePath)),
      entry(std::move(entry)),
      listed(ResourceEntryModelRepository::Instance()->GetByPath(filePath)) {
  started[urlPath] = this;
  calledOff.erase(urlPath);
}

// While a request is held, the file's place holds only what it has brought, as the request cleared the place when it
// began: a transfer that was whole but not yet checked, or nothing.
void FileInstall::Clear() {
  if (hasEnded) return;
  const bool isAttempting = static_cast<bool>(request);
  End();
  calledOff.insert(urlPath);
  if (!isAttempting) return;
  std::error_code ignored;
  std::filesystem::remove(FileUtil::GetLocalPath(filePath), ignored);
}

void FileInstall::End() {
  if (std::exchange(hasEnded, true)) return;
  ReleaseRequest();
  started.erase(urlPath);
}

Routine FileInstall::RequestInstall() {
  while (!hasEnded) {
    co_await Attempt();
    if (!hasEnded && std::exchange(isNoRoom, false)) {
      co_await AskForRoom();
      continue;
    }
    if (hasEnded || !std::exchange(isPromptDue, false)) continue;
    isPrompting = true;
    co_await ResourceUtil::showRetryDialog();
    isPrompting = false;
    retryCount = 0;
  }
}

Routine FileInstall::Attempt() {
  const Lifetime here;
  std::string url;
  co_await CdnManager::Instance()->BuildShortTimeTokenUrl(urlPath,
                                                          here.Guard([&](const std::string& built) { url = built; }));
  if (url.empty()) {
    if (!LumoShell::Instance()->IsReadyUserAccount()) Clear();
    isPromptDue = retryCount++ > CommonConst::BACKGROUND_RETRY_NUM;
    co_return;
  }
  try {
    if (entry && !entry->digest.empty()) url = ResourceApi::GetVersionedResourceUrl(url, entry->digest);
  } catch (const std::invalid_argument& error) {
    co_return GiveUp(error.what());
  }

  co_await Until([&] { return hasEnded || (MdwMng::IsInstanced() && MdwMng::Instance()->HasEnoughFreeInstallers()); });
  if (hasEnded) co_return;
  const std::string local = FileUtil::GetLocalPath(filePath);
  // A folder that this account may not write would fail every attempt, which would look like a network fault: the
  // title names it instead, and the file is not installed. One that stopped being writable while the file came is a
  // failed transfer, tried again and then offered to the player, so that the file is not passed over.
  if (!MayReplace(local)) {
    FileNotices::AddUnwritable(local);
    if (!hasTransferred) co_return End();
    isPromptDue = ++retryCount > CommonConst::BACKGROUND_RETRY_NUM;
    co_await RealSeconds(kUnwritablePauseSeconds);
    co_return;
  }
  hasTransferred = true;
  attemptUrl = url;
  request = MyMdwFsServer::instance()->WebInstall(url, local);
  numPeakWebInstallers = std::max(numPeakWebInstallers, ++numUsedWebInstallers);
  co_await MyWaitDataLoad();
  if (!hasEnded && request->IsDone() && request->error.empty() && listed) {
    if (IsCheckedAtOnce(local)) {
      TakeArrival(local, ArrivalFault(local, listed->fileSize, listed->digest));
    } else {
      co_await CheckArrival(local);
    }
  }
  if (!hasEnded) Evaluate();
  ReleaseRequest();
}

// A large file is checked on a worker. A file that is not the listed one goes at once, so that no reader takes it for
// the file, and the attempt counts as failed.
Routine FileInstall::CheckArrival(std::string local) {
  const std::shared_future<std::string> fault = Workers::Later<std::string>(
      [local, size = listed->fileSize, digest = listed->digest] { return ArrivalFault(local, size, digest); });
  co_await Until([&] { return fault.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  std::string why;
  try {
    why = fault.get();
  } catch (const std::exception& error) {
    why = error.what();
  }
  TakeArrival(local, why);
}

void FileInstall::TakeArrival(const std::string& local, const std::string& why) {
  // Called off meanwhile: the file went then, and another install may be under way.
  if (hasEnded || why.empty()) return;
  isNotListedFile = true;
  std::error_code ignored;
  std::filesystem::remove(local, ignored);
  EngineLog::Warning(Format("[ResourceUtil] {0} is not the listed file: {1}. It is fetched again.", filePath, why));
}

Routine FileInstall::AskForRoom() {
  const Lifetime here;
  bool answered = false;
  isPrompting = true;
  NoRoomNotice::Ask(here.Guard([&] { answered = true; }));
  co_await Until([&] { return answered; });
  isPrompting = false;
  retryCount = 0;
}

// Ends when the request is done or has stalled.
Routine FileInstall::MyWaitDataLoad() {
  const bool isLarge = ResourceUtil::GetFileSize(filePath) >= CommonConst::SHORT_TIME_OUT_FILESIZE;
  const float timeout = isLarge ? CommonConst::LONG_TIMEOUT : CommonConst::SHORT_TIMEOUT;
  float stillTime = 0;
  float lastProgress = 0;
  while (request && !request->IsDone()) {
    stillTime = Progress() == lastProgress ? stillTime + Time::Delta() : 0;
    if (stillTime >= timeout) break;
    lastProgress = Progress();
    co_await NextFrame();
  }
}

void FileInstall::Evaluate() {
  using Error = MdwFsWebInstaller::Error;
  const MdwFsWebInstaller::StatusInfo status = request->downLoadStatus;
  const bool isOtherFile = std::exchange(isNotListedFile, false);
  if (request->IsDone() && request->error.empty() && !isOtherFile) {
    succeeded = status.status == MdwFsWebInstaller::Status::Complete;
    return succeeded ? End() : GiveUp("The transfer was stopped.");
  }
  // Another attempt would meet the same full disk, and a network message would send the player looking for a signal.
  if (status.error == Error::LocalFs) {
    isNoRoom = true;
    return;
  }
  const bool isPicture = filePath.ends_with("jpg") || filePath.ends_with("png");
  // A lapsed token is refused as a forbidden file is: the install asks for a new token once, and gives the file up
  // when that is refused too.
  if (status.httpStatusCode == Forbidden && !isPicture && !std::exchange(hasRenewedToken, true)) {
    return CdnManager::Instance()->ForgetRefusedToken(attemptUrl);
  }
  if (status.httpStatusCode == Forbidden && !isPicture) {
    refused.insert(filePath);
    return GiveUp("HTTP 403");
  }

  // A failure counts once, and once more for each further sign of trouble: the usual ones, and an answer that was not
  // the file, prompt after two attempts.
  ++retryCount;
  if (status.error == Error::Timeout || status.error == Error::HTTP || isOtherFile) ++retryCount;
  if (status.httpStatusCode == -1) ++retryCount;
  isPromptDue = retryCount > CommonConst::BACKGROUND_RETRY_NUM;
  if (isPromptDue) Debug::Log("AutoRetry");
}

void FileInstall::GiveUp(const std::string& reason) {
  Debug::LogError("[ResourceUtil] Cannot install " + filePath + ": " + reason);
  End();
}

void FileInstall::ReleaseRequest() {
  if (!request) return;
  request->Stop();
  request->Dispose();
  request = nullptr;
  --numUsedWebInstallers;
}

}  // namespace Lumo
