/*
 * Start() picks an operation by its source: a local path is copied on a worker, anything else is
 * downloaded, and each goes to its own scheduler. Both begin their work in the first update(); a
 * copy gets its status from the worker's completion, a download from polling its request. The
 * cached connection stands apart and names its file by URL, revision and checksum.
 */
#include "api/plain/file_downloader.h"

#include "api/http/connection_config.h"
#include "api/http/www_operation.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/format.h"
#include "core/container.h"
#include "engine/routine/workers.h"
#include "engine/storage/folders.h"
#include "resource/file_util.h"

namespace Lumo {
namespace {

// A folder that may not be made is named on the title, and the operation fails without a file.
bool MakeFolderOf(const std::string& file) {
  // A bare name such as a.bin has an empty parent path; made absolute first, its parent is the
  // working directory.
  return FileUtilCore::CreateDirectoryOrName(std::filesystem::absolute(file).parent_path());
}

}  // namespace

Shared<IOperation> FileDownloader::Start() const {
  if (srcUrl.IsLocalPath()) {
    const auto copy = MakeShared<FileCopyOperation>(srcUrl.LocalPath(), destPath);
    DefaultOperationScheduler::Enqueue(copy);
    return copy;
  }
  const auto download = MakeShared<FileDownloadOperation>(srcUrl.AbsoluteUrl(), destPath, headers);
  ConnectionOperationScheduler::Enqueue(download);
  return download;
}

void FileCopyOperation::update() {
  if (std::exchange(started, true)) return;
  // The worker's function holds copies of the paths and these two shared results, not `this`, so
  // it does not need the operation to stay alive.
  const auto failure = std::make_shared<std::exception_ptr>();
  const auto isCopied = std::make_shared<bool>(false);
  const auto copy = [from = srcPath, to = destPath, failure, isCopied] {
    try {
      *isCopied = MakeFolderOf(to) && std::filesystem::copy_file(from, to);
    } catch (const std::exception&) {
      *failure = std::current_exception();
    }
  };
  Workers::Run(copy, Guard([this, failure, isCopied] {
                 if (*failure) SetError(*failure);
                 // A status set already is kept. A refused folder leaves isCopied false without an
                 // exception, and so ends as Failed.
                 if (!resultStatus)
                   resultStatus = *isCopied ? OperationResultStatus::Succeeded : OperationResultStatus::Failed;
               }));
}

void FileDownloadOperation::update() {
  // A null request means that nothing has begun; later calls go straight to the poll below.
  if (!request) {
    if (!MakeFolderOf(destPath)) {
      resultStatus = OperationResultStatus::Failed;
      return;
    }
    const int bufferSize = DefaultContainer::Resolve<IConnectionConfig>()->GetDownloaderBufferSize();
    request = MakeShared<WebRequest>(
        WebRequest::Options{.url = srcUrl, .headers = headers, .destinationFile = destPath, .bufferSize = bufferSize});
  }
  if (!request->IsDone()) return;
  if (!request->Error().empty())
    throw TelmoHttpException(TelmoHttpException::Reason::Unknown, request->Error(), *request);
  resultStatus = OperationResultStatus::Succeeded;
}

bool FileDownloadOperation::cancel() {
  if (request) request->Abort();
  return true;
}

// URL u at version 3 without a checksum is hashed as the lines u, version 3 and 0, so a missing
// checksum and one of 0 share a file. The name uses the base's Url, since url has been moved from
// by then.
LoadFromCacheOrDownloadConnection::LoadFromCacheOrDownloadConnection(std::string url, const std::string& revision,
                                                                     std::optional<uint32_t> crc)
    : Connection(std::move(url), {}),
      cacheFile(Folders::Cache() / "downloads" / ToHex(Sha1(Format("{0}\n{1}\n{2}", Url, revision, crc.value_or(0))))) {
  // A body that came out of the cache finds its file there and is not written again.
  OnFinish.Add(Unowned([file = cacheFile](const WebRequest& fetched) {
    if (!std::filesystem::exists(file)) WriteFileAtomically(file, fetched.Body());
  }));
}

Shared<Connection> LoadFromCacheOrDownloadConnection::Create(std::string url, const std::string& hash,
                                                             std::optional<uint32_t> crc) {
  // The prefix keeps hash 3 and version 3 of one URL in different files.
  return MakeShared<LoadFromCacheOrDownloadConnection>(std::move(url), "hash " + hash, crc);
}

Shared<Connection> LoadFromCacheOrDownloadConnection::Create(std::string url, int version,
                                                             std::optional<uint32_t> crc) {
  return MakeShared<LoadFromCacheOrDownloadConnection>(std::move(url), Format("version {0}", version), crc);
}

Shared<WebRequest> LoadFromCacheOrDownloadConnection::createWWW() {
  return WebRequest::Get(std::filesystem::exists(cacheFile) ? MotorFilePath::UrlForm(cacheFile) : Url);
}

}  // namespace Lumo
