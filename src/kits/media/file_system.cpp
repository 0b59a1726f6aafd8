/*
 * Wraps file reads, bundle loads, installs and binds in request objects that report their own end.
 * Reads and installs run on a worker, and their outcome is handed to the request afterwards. A
 * bundle load builds on a file read and moves on only when Update is called, while a bind is
 * finished within its constructor.
 */
#include "kits/media/file_system.h"

#include <filesystem>
#include <fstream>

#include "base/files.h"
#include "engine/routine/workers.h"
#include "kits/media/asset_bundle.h"
#include "kits/media/zip_archive.h"

namespace Lumo {

namespace {

namespace fs = std::filesystem;

// Counts the requests that have started a worker and have not yet finished, been disposed of or
// been destroyed.
int usedLoaders = 0;

std::string ReadInUnits(const fs::path& path, int readUnitSize) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes;
  // With a unit of 1000, raised to 4096, a file of 10000 bytes comes as 4096, 4096 and 1808;
  // gcount keeps the stale rest of the last block out.
  std::string unit(static_cast<size_t>(std::max(readUnitSize, 4096)), '\0');
  while (file.read(unit.data(), std::ssize(unit)).gcount() > 0) bytes.append(unit, 0, file.gcount());
  // A file that could not be opened never reaches its end, so it throws here, while an empty file
  // gives an empty string.
  if (!file.eof()) throw std::runtime_error("Cannot read " + path.string());
  return bytes;
}

}  // namespace

int MdwFs::NumUsedLoaders() { return usedLoaders; }

std::string MdwFsBinder::Read(const std::string& path, int readUnitSize) const {
  if (sources.empty()) return ReadInUnits(path, readUnitSize);
  // The first source that has the path wins, and an archive without it passes the search on. An
  // archive is read and unpacked whole for each call.
  for (const auto& [type, source] : sources) {
    if (type == BindType::Cpk) {
      const ZipContents members = Unzip(ReadInUnits(source, readUnitSize));
      if (members.contains(path)) return members.at(path);
    } else if (type == BindType::Directory && fs::exists(SafeJoin(source, path))) {
      return ReadInUnits(SafeJoin(source, path), readUnitSize);
    } else if (type == BindType::File && source == path) {
      return ReadInUnits(source, readUnitSize);
    }
  }
  throw std::runtime_error("No bound source has " + path);
}

MdwFsRequest::MdwFsRequest(DoneCallback onDone) : onDone(std::move(onDone)) {}

MdwFsRequest::~MdwFsRequest() { ReleaseLoader(); }

void MdwFsRequest::Dispose() {
  isDisposed = true;
  ReleaseLoader();
}

void MdwFsRequest::RunOnWorker(std::function<std::string()> work, Callback<void(std::string)> receive) {
  struct Outcome {
    std::string result;
    std::string error;
  };
  // Both callbacks own the outcome, so the worker can write to it even when the request is already
  // gone.
  const auto outcome = std::make_shared<Outcome>();
  holdsLoader = true;
  ++usedLoaders;
  Workers::Run(
      [outcome, work = std::move(work)] {
        try {
          outcome->result = work();
        } catch (const std::exception& failure) {
          outcome->error = failure.what();
        }
      },
      Guard([this, outcome, receive] {
        // After Dispose the result is dropped: neither receive nor onDone is called. Otherwise
        // receive goes before done, so that onDone finds the result in place.
        if (isDisposed) return;
        error = outcome->error;
        if (error.empty()) receive(std::move(outcome->result));
        done();
      }));
}

void MdwFsRequest::done() {
  isDone = true;
  // Released ahead of onDone, so that the callback no longer finds this request in NumUsedLoaders.
  ReleaseLoader();
  onDone(*this);
}

void MdwFsRequest::ReleaseLoader() {
  // done, Dispose and the destructor all come here; the exchange lets just the first of them lower
  // the count.
  if (std::exchange(holdsLoader, false)) --usedLoaders;
}

MdwFsLoadFileRequest::MdwFsLoadFileRequest(const MdwFsBinder& binder, const std::string& path, DoneCallback onDone,
                                           int readUnitSize)
    : MdwFsRequest(std::move(onDone)) {
  // The capture copies the binder, so the worker does not depend on the caller's, and sources
  // bound later do not count for this read.
  RunOnWorker([=] { return binder.Read(path, readUnitSize); },
              Guard([this](std::string read) { bytes = std::move(read); }));
}

MdwFsLoadAssetBundleRequest::MdwFsLoadAssetBundleRequest(const MdwFsBinder& binder, const std::string& path,
                                                         int readUnitSize)
    : MdwFsRequest(nullptr), file(binder, path, nullptr, readUnitSize) {}

// Needs repeated calls: one finds the file read and starts the decoding, and that or a later one
// takes over the bundle or the error. A failed read skips the decoding and finishes at once.
void MdwFsLoadAssetBundleRequest::Update() {
  if (IsDone() || !file.IsDone()) return;
  if (!decoding && file.error.empty()) decoding = AssetBundle::LoadFromMemoryAsync(std::move(file.bytes));
  if (decoding && !decoding->IsDone()) return;
  error = decoding ? decoding->error : file.error;
  if (decoding) assetBundle = decoding->bundle;
  done();
}

MdwFsInstallRequest::MdwFsInstallRequest(std::string source, std::string destination, DoneCallback onDone)
    : MdwFsRequest(std::move(onDone)), sourcePath(std::move(source)), destinationPath(std::move(destination)) {}

MdwFsInstallRequest::MdwFsInstallRequest(const MdwFsBinder& binder, std::string source, std::string destination,
                                         DoneCallback onDone, int bufferSize)
    : MdwFsInstallRequest(source, destination, std::move(onDone)) {
  const auto copy = [=] {
    WriteFileAtomically(destination, binder.Read(source, bufferSize));
    return std::string();
  };
  // Progress is set in one step after the whole file is written, and not at all when the copy
  // fails.
  RunOnWorker(copy, Guard([this] { progress = 1; }));
}

MdwFsBindRequest::MdwFsBindRequest(MdwFsBinder::BindType type, MdwFsBinder& target, const std::string& path)
    : MdwFsRequest(nullptr) {
  if (fs::exists(path)) {
    target.Bind(type, path);
  } else {
    error = "Cannot bind " + path;
  }
  // A failed bind is done as well, so the error has to be looked at to tell the two apart.
  done();
}

}  // namespace Lumo
