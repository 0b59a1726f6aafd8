// What concerns the whole application: whether it is ready, restarting it, wiping its data and quitting.
#pragma once

#include "core/singleton.h"

namespace Lumo {

class LumoShell : public Telmo::SingletonSceneAgent<LumoShell> {
 public:
  bool IsReadyTelmo() const;
  bool IsReadyFileSystem() const;
  bool IsReadySoundSystem() const;
  bool IsReadyMovieSystem() const;
  bool IsReadyUserAccount() const;
  bool IsReadyUserData() const;
  bool IsReadyMiddleware() const { return IsReadyFileSystem() && IsReadySoundSystem() && IsReadyMovieSystem(); }
  bool IsReadySystem() const { return IsReadyTelmo() && IsReadyMiddleware(); }
  bool IsReadyToPlay() const { return IsReadySystem() && IsReadyUserData(); }
  bool IsEditorShuttingDown() const { return false; }

  bool IsUpToDateApp() const { return isUpToDateApp; }
  void MarkAppAsOutdated() { isUpToDateApp = false; }

  // Log out and start over, without back history. False when the system is not ready for that.
  bool RestartApp();
  bool RestartAppFromSplashScene();
  void QuitApp();

  // Wipes the files and the preferences, except the options and what else a player would miss.
  void ClearData();
  void ClearCache() { ClearData(); }
  // The same while the game runs on: keeps the tutorial's state and sets the sound up again.
  RoutineHandle ClearDataAtOnline();
  RoutineHandle ClearCacheAtOnline() { return ClearDataAtOnline(); }
  // For an account that can no longer be reached: as ClearDataAtOnline, but nothing of its player stays, the options
  // neither, so that the game that follows starts clean.
  RoutineHandle ForgetPlayerAtOnline();
  // These keep nothing but the device's identity, which only FullReset drops.
  void EraseAllLocalData();
  void EraseUserDependData();
  void FullReset();

  void ClearAllModelRepositoryCache();
  void ClearExternalFiles();
  void InvalidateDatabase();
  void ClearDatabase();

  void SyncGemBalance();
  void HideAllOverlayingRaycastTargets();
  void SupressLoadingCover();

 protected:
  void OnCreate() override;

 private:
  bool Restart(const std::string& sceneName);
  Routine restartApp(std::string sceneName);
  Routine RestartSound();
  Routine WipeWhileOnline(bool keepsOptions);
  Routine syncGemBalance();

  bool isUpToDateApp = true;
  RoutineHandle gemBalanceSync;
};

}  // namespace Lumo
