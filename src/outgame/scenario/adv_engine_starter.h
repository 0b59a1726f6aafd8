// Joins the scenario player to the game, its files and its sounds, and has it read the book.
#pragma once

#include "kits/scenario/scenario_engine.h"

namespace Lumo {

class AdvEngineStarter : public Component {
 public:
  std::string rootResourceDir = "Sample";
  std::string excelPath = "Scenario/book.csv.txt";

  void LoadEngine();

 protected:
  void OnCreate() override;

  Ref<ScenarioEngine> engine;

 private:
  Shared<ScenarioFile> FindAsset(const std::string& path, const ScenarioRow& row);
  void ConnectAudio();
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
