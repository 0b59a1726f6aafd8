// The scenario's characters: their pictures and mouths, their layers' place on tall screens, and the emphasis on the
// one who speaks.
#pragma once

#include "kits/scenario/scenario_engine.h"

namespace Lumo {

class ITesselSpinePlayer;

LUMO_ENUM(LipSyncOption, Default, VoiceSync, TextSync, Off);

class AdvGraphicObjectSpine : public ScenarioGraphicObject {
 public:
  static constexpr char AdvSpinePlayerPrefabPath[] = "Adv/AdvSpineObject";

  Ref<SceneObject> CurrentObject() const override;
  void OnDrawArgCustom(const ScenarioRow& arg) override;
  void OnEffectColorsChange(Color multiply) override;
  int SortingOrder() const override;
  void OnRenderOrderChange(int order) override;

 private:
  void OnDraw(const ScenarioGraphic& next, const ScenarioFile& nextFile, float fadeTime) override;
  void OnFadeOut(float fadeTime) override;
  void OnFrame() override;
  // Nothing once the line is over.
  std::optional<bool> IsMouthMoving(const ScenarioPage& page) const;

  Ref<ITesselSpinePlayer> currentSpine, fadeOutSpine;
  LipSyncOption currentLipSync = LipSyncOption::Off;
  std::string voiceCueName;
};

// This and the following are on the engine's object.
class AdvCharacterLayerAspectFitter : public Component {
 public:
  // In pixels: how far the characters move, so that they stay on the screen's bottom edge.
  static float LayerAddY(float aspect);

 private:
  void OnLateFrame() override;
};

class AdvCharacterControllerBase : public Component {
 public:
  enum TargetMask { Talking = 1, NewCharacterInPage = 2, NoChangeIfTextOnly = 4 };
  int Mask = Talking;

 protected:
  virtual void ChangeGraphic(const ScenarioGraphicObject& graphic) = 0;
  virtual void ResetGraphic(const ScenarioGraphicObject& graphic) = 0;

 private:
  void OnCreate() override;
  void OnChangeText();
  bool IsTarget(const std::string& name) const;

  Ref<ScenarioEngine> engine;
  std::vector<Ref<ScenarioGraphicObject>> PageBeginGraphics;
};

class AdvCharacterOrderController : public AdvCharacterControllerBase {
 public:
  int changeOrderZ = -1;

 private:
  void ChangeGraphic(const ScenarioGraphicObject& graphic) override;
  void ResetGraphic(const ScenarioGraphicObject& graphic) override;
};

class AdvCharacterScaleController : public AdvCharacterControllerBase {
 public:
  float transitionTime = 0.2f;
  float targetScale = 1.2f;
  float defaultScale = 1;

 private:
  void ChangeGraphic(const ScenarioGraphicObject& graphic) override { ChangeScale(graphic, targetScale); }
  void ResetGraphic(const ScenarioGraphicObject& graphic) override { ChangeScale(graphic, defaultScale); }
  void ChangeScale(const ScenarioGraphicObject& graphic, float to) const;
};

}  // namespace Lumo
