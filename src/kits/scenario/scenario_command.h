// One row of a scenario. It is made when the book is read, and run each time playback reaches it.
#pragma once

#include "base/lifetime.h"
#include "kits/scenario/scenario_settings.h"

namespace Lumo {

class ScenarioEngine;

class ScenarioCommand : public Lifetime {
 public:
  struct NeededFile {
    std::string path;
    ScenarioRow setting;
  };
  struct NeededSound {
    std::string kind;  // "Bgm", "Se" or "Voice"
    std::string fileName;
  };

  explicit ScenarioCommand(ScenarioRow row) : row(std::move(row)) {}
  virtual ~ScenarioCommand() = default;

  virtual void DoCommand(ScenarioEngine& engine) = 0;
  // Asked once a frame after DoCommand: true holds playback.
  virtual bool Wait(ScenarioEngine& engine) { return false; }
  // The scenario was ended while this command was waiting.
  virtual void Abandon(ScenarioEngine& engine) {}
  // Playback never goes on to the next row.
  virtual bool LeavesLabel() const { return false; }
  virtual std::string getMoviePath() const { return ""; }

  std::string Id() const { return row.Text("Command"); }

  const ScenarioRow row;
  std::vector<NeededFile> files;    // Loaded before its label plays.
  std::vector<NeededSound> sounds;  // For the game to fetch beforehand.

 protected:
  // Adds the sound of that label to both lists and gives its file name: empty when there is no such label.
  std::string NeedSound(const ScenarioSettings& settings, const std::string& kind, const std::string& label);
};

class ScenarioDebugLogCommand : public ScenarioCommand {
 public:
  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine& engine) override;
};

// The player's own commands, listed in docs/content.md. Null for any other id.
Shared<ScenarioCommand> CreateBuiltInCommand(const ScenarioRow& row, const ScenarioSettings& settings);

}  // namespace Lumo
