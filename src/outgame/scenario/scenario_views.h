// The small views of the scenario scene.
#pragma once

#include "core/singleton.h"
#include "kits/scenario/scenario_engine.h"

namespace Lumo {

class Animator;
class TweenPosition;
class UiScroll;

// The question when the server cannot be reached and the book is on the device: play on with that copy, or retry.
class AdvCacheDialog : public Component {
 public:
  Callback<> onUseCache, onRetry;

  ui::Node Layout();
};

// The player of the scenario scene that a view is in.
inline Ref<ScenarioEngine> EngineOf(const Component& view) {
  return view.Object()->Root()->GetComponentInChildren<ScenarioEngine>();
}

class AdvMessageWindow : public Component {
 public:
  ui::Node Layout();

 private:
  void OnLateFrame() override;

  Ref<SceneObject> window, namePlate, nextMark;
  Ref<UiText> nameText, text;
};

class AdvBacklogView : public Component {
 public:
  ui::Node Layout();
  void Open();
  void Back();

 private:
  static ui::Node Entry(const ScenarioPage::Line& line);

  Ref<SceneObject> window, entries;
  Ref<UiScroll> scroll;
};

class AdvButtonAreaView : public Component {
 public:
  bool IsShowingMenuButton() const { return !IsNullUIManager() && !engine->ui.isMenuButtonHidden && IsOnPage(); }
  bool IsInteractableMenuButton() const { return !IsNullUIManager() && engine->ui.IsShowingMenuButton(); }
  bool IsNullUIManager() const { return !engine; }
  void SetShowingMenu(bool isShowing);
  void SetInteractable(bool interactable) { GetComponent<UiGroup>()->interactable = interactable; }

 private:
  void OnCreate() override { engine = EngineOf(*this); }
  void OnLateFrame() override;
  bool IsOnPage() const { return engine->ui.status == ScenarioUi::Status::Default; }

  Ref<ScenarioEngine> engine;
};

// On the engine's object.
class AdvPageSound : public Component {
 public:
  std::string cueSheetName = "common";
  std::string cueName = "se_adv_tap";

 private:
  void OnCreate() override;
};

// The chapter's title card, and the card that says "to be continued".
class AdvViewTitle : public SingletonSceneAgent<AdvViewTitle> {
 public:
  bool WaitTitleAnimation = true;

  ui::Node Layout();
  static std::string ParseLineBreak(const std::string& text);
  void SetupCommand() { WaitTitleAnimation = true; }
  void SetUI(const std::string& title, const Shared<Sprite>& spriteBg, Vec2 scaleBg);
  void SetActive(bool isActive);
  void PlayAnimStart() { Play("Start"); }
  void PlayAnimContinue() { Play("Continue"); }
  void EndAnimStart() { WaitTitleAnimation = false; }
  void EndAnimContinue() { WaitTitleAnimation = false; }

 private:
  void Play(const char* trigger);

  Ref<UiText> textTitle;
  Ref<UiImage> imageBg;
  Ref<Animator> animator;
  Ref<SceneObject> objBlockStart, objBlockContinue;
};

class StaffRollView : public SingletonSceneAgent<StaffRollView> {
 public:
  bool staffRollPlaying = true;

  ui::Node Layout();
  void SetActive(bool isActive, float playTime = 0, float tweenFrom = 0, float tweenTo = 0);
  void AnimationEnd() { staffRollPlaying = false; }
  void OnclickStaffRoll();

 private:
  Ref<SceneObject> staffRollGo, staffRollClickPanelGo;
  Ref<TweenPosition> tweenStaffRoll;
};

}  // namespace Lumo
