// Commands that act on the whole screen.
#pragma once

#include "kits/scenario/scenario_engine.h"

namespace Lumo {

class AdvMovieController;

// The title card: Text over the background that Arg1 names, by label or by file.
class LumoEffectStartCommand : public ScenarioCommand {
 public:
  LumoEffectStartCommand(const ScenarioRow& row, const ScenarioSettings& settings);
  void DoCommand(ScenarioEngine& engine) override;
  bool Wait(ScenarioEngine& engine) override;

 private:
  Vec2 bgScale = {1, 1};
  std::string bgImagePath;
};

class LumoEffectContinueCommand : public ScenarioCommand {
 public:
  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine& engine) override;
  bool Wait(ScenarioEngine& engine) override;
};

class LumoClearStartAndContinueCommand : public ScenarioCommand {
 public:
  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine& engine) override;
};

// Wipes the colour in Arg1 on or off over Arg6 seconds.
class LumoFadeWipeCommand : public ScenarioCommand {
 public:
  static constexpr int FADE_TEX_LEFT_TO_RIGHT = 0, FADE_TEX_RIGTH_TO_LEFT = 1, FADE_TEX_DOWN_TO_UP = 2,
                       FADE_TEX_UP_TO_DOWN = 3;
  // One of the eight ids with a direction.
  static bool IsWipe(const std::string& id);

  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine& engine) override;
  bool Wait(ScenarioEngine& engine) override;
};

// Arg1 is the movie. With Arg2 false it runs on behind the question whether to skip it.
class LumoMovieCommand : public ScenarioCommand {
 public:
  using ScenarioCommand::ScenarioCommand;
  std::string getMoviePath() const override { return row.Text("Arg1", "Asset/Movie/sample.usm"); }
  void DoCommand(ScenarioEngine& engine) override;
  bool Wait(ScenarioEngine& engine) override;
  void Abandon(ScenarioEngine& engine) override;

 private:
  Ref<AdvMovieController> movie;
};

// To the music in Arg1, from the height Arg2 to Arg3 in Arg4 seconds. The music fades out over Arg5, and in over Arg6.
class LumoStaffRollCommand : public ScenarioCommand {
 public:
  LumoStaffRollCommand(const ScenarioRow& row, const ScenarioSettings& settings);
  void DoCommand(ScenarioEngine& engine) override;
  bool Wait(ScenarioEngine& engine) override;
  void Abandon(ScenarioEngine& engine) override;

 private:
  std::string file;
  float playTime;
  float TotalTime = 0;
};

class LumoSepiaCameraCommand : public ScenarioCommand {
 public:
  static void SetSepia(bool isOn);

  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine&) override { SetSepia(Id() == "LumoSepiaCamera"); }
};

// Arg1 to Arg4 are the ambient light's red, green, blue and alpha.
class LumoSystemCommand : public ScenarioCommand {
 public:
  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine& engine) override;
};

}  // namespace Lumo
