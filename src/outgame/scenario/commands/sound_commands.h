// Commands that play through the game's sound manager.
#pragma once

#include "kits/scenario/scenario_engine.h"

namespace Lumo {

// "Se": the sound effect whose label is Arg1, after Arg2 seconds.
class AdvCommandSe : public ScenarioCommand {
 public:
  AdvCommandSe(const ScenarioRow& row, const ScenarioSettings& settings)
      : ScenarioCommand(row), file(NeedSound(settings, "Se", row.Required("Arg1"))) {}
  void DoCommand(ScenarioEngine& engine) override;

 private:
  std::string file;
};

// Registers, plays or stops by kind (Arg1), cue sheet (Arg2) and cue (Arg3). Any text in Arg5 shows the sheet's name.
class LumoSoundCommand : public ScenarioCommand {
 public:
  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine& engine) override;
  bool Wait(ScenarioEngine& engine) override;

 private:
  RoutineHandle registering;
};

}  // namespace Lumo
