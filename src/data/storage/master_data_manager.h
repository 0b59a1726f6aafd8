// Keeps the master tables current. A reload asks the server for the asset version, fetches the entry list of that
// version, installs and loads the master files, and then has the player's data repaired.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "api/callbacks.h"
#include "core/singleton.h"
#include "engine/routine/routine.h"

namespace Lumo {

class RepositoryCore;
struct ResourceManifestRes;

class MasterDataManager : public Telmo::SingletonSceneAgent<MasterDataManager> {
 public:
  // Gives the empty handle while a reload runs or is forbidden, and in scenes that must not be disturbed. With
  // `isUpdateRestartApp` a new asset version is not loaded here: the player is sent to the title for it.
  RoutineHandle ReloadMasterData(const OnNetworkError& onNetworkError, bool isUpdateRestartApp);
  // Whether the last reload ran to its end and left the player's data valid.
  bool IsReloadSucceeded() const { return isReloadSucceeded; }
  // Only installs and loads.
  RoutineHandle LoadMasterData();

  void SetNoUpdateResourceData() { noUpdate = true; }
  void SetUpdateResourceData(bool runAutomatically);

  // For a restart: ends a running reload and repair, and allows reloads again.
  void Abort();

  // The resource version that the server announced last, and the asset version of its last manifest. Both are stored.
  std::string XResourceVersion() const;
  void SetXResourceVersion(const std::string& version);
  std::string LastStoredAssetVersion() const;
  void SetLastStoredAssetVersion(const std::string& version);
  void Invalidate();

  // The server has a new resource version: the next screen that opens starts a reload.
  bool GetUpdateApp() const { return isUpdateApp; }
  void SetUpdateApp(bool value) { isUpdateApp = value; }

  // In the order of the table index.
  static std::vector<RepositoryCore*> MasterRepositories();

 private:
  class Reloading;

  Routine Reload(OnNetworkError onNetworkError, bool isUpdateRestartApp);
  bool ApplyManifest(const Shared<ResourceManifestRes>& manifest, bool isUpdateRestartApp);
  static void ShowRestartDialog();
  Routine Load();
  Routine DownloadMasterdata();

  bool noUpdate = false;
  bool isUpdate = false;
  bool isUpdateApp = false;
  bool isReloadSucceeded = false;
  RoutineHandle reload;
  // Tables whose files are being replaced. A reload that is aborted leaves them for the next one.
  std::set<RepositoryCore*> updatedTables;
};

}  // namespace Lumo
