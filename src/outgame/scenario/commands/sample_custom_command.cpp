/*
 * Turns the id of a scenario row into one of the game's command objects. The id is looked up in a
 * table of functions, each an instance of Make that builds one command class from the row. Ids may
 * share a class: LumoPlaySound and LumoStopSound both become a LumoSoundCommand, which reads its
 * own Id() when it runs.
 */
#include "outgame/scenario/commands/sample_custom_command.h"

#include "outgame/scenario/commands/decorate_commands.h"
#include "outgame/scenario/commands/screen_commands.h"
#include "outgame/scenario/commands/sound_commands.h"

namespace Lumo {
namespace {

// Gives the command classes one function signature, whatever their constructors take, so that a
// single map can hold them.
template <class T>
Shared<ScenarioCommand> Make(const ScenarioRow& row, const ScenarioSettings& settings) {
  // Decided per class while compiling. LumoStaffRollCommand takes the settings to resolve its
  // sound, while LumoMovieCommand is built from the row alone.
  if constexpr (std::is_constructible_v<T, ScenarioRow, ScenarioSettings>) {
    return MakeShared<T>(row, settings);
  } else {
    return MakeShared<T>(row);
  }
}

}  // namespace

void SampleCustomCommand::CreateCustomCommand(const std::string& id, const ScenarioRow& row,
                                              const ScenarioSettings& settings, Shared<ScenarioCommand>& command) {
  static const std::map<std::string, decltype(&Make<LumoEffectCommand>)> kCommands = {
      {"LumoDecorate", Make<LumoDecorateCommand>},
      {"LumoClearDecorate", Make<LumoDecorateCommand>},
      {"LumoDecoratePreview", Make<LumoDecorateCommand>},
      {"LumoDecorateNeutral", Make<LumoDecorateCommand>},
      {"LumoLoopDecorate", Make<LumoLoopDecorateCommand>},
      {"LumoClearLoopDecorate", Make<LumoLoopDecorateCommand>},
      {"LumoLoopDecoratePreview", Make<LumoLoopDecorateCommand>},
      {"LumoEffect", Make<LumoEffectCommand>},
      {"LumoClearEffect", Make<LumoEffectCommand>},
      {"LumoEffectStart", Make<LumoEffectStartCommand>},
      {"LumoEffectContinue", Make<LumoEffectContinueCommand>},
      {"LumoClearStartAndContinue", Make<LumoClearStartAndContinueCommand>},
      {"LumoFadeWipeClear", Make<LumoFadeWipeCommand>},
      {"LumoPlaySound", Make<LumoSoundCommand>},
      {"LumoStopSound", Make<LumoSoundCommand>},
      {"LumoRegistSound", Make<LumoSoundCommand>},
      {"LumoUnRegistSound", Make<LumoSoundCommand>},
      {"LumoMovie", Make<LumoMovieCommand>},
      {"LumoStaffRoll", Make<LumoStaffRollCommand>},
      {"LumoSepiaCamera", Make<LumoSepiaCameraCommand>},
      {"LumoSepiaCameraClear", Make<LumoSepiaCameraCommand>},
      {"LumoAmbient", Make<LumoSystemCommand>},
      {"DebugLog", Make<ScenarioDebugLogCommand>},
  };
  if (kCommands.contains(id)) command = kCommands.at(id)(row, settings);
  // The directional wipes are listed once, in the wipe table behind IsWipe. LumoFadeWipeClear has
  // no direction, so it needs its entry in the map above.
  if (LumoFadeWipeCommand::IsWipe(id)) command = MakeShared<LumoFadeWipeCommand>(row);
}

}  // namespace Lumo
