// The auto-play and speed switches, and the pull-down menu that holds them. The battle owns the settings themselves.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class BattleManager;
class TweenPosition;
class UiButton;
class UiLayout;

class AutoPlaySwitchController : public Component {
 public:
  ui::Node Layout();
  void displaySwitch(bool doPlaySe);

  Ref<BattleManager> battleManager;

 private:
  void OnFirstFrame() override { displaySwitch(false); }
  void autoSwitch();

  Ref<UiButton> AutoOnButton;
  Ref<UiButton> AutoOffButton;
};

class SpeedUpSwitchController : public Component {
 public:
  ui::Node Layout();
  void displaySwitch(bool doPlaySe);

  Ref<BattleManager> battleManager;

 private:
  void OnFirstFrame() override { displaySwitch(false); }
  void speedChange();

  std::vector<Ref<UiButton>> speedButtons;  // by rank
};

// Closed, all its entries but the last are above the screen.
class PullDownMenuController : public Component {
 public:
  ui::Node Layout();
  // Fits the slide to the entries that are active.
  void CalculateTweenPosition();
  void Open() { Slide(true); }
  void Close() { Slide(false); }

 private:
  void OnCreate() override;
  void Slide(bool open);

  Ref<UiButton> openButton;
  Ref<UiButton> closeButton;
  Ref<TweenPosition> tweenPosition;
  Ref<UiLayout> verticalLayoutGroup;
  float childHeight = 0;
};

}  // namespace Lumo
