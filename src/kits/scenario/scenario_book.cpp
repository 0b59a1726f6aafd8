#include "kits/scenario/scenario_book.h"

#include "base/format.h"

namespace Lumo {

void ScenarioBook::AddSheet(const std::string& name, const ScenarioTable& table) {
  SharedList<ScenarioCommand> commands;
  labels.insert({name, {sheets.size(), 0}});
  for (const ScenarioRow& row : table.rows) {
    const std::string id = row.Text("Command");
    if (id.starts_with('*')) {
      const bool isNew = labels.insert({id.substr(1), {sheets.size(), commands.size()}}).second;
      if (!isNew) row.LogError(Format("The label {0} is there twice", id));
      continue;
    }
    Shared<ScenarioCommand> command;
    onCreateCommand(id, row, settings, command);
    if (!command) command = CreateBuiltInCommand(row, settings);
    command ? commands.push_back(command) : row.LogError("There is no command " + id);
  }
  sheetNames.push_back(name);
  sheets.push_back(std::move(commands));
}

SharedList<ScenarioCommand> ScenarioBook::CommandsFrom(const std::string& label) const {
  SharedList<ScenarioCommand> run;
  if (!HasLabel(label)) return run;
  const Place start = labels.at(label);
  const SharedList<ScenarioCommand>& sheet = sheets.at(start.sheet);
  for (size_t i = start.command; i < sheet.size() && (run.empty() || !run.back()->LeavesLabel()); ++i)
    run.push_back(sheet[i]);
  return run;
}

}  // namespace Lumo
