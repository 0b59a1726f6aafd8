// The small displays of the skill area: the explanation balloon, the banner with a running skill's name, the music
// equaliser, and a button that shows a tip while it is held.
#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"
#include "engine/ui/pointer.h"

namespace Lumo {

class SpecialAttack;
class UiGroup;
class UiText;

class SkillPanelPopupController : public Component {
 public:
  static constexpr float AutoCloseSeconds = 6;

  ui::Node Layout();
  // Above the panel, and within the screen.
  void Open(const SceneObject& panelNode, const std::string& message);
  void Close();
  void OnClicked() { Close(); }

 private:
  void KeepOnScreen();
  Routine AutoClose();

  Ref<UiGroup> canvasGroup;
  Ref<UiText> messageText;
  RoutineHandle autoCloseCoroutine;
};

class SkillNameController : public Component {
 public:
  ui::Node Layout();
  void Init();
  void Open(const SpecialAttack& specialAttack);
  void Close();
  // Where the name's plate stands while it is shown, in its canvas's world.
  std::optional<Rect> ShownPlate() const;

 private:
  void SetShown(bool isShown);
  void Animate(float share, Ease ease);

  Ref<SceneObject> frameObject;
  std::vector<Ref<SceneObject>> damageTypeBackgrounds;  // none, physical, peculiar
  Ref<UiText> nameText;
  Ref<UiText> skillLvValue;
  Tween skillNameWindowAnimeSequence;
};

class SkillMusicEqualizer : public Component {
 public:
  enum class EnumGradationType { Rainbow, Self };

  ui::Node Layout();
  void SetUIOffVerAlpha(bool isActive, int iNo);
  float BarHeight(float level) const;

  // Container i of each holds one image a bar: the lit ones, and their dark backs.
  std::vector<Ref<SceneObject>> transGridOn, transGridOff;
  float fOnAlpha = 0.9f, fOffAlphaNormal = 0.35f, fOffAlphaDeath = 0.1f;
  float fWidth = 5, fSpan = 2;
  float fEqHeight = 20;
  float fPerse = 2;       // divides the levels
  int iDataDisplace = 5;  // the first level that is used
  EnumGradationType enumGradationType = EnumGradationType::Rainbow;
  std::vector<Color> colorGradation;

 private:
  void OnFirstFrame() override { StartRoutine(InitEqualizer()); }
  void OnFrame() override;
  Routine InitEqualizer();
  std::vector<Color> Gradation() const;
  void PlaceBar(SceneObject& bar, int index) const;

  bool isInitEqualizer = false;
};

class SkillViewButtonHandler : public Component, public PressHandler {
 public:
  void SetText(std::string text) { skillText = std::move(text); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { tipBox->SetActive(false); }

  Ref<SceneObject> tipBox;  // with a text inside

 private:
  std::string skillText;
};

}  // namespace Lumo
