#include "resource/file_util.h"

#include <filesystem>
#include <mutex>

#include "base/files.h"
#include "core/debug.h"
#include "core/util/convert_util.h"
#include "core/util/util.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/folders.h"
#include "resource/download/resource_api.h"
#include "resource/task/thread_mng.h"

namespace Lumo {

namespace {

namespace fs = std::filesystem;

std::mutex lockobj;

bool HasType(const std::string& path, fs::file_type type) {
  std::error_code unreachable;
  return fs::status(path, unreachable).type() == type;
}

bool IsLockedOrProtected(const std::error_code& error) {
  return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
         error == std::errc::device_or_resource_busy || error == std::errc::text_file_busy;
}

std::string JoinContentPath(const fs::path& root, const std::string& path) {
  try {
    return SafeJoin(root / Util::GetPlatformString(path), path);
  } catch (const std::invalid_argument&) {
    Debug::LogError("[FileUtil] The path leads out of its folder: " + path);
    return {};
  }
}

std::string Resolve(const std::string& path, bool isNativePath) {
  return isNativePath ? path : FileUtil::GetNativePath(path);
}

using Conversion = Routine (*)(Bytes, ConvertUtil::Receiver<Bytes>);

Routine ConvertFile(std::string path, std::string output, Conversion convert) {
  const Lifetime here;
  std::optional<Bytes> bytes;
  const auto keep = here.Guard([&](std::optional<Bytes> result) { bytes = std::move(result); });
  co_await FileUtil::ReadAsync(path, keep, true, true);
  if (bytes) co_await convert(*bytes, keep);
  if (bytes) co_await FileUtil::WriteAsync(output.empty() ? path : output, *bytes, true, true);
  co_await NextFrame();
}

}  // namespace

std::optional<Bytes> FileUtilCore::Read(const std::string& path) {
  const std::scoped_lock lock(lockobj);
  if (!HasType(path, fs::file_type::regular)) return std::nullopt;
  return ToBytes(ReadFile(path).value());
}

void FileUtilCore::Write(const std::string& path, ByteView bytes) {
  const std::scoped_lock lock(lockobj);
  WriteFileAtomically(path, AsText(bytes));
}

bool FileUtilCore::IsExistFile(const std::string& path) {
  const std::scoped_lock lock(lockobj);
  return HasType(path, fs::file_type::regular);
}

bool FileUtilCore::IsExistDir(const std::string& path) {
  const std::scoped_lock lock(lockobj);
  return HasType(path, fs::file_type::directory);
}

bool FileUtilCore::DeleteFile(const std::string& path) {
  const std::scoped_lock lock(lockobj);
  return HasType(path, fs::file_type::regular) && fs::remove(path);
}

bool FileUtilCore::DeleteDir(const std::string& path, bool recursive) {
  const std::scoped_lock lock(lockobj);
  return HasType(path, fs::file_type::directory) && (recursive ? fs::remove_all(path) > 0 : fs::remove(path));
}

bool FileUtilCore::DeleteDirLocal(const std::string& path) {
  const std::scoped_lock lock(lockobj);
  if (!HasType(path, fs::file_type::directory)) return true;
  std::vector<fs::directory_entry> entries(fs::directory_iterator(path), {});
  std::ranges::stable_partition(entries, [](const auto& entry) { return !entry.is_directory(); });
  for (const fs::path& entry : entries) {
    std::error_code error;
    fs::remove_all(entry, error);
    if (error && !IsLockedOrProtected(error)) throw fs::filesystem_error("Cannot delete", entry, error);
  }
  return true;
}

bool FileUtilCore::Copy(const std::string& src, const std::string& dst) {
  const std::scoped_lock lock(lockobj);
  if (!HasType(src, fs::file_type::regular)) {
    Debug::Log("Not Exists : " + src);
    return false;
  }
  WriteFileAtomically(dst, ReadFile(src).value());
  return true;
}

void FileUtilCore::CreateDirectory(const std::string& path) {
  const std::scoped_lock lock(lockobj);
  MakeFolders(path);
}

bool FileUtilCore::CreateDirectoryOrName(const std::string& path) {
  try {
    CreateDirectory(path);
  } catch (const fs::filesystem_error&) {
    if (MayWrite(path)) return true;
    FileNotices::AddUnwritable(path);
    return false;
  }
  return true;
}

std::string FileUtil::localPath() { return Folders::Persistent(); }

std::string FileUtil::streamingPath() { return Folders::Packaged(); }

std::string FileUtil::GetLocalPath(const std::string& path) { return JoinContentPath(localPath(), path); }

std::string FileUtil::GetUrlPath(const std::string& path) {
  return ResourceApi::GetUrl() + "/" + GetStreamingPath(path);
}

std::string FileUtil::GetStreamingPath(const std::string& path) {
  return Util::GetPlatformString(path) + "/" + Util::TrimLeadingSlashes(path);
}

std::string FileUtil::GetPackagedPath(const std::string& path) { return JoinContentPath(streamingPath(), path); }

std::string FileUtil::GetServerSmPath(const std::string& path) {
  return JoinContentPath(streamingPath() + "/ResourcesServer/", path);
}

std::string FileUtil::GetNativePath(const std::string& path) {
  return path.empty() ? localPath() : SafeJoin(localPath(), path).string();
}

// A data folder that cannot be looked into gives the folder as it is written.
std::string FileUtil::GetExternalFilesDir() {
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(Folders::External(), error);
  return error ? Folders::External() : resolved;
}

std::optional<Bytes> FileUtil::Read(const std::string& path, bool isNativePath, bool dontCrypt) {
  const std::optional<Bytes> bytes = FileUtilCore::Read(Resolve(path, isNativePath));
  return bytes && EnableCrypt && !dontCrypt ? ConvertUtil::BytesDecrypt(*bytes) : bytes;
}

void FileUtil::Write(const std::string& path, ByteView bytes, bool isNativePath, bool dontCrypt) {
  FileUtilCore::Write(Resolve(path, isNativePath),
                      EnableCrypt && !dontCrypt ? ByteView(ConvertUtil::BytesEncrypt(bytes)) : bytes);
}

bool FileUtil::IsExist(const std::string& path, bool isNativePath) {
  const std::string native = Resolve(path, isNativePath);
  return FileUtilCore::IsExistFile(native) || FileUtilCore::IsExistDir(native);
}

bool FileUtil::Delete(const std::string& path, bool isNativePath) {
  const std::string native = Resolve(path, isNativePath);
  return FileUtilCore::DeleteFile(native) || FileUtilCore::DeleteDir(native);
}

bool FileUtil::DeleteDirLocal(const std::string& path, bool isNativePath) {
  return FileUtilCore::DeleteDirLocal(Resolve(path, isNativePath));
}

void FileUtil::DeleteCache() {
  DeleteDirLocal(Folders::Persistent(), true);
  DeleteDirLocal(Folders::Cache(), true);
}

Routine FileUtil::ReadAsync(std::string path, Callback<void(std::optional<Bytes>)> callback, bool np, bool dc) {
  const auto bytes = std::make_shared<std::optional<Bytes>>();
  co_await RunTask("ReadAsync", [=] { *bytes = Read(path, np, dc); });
  callback(std::move(*bytes));
}

Routine FileUtil::WriteAsync(std::string path, Bytes bytes, bool np, bool dc) {
  return RunTask("WriteAsync", [=] { Write(path, bytes, np, dc); });
}

Routine FileUtil::DeleteAsync(std::string path, bool np) {
  return RunTask("DeleteAsync", [=] { Delete(path, np); });
}

Routine FileUtil::EncryptFileAsync(std::string path, std::string output) {
  return ConvertFile(path, output, ConvertUtil::BytesEncryptAsync);
}

Routine FileUtil::DecryptFileAsync(std::string path, std::string output) {
  return ConvertFile(path, output, ConvertUtil::BytesDecryptAsync);
}

Routine FileUtil::RunTask(std::string name, std::function<void()> work) {
  return ThreadMng::Instance()->TaskCo(std::move(name), std::move(work));
}

}  // namespace Lumo
