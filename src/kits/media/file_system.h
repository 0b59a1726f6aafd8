// The media layer's file requests: reads and copies that run on a worker and are polled, and binders, which say where a
// path is looked for.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/shared.h"

namespace Lumo {

class AssetBundle;

struct MdwFs {
  static constexpr int DefaultReadUnitSize = 1048576;

  static inline int loaderLimit = 0;
  static inline int binderLimit = 0;
  static inline int installBufferSize = 0;

  // A request holds one of each while it reads.
  static int NumUsedLoaders();
  static int NumUsedBinders() { return NumUsedLoaders(); }
};

class MdwFsBinder {
 public:
  enum class BindType { Cpk, Directory, File };

  void Bind(BindType type, std::string path) { sources.push_back({type, std::move(path)}); }
  // From the first source that has the path; with nothing bound, from the disk. Throws std::runtime_error.
  std::string Read(const std::string& path, int readUnitSize) const;

 private:
  std::vector<std::pair<BindType, std::string>> sources;
};

// Awaitable.
class MdwFsRequest : public Lifetime {
 public:
  using DoneCallback = Callback<void(MdwFsRequest&)>;

  virtual ~MdwFsRequest();

  std::string error;

  bool IsDone() const { return isDone; }
  bool IsDisposed() const { return isDisposed; }
  virtual void Update() {}
  virtual void Stop() {}
  virtual void Dispose();

 protected:
  explicit MdwFsRequest(DoneCallback onDone);
  // Runs `work` on a worker. Its result goes to `receive`, or its exception to `error`; the request is then done.
  void RunOnWorker(std::function<std::string()> work, Callback<void(std::string)> receive);
  void done();

 private:
  void ReleaseLoader();

  DoneCallback onDone;
  bool isDone = false;
  bool isDisposed = false;
  bool holdsLoader = false;
};

class MdwFsLoadFileRequest : public MdwFsRequest {
 public:
  MdwFsLoadFileRequest(const MdwFsBinder& binder, const std::string& path, DoneCallback onDone = nullptr,
                       int readUnitSize = MdwFs::DefaultReadUnitSize);

  std::string bytes;
};

class MdwFsLoadAssetBundleRequest : public MdwFsRequest {
 public:
  MdwFsLoadAssetBundleRequest(const MdwFsBinder& binder, const std::string& path, int readUnitSize);

  Shared<AssetBundle> assetBundle;

  void Update() override;

 private:
  MdwFsLoadFileRequest file;
  Shared<struct AssetBundleRequest> decoding;
};

class MdwFsInstallRequest : public MdwFsRequest {
 public:
  // Copies from a bound source.
  MdwFsInstallRequest(const MdwFsBinder& binder, std::string source, std::string destination, DoneCallback onDone,
                      int bufferSize);

  std::string sourcePath;
  std::string destinationPath;
  float progress = 0;

 protected:
  MdwFsInstallRequest(std::string source, std::string destination, DoneCallback onDone);
};

class MdwFsBindRequest : public MdwFsRequest {
 public:
  MdwFsBindRequest(MdwFsBinder::BindType type, MdwFsBinder& target, const std::string& path);
};

}  // namespace Lumo
