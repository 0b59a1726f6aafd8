// What the labels in a scenario's rows stand for: layers, graphics and sounds.
#pragma once

#include "base/enum_names.h"
#include "base/shared.h"
#include "kits/scenario/scenario_table.h"

namespace Lumo {

LUMO_ENUM(ScenarioLayerType, Bg, Character);

// Places are in pixels from the middle of the stage.
struct ScenarioLayerSetting {
  std::string name;
  ScenarioLayerType type = ScenarioLayerType::Bg;
  Vec2 center;
  int order = 0;
};

struct ScenarioGraphic {
  std::string label;
  std::string nameText;  // A character's name over its lines.
  std::string fileName;  // Empty for a speaker who is never seen.
  Vec2 scale = {1, 1};
  Vec2 pivot = {0.5f, 0.5f};
  ScenarioRow row;
};

struct ScenarioSound {
  std::string kind;      // "Bgm" or "Se"
  std::string fileName;  // "sheet,cue.wav"
  ScenarioRow row;
};

struct ScenarioSettings {
  void AddLayers(const ScenarioTable& table);
  void AddGraphics(const ScenarioTable& table);
  void AddSounds(const ScenarioTable& table);

  // For an unknown label these log an error on the row that asks, and give null.
  Shared<ScenarioGraphic> RequireGraphic(const std::string& label, const ScenarioRow& asking) const;
  Shared<ScenarioSound> RequireSound(const std::string& kind, const std::string& label,
                                     const ScenarioRow& asking) const;

  std::string backgroundDirectory;
  std::vector<ScenarioLayerSetting> layers;
  std::map<std::string, Shared<ScenarioGraphic>> graphics;
  std::map<std::string, Shared<ScenarioSound>> sounds;
};

}  // namespace Lumo
