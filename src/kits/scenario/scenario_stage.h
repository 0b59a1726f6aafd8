// What a scenario shows: layers, each with one graphic. It is laid out in the pixels of a 1920x1080 screen, and scaled
// down to the world's units as a whole.
#pragma once

#include "engine/ui/node.h"
#include "kits/scenario/scenario_file.h"
#include "kits/scenario/scenario_settings.h"

namespace Lumo {

class ScenarioLayer : public Component {
 public:
  ScenarioLayerSetting setting;
};

// Its object is named after the graphic's label.
class ScenarioGraphicObject : public Component {
 public:
  void Draw(const Shared<ScenarioGraphic>& next, const Shared<ScenarioFile>& nextFile, float fadeTime);
  // Fades out and is gone.
  void Dismiss(float fadeTime);
  bool IsDismissed() const { return isDismissed; }
  const ScenarioLayerSetting& LayerSetting() const { return Object()->GetComponentInParent<ScenarioLayer>()->setting; }

  virtual Ref<SceneObject> CurrentObject() const = 0;
  virtual void OnDrawArgCustom(const ScenarioRow& arg) {}
  virtual void OnEffectColorsChange(Color multiply) = 0;
  virtual int SortingOrder() const { return Object()->SortingOrder(); }
  virtual void OnRenderOrderChange(int order) { Object()->sortingOrder = order; }

 protected:
  // `graphic` and `file` are still those shown before.
  virtual void OnDraw(const ScenarioGraphic& next, const ScenarioFile& nextFile, float fadeTime) = 0;
  virtual void OnFadeOut(float fadeTime) = 0;

  Shared<ScenarioGraphic> graphic;
  Shared<ScenarioFile> file;

 private:
  bool isDismissed = false;
};

class ScenarioStage : public Component {
 public:
  static constexpr Vec2 kSize = {1920, 1080};
  static constexpr float kPixelsPerUnit = 100;
  static constexpr int kDisplayLayer = 20;
  // Within a layer, a lower depth is drawn over a higher one; this many steps of order make one unit of depth.
  static constexpr float kSortOrderToDepth = 100;
  // Multiplied into everything on a stage.
  static inline Color ambientLight;

  // An object with the ScenarioGraphicObject that draws a character's model.
  ui::Node characterTemplate;

  ui::Node Layout();
  void CreateLayers(const std::vector<ScenarioLayerSetting>& settings);
  void Clear();
  // The row gives the layer in Arg3, and may move the graphic on it by Arg4 and Arg5. Without a layer a graphic stays
  // where it is, and a new one takes the first layer of its type.
  void Draw(ScenarioLayerType type, const Shared<ScenarioGraphic>& graphic, const Shared<ScenarioFile>& file,
            const ScenarioRow& row, float fadeTime);

  const std::vector<Ref<ScenarioLayer>>& Layers() const { return layers; }
  std::vector<Ref<ScenarioGraphicObject>> Characters() const;
  // A graphic that is shown, a layer or "Graphics", which is the whole stage; null for any other name.
  Ref<SceneObject> FindTarget(const std::string& name) const;

 private:
  void OnLateFrame() override;
  std::vector<Ref<ScenarioGraphicObject>> Shown() const;
  Ref<ScenarioGraphicObject> FindShown(const std::string& label) const;
  Ref<ScenarioLayer> FindLayer(const std::string& name) const;

  std::vector<Ref<ScenarioLayer>> layers;
  Ref<UiGroup> light;
};

}  // namespace Lumo
