// All scenarios: sheets of commands, and the labels at which playback can start. A row "*name" is a label, and so is
// the name of a sheet.
#pragma once

#include "base/event.h"
#include "kits/scenario/scenario_command.h"

namespace Lumo {

class ScenarioBook {
 public:
  // Asked first for each row, with its id. A listener that knows the id fills the last argument.
  Event<const std::string&, const ScenarioRow&, const ScenarioSettings&, Shared<ScenarioCommand>&> onCreateCommand;
  ScenarioSettings settings;

  void AddSheet(const std::string& name, const ScenarioTable& table);
  const std::vector<std::string>& SheetNames() const { return sheetNames; }
  bool HasLabel(const std::string& label) const { return labels.contains(label); }
  // What plays from the label on, through the labels after it, until a command leaves. Empty for an unknown label.
  SharedList<ScenarioCommand> CommandsFrom(const std::string& label) const;

 private:
  struct Place {
    size_t sheet = 0;
    size_t command = 0;
  };

  std::vector<std::string> sheetNames;
  std::vector<SharedList<ScenarioCommand>> sheets;
  std::map<std::string, Place> labels;
};

}  // namespace Lumo
