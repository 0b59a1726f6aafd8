// The installer, through which every downloadable file reaches local storage, and the routines that read such a file.
// Paths are those of the entry list. Main thread only.
#pragma once

#include <exception>
#include <string>

#include "base/callback.h"
#include "base/ordered_map.h"
#include "engine/routine/routine.h"

namespace Lumo {

class AssetBundle;
struct Asset;
struct Sprite;

struct ResourceUtil {
  // Ends when the file is current or cannot be installed. Network failures are retried, with a prompt now and then,
  // until the download succeeds, and an install that is called off is taken up again once the player is logged in.
  // With isCacheClearAndReload the install is recorded at the next screen change.
  static Routine CheckInstallCo(std::string filePath, bool isCacheClearAndReload = true);
  // The file is listed, on disk and current, and no install of it is under way: a check would find nothing to do.
  static bool IsInstalledAndCurrent(const std::string& filePath);
  static Routine showRetryDialog();
  static void InsertOrReplaceStoredResourceRecordList();
  // Calls off the install of that file, or of all files: nothing that they have brought is kept.
  static void ClearInstallStatus(const std::string& filePath);
  static void ClearAllInstallStatus();

  static bool IsFileDownloaded(const std::string& path);
  // The installed file proved unreadable, as when it was cut short on disk: it goes, and so does the record of its
  // install, so that its next use fetches it again.
  static void ForgetInstalledFile(const std::string& path);
  static bool isExistLocalFile(const std::string& path);
  static uint32_t GetFileSize(const std::string& path);
  static float GetTargetDownloadProgress(const std::string& path);
  static float DisplayProgress();

  // For the download queue.
  static bool isDowonLoadFinished(const std::string& path);
  static void AddRequestMissingTime(const std::string& path);
  static void ClearRequestMissingTimer();
  static bool isRequestMissingOverLimit(const std::string& path);

  static int NumStartedInstalls();
  static int NumRunningInstallers();
  static int NumLostInstalls();
  static int NumUsedWebInstallers();
  static int NumPeakWebInstallers();

  // Each installs the file first. Without an error callback a failure is logged.
  using OnFailure = Callback<void(const std::exception&)>;
  using OnBundle = Callback<void(const Shared<AssetBundle>&)>;
  static Routine ResourceLoadCo(std::string path, Callback<void(std::string)> callback, OnFailure error = nullptr);
  static Routine AssetBundleLoadCo(std::string path, OnBundle callback, OnFailure error = nullptr);
  // The action gets null when the bytes are no bundle.
  static Routine LoadFromMemoryAsyncCo(std::string bytes, OnBundle action);
  static Routine GetAllAssetCo(Shared<AssetBundle> bundle,
                               Callback<void(const OrderedMap<std::string, Shared<Asset>>&)> callback,
                               OnFailure error = nullptr);
  // Decodes PNG or JPEG on a worker. The action gets null when the bytes are neither.
  static Routine DecodePictureCo(std::string bytes, Callback<void(const Shared<Sprite>&)> action);
  // Fetches the file without a token or a version.
  static Routine StreamingAssetToLocalCopyCo(std::string path);
};

}  // namespace Lumo
