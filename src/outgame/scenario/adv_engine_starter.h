// Joins the scenario player to the game, its files and its sounds, and has it read the book.
#pragma once

#include "kits/scenario/scenario_engine.h"

namespace Lumo {

class AdvEngineStarter : public Component {
 public:
  // Local reads the book as it is; Server asks the content network for its version of the book first.
  enum class ScenarioLoadType { Local, Server };

  std::string rootResourceDir = "Sample";
  std::string excelPath = "Scenario/book.csv.txt";
  ScenarioLoadType scenarioLoadType = ScenarioLoadType::Server;
  // The book's version to read; empty for the server's newest.
  std::string scenarioVersion;
  // Asked when the server cannot be reached and the book is on the device: go on with that copy, or try again.
  Callback<void(Callback<> useCache, Callback<> retry)> onCacheDialog;

  void LoadEngine();
  // Reads the book from the server, or, when it cannot be reached, from the copy on the device.
  Routine BootFromServer(bool isAutoCacheFileLoad);

 protected:
  void OnCreate() override;

  Ref<ScenarioEngine> engine;

 private:
  Shared<ScenarioFile> FindAsset(const std::string& path, const ScenarioRow& row);
  void ConnectAudio();
  bool HasCachedBook() const;

  bool isUsingCache = false;
};

// For a scene that plays by itself, without the boot and loading views.
class AdvEngineStarterApp : public AdvEngineStarter {
 public:
  bool isLoadOnStart = true;
  bool isAutomaticPlay = false;
  std::string startScenario;

  void StartEngine() { StartRoutine(PlayOnceBooted()); }

 private:
  void OnFirstFrame() override;
  Routine PlayOnceBooted();
};

// A scenario names a sound "sheet,cue.extension".
struct AdvSoundName {
  explicit AdvSoundName(const std::string& path);
  // The player's option for voices in scenarios.
  static bool AreVoicesOn();

  std::string sheet;
  std::string cue;
};

}  // namespace Lumo
