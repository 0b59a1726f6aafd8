// Commands that attach something to the target named in Arg1: a character, a layer or "Graphics". Arg2 and Arg3 move it
// by that many pixels, Arg4 scales it, and FileName is its template. None of them waits.
#pragma once

#include "kits/scenario/scenario_engine.h"

namespace Lumo {

class DecorateObj;

class LumoDecorateCommand : public ScenarioCommand {
 public:
  static constexpr float zOffset = -5;
  static constexpr int defaultOrder = 250;

  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine& engine) override;

 private:
  std::string FileName() const { return row.Text("FileName", "Adv/DecorateObjPF"); }
  void PlacePackaged(const Ref<SceneObject>& target) const;
  void PlaceBundled(const Ref<SceneObject>& made) const;
  void Fill(DecorateObj& decoration, bool mayFlip) const;
};

// Clearing fades them over Arg2 seconds.
class LumoLoopDecorateCommand : public ScenarioCommand {
 public:
  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine& engine) override;
};

// Lasts Arg5 seconds, and fades over Arg6.
class LumoEffectCommand : public ScenarioCommand {
 public:
  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine& engine) override;
};

}  // namespace Lumo
