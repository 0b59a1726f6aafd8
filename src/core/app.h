// The application's root: it makes the managers, which live as its children, and answers every unhandled exception
// with a dialog that restarts the game.
#pragma once

#include "base/engine_log.h"
#include "core/singleton.h"

namespace Lumo {

class App : public MbSingleton<App> {
 public:
  bool IsInit = false;

 protected:
  void OnCreate() override;
  void MbSingletonInitialize(bool isInit) override;

 private:
  void Initialize();
  void HandleLog(const LogEntry& entry);
  Routine ShowErrorDialog(std::string message);

  RoutineHandle heldDialog;
};

// Placed in the splash scene; makes the App unless there is one.
class AppInit : public Component {
 protected:
  void OnCreate() override;
};

// Looks for new master data when the game comes back to the foreground.
class PauseManager : public SingletonSceneAgent<PauseManager> {
 protected:
  void OnPause(bool paused) override;

 private:
  static bool isNoUpdateScene();
  static bool IsPurchaseProcessing();
  static Routine downloadRemoteData();
};

// Presses a title's start button by itself, on every frame once the time is up.
class AutoStartGame : public Component {
 public:
  Callback<> title;
  float timeLimit = 0;

 protected:
  void OnEnable() override { time = 0; }

 private:
  void OnFrame() override;

  float time = 0;
};

}  // namespace Lumo
