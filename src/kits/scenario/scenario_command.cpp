#include "kits/scenario/scenario_command.h"

#include "base/engine_log.h"
#include "engine/scene/host.h"
#include "kits/scenario/scenario_engine.h"

namespace Lumo {
namespace {

constexpr float kFadeSeconds = 0.25f;

// Draws the graphic that Arg1 names on the layer in Arg3, fading in over Arg6 seconds.
class GraphicCommand : public ScenarioCommand {
 public:
  GraphicCommand(const ScenarioRow& row, const ScenarioSettings& settings) : ScenarioCommand(row) {
    if (!row.Text("Arg1").empty()) graphic = settings.RequireGraphic(row.Text("Arg1"), row);
    if (graphic && !graphic->fileName.empty()) files.push_back({graphic->fileName, graphic->row});
  }

 protected:
  void Draw(ScenarioEngine& engine, ScenarioLayerType type) const {
    if (files.empty()) return;
    const Shared<ScenarioFile> file = engine.files->Get(graphic->fileName);
    if (file->isLoadEnd) engine.stage->Draw(type, graphic, file, row, engine.Hurried(row.Number("Arg6", kFadeSeconds)));
  }

  Shared<ScenarioGraphic> graphic;
};

class BackgroundCommand : public GraphicCommand {
 public:
  using GraphicCommand::GraphicCommand;
  void DoCommand(ScenarioEngine& engine) override { Draw(engine, ScenarioLayerType::Bg); }
};

// A row without an id: a character, a page of text, or both.
class LineCommand : public GraphicCommand {
 public:
  LineCommand(const ScenarioRow& row, const ScenarioSettings& settings) : GraphicCommand(row, settings) {
    if (!row.Text("Voice").empty()) sounds.push_back({"Voice", row.Text("Voice")});
  }

  void DoCommand(ScenarioEngine& engine) override {
    Draw(engine, ScenarioLayerType::Character);
    if (!sounds.empty() && !engine.config.isSkip) engine.audio.playVoice(row.Text("Voice"));
    if (HasText()) engine.page.Show(row.Text("Arg1"), graphic ? graphic->nameText : "", row.Text("Text"));
  }

  bool Wait(ScenarioEngine& engine) override {
    if (!HasText()) return false;
    const bool mayTurn = engine.config.isAutoBrPage && !engine.audio.isVoicePlaying();
    if (engine.ui.status != ScenarioUi::Status::Default || !engine.page.Advance(engine.IsHurrying(), mayTurn))
      return true;
    engine.audio.stopVoice();
    return false;
  }

 private:
  bool HasText() const { return !row.Text("Text").empty(); }
};

class CharacterOffCommand : public ScenarioCommand {
 public:
  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine& engine) override {
    for (const Ref<ScenarioGraphicObject>& character : engine.stage->Characters()) {
      const std::string& label = character->Object()->name;
      if (row.Text("Arg1", label) == label) character->Dismiss(engine.Hurried(row.Number("Arg6", kFadeSeconds)));
    }
  }
};

class WaitCommand : public ScenarioCommand {
 public:
  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine&) override { end = Time::Now() + row.Number("Arg1", 0); }
  bool Wait(ScenarioEngine& engine) override { return !engine.IsHurrying() && Time::Now() < end; }

 private:
  float end = 0;
};

// Without a label it stops the music.
class MusicCommand : public ScenarioCommand {
 public:
  MusicCommand(const ScenarioRow& row, const ScenarioSettings& settings) : ScenarioCommand(row) {
    if (!row.Text("Arg1").empty()) fileName = NeedSound(settings, "Bgm", row.Text("Arg1"));
  }
  void DoCommand(ScenarioEngine& engine) override {
    fileName.empty() ? engine.audio.stopMusic() : engine.audio.playMusic(fileName);
  }

 private:
  std::string fileName;
};

class JumpCommand : public ScenarioCommand {
 public:
  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine& engine) override { engine.JumpTo(row.Required("Arg1")); }
  bool LeavesLabel() const override { return true; }
};

class EndCommand : public ScenarioCommand {
 public:
  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine&) override {}
  bool LeavesLabel() const override { return true; }
};

class KeepMusicCommand : public ScenarioCommand {
 public:
  using ScenarioCommand::ScenarioCommand;
  void DoCommand(ScenarioEngine& engine) override { engine.keepsMusicOnEnd = true; }
};

}  // namespace

std::string ScenarioCommand::NeedSound(const ScenarioSettings& settings, const std::string& kind,
                                       const std::string& label) {
  const Shared<ScenarioSound> sound = settings.RequireSound(kind, label, row);
  if (!sound) return "";
  files.push_back({sound->fileName, sound->row});
  sounds.push_back({kind, sound->fileName});
  return sound->fileName;
}

void ScenarioDebugLogCommand::DoCommand(ScenarioEngine&) { EngineLog::Info(row.Text("Text")); }

Shared<ScenarioCommand> CreateBuiltInCommand(const ScenarioRow& row, const ScenarioSettings& settings) {
  const std::string id = row.Text("Command");
  if (id.empty() || id == "Voice") return MakeShared<LineCommand>(row, settings);
  if (id == "Bg") return MakeShared<BackgroundCommand>(row, settings);
  if (id == "CharacterOff") return MakeShared<CharacterOffCommand>(row);
  if (id == "Wait") return MakeShared<WaitCommand>(row);
  if (id == "Bgm") return MakeShared<MusicCommand>(row, settings);
  if (id == "Jump") return MakeShared<JumpCommand>(row);
  if (id == "End") return MakeShared<EndCommand>(row);
  if (id == "DoNotStopMusicOnEnd") return MakeShared<KeepMusicCommand>(row);
  return nullptr;
}

}  // namespace Lumo
