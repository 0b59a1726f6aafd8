// Adds the game's own commands to the scenario player.
#pragma once

#include "kits/scenario/scenario_engine.h"

namespace Lumo {

class SampleCustomCommand : public ScenarioCommandManager {
 public:
  void OnBootInit(ScenarioBook& book) override { book.onCreateCommand.Add(&CreateCustomCommand); }
  // Leaves `command` alone for an id that is not the game's.
  static void CreateCustomCommand(const std::string& id, const ScenarioRow& row, const ScenarioSettings& settings,
                                  Shared<ScenarioCommand>& command);
};

}  // namespace Lumo
