/*
 * Turns the rows of the settings tables into layers, graphics and sounds, and looks up the latter
 * two by label for the rows that name them. Layers gather in a list in row order, while for
 * graphics and sounds a later row with the same label replaces the earlier one.
 */
#include "kits/scenario/scenario_settings.h"

#include "base/math.h"

namespace Lumo {
namespace {

constexpr char kUnknownLabel[] = " is not contained in file setting";

}  // namespace

void ScenarioSettings::AddLayers(const ScenarioTable& table) {
  for (const ScenarioRow& row : table.rows) {
    layers.push_back({.name = row.Required("Label"),
                      .type = row.Text("Type") == "Character" ? ScenarioLayerType::Character : ScenarioLayerType::Bg,
                      .center = {row.Number("X", 0), row.Number("Y", 0)},
                      .order = ToInt(row.Number("Order", 0))});
  }
}

void ScenarioSettings::AddGraphics(const ScenarioTable& table) {
  for (const ScenarioRow& row : table.rows) {
    const std::string label = row.Required("Label");
    const float scale = row.Number("Scale", 1);
    const Vec2 pivot = {row.Number("PivotX", 0.5f), row.Number("PivotY", 0.5f)};
    // A row without a Name takes its label instead, and FileName may be missing, as for a speaker
    // who has no picture.
    graphics[label] = MakeShared<ScenarioGraphic>(label, row.Text("Name", label), row.Text("FileName"),
                                                  Vec2{scale, scale}, pivot, row);
  }
}

void ScenarioSettings::AddSounds(const ScenarioTable& table) {
  for (const ScenarioRow& row : table.rows)
    sounds[row.Required("Label")] = MakeShared<ScenarioSound>(row.Required("Type"), row.Required("FileName"), row);
}

Shared<ScenarioGraphic> ScenarioSettings::RequireGraphic(const std::string& label, const ScenarioRow& asking) const {
  if (graphics.contains(label)) return graphics.at(label);
  asking.LogError(label + kUnknownLabel);
  return nullptr;
}

Shared<ScenarioSound> ScenarioSettings::RequireSound(const std::string& kind, const std::string& label,
                                                     const ScenarioRow& asking) const {
  // Labels are shared between the kinds, so one declared as Se but asked for as Bgm counts as
  // unknown.
  if (sounds.contains(label) && sounds.at(label)->kind == kind) return sounds.at(label);
  asking.LogError(label + kUnknownLabel);
  return nullptr;
}

}  // namespace Lumo
