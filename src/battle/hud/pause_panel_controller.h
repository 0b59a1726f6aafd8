// The popup that stops the battle's clock and offers the sound settings, the cut-in options and the retreat.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class BattleManager;
class DebugWindowController;
class UiSlider;
class UiText;
class UiToggle;
class UiToggleGroup;

class PausePanelController : public Component {
 public:
  // It is given the retreat itself, to call when it is done.
  using BeforeRetire = Callback<void(Callback<>)>;

  ui::Node Layout();
  void Init(BattleManager* battle, BeforeRetire beforeRetire = nullptr);
  // Only during the fight itself, never in the tutorial, and not after a retreat.
  void Show();
  void OnClickedBattleButton();
  void OnClickedRetireButton();
  void OnClickedYesButton();
  void OnClickedNoButton();
  // The developers' console: the first does nothing, the second empties the console.
  void OnClickedDebugButton() {}
  void OnClickedDebugCloseButton();
  void Reset();

  Ref<DebugWindowController> DebugWindow;

  bool isPause = false;
  bool isConfirmation = false;
  bool isRetire = false;

 private:
  struct VolumeRow {
    Ref<UiSlider> slider;
    Ref<UiText> number;
    Ref<UiToggle> mute;
  };
  enum Category { kBgm, kSe, kVoice, kCategoryCount };

  ui::Node VolumeLayout(Category category, std::string name);
  void OnDestroy() override;
  void SetPause(bool paused);
  void pauseOn() { SetPause(true); }
  void pauseOff() { SetPause(false); }
  void retire();
  void applySoundConfigToUI();
  void switchCutinSkillSkipDisplay(bool isOmmit, const std::string& msg);
  void OnValueChangedTabButton();
  void OnVolumeChanged(Category category);
  void OnVolumeReleased(Category category);
  void OnMuteChanged(Category category, bool isMuted);
  void OnShowedCutinSkipChanged(bool isOn);
  void OnAllCutinSkipChanged(bool isOn);
  static void AnnounceCutinOption(bool isOn, UiToggle& other, const char* onText, const char* offText);

  Ref<BattleManager> battleManager;
  Ref<SceneObject> PopupConfirmation;
  Ref<SceneObject> objPopupPause;
  Ref<SceneObject> objPopupInner;
  Ref<UiToggleGroup> categoryTabGroup;
  std::vector<Ref<SceneObject>> categoryContents;
  bool settingTabIsInteracitve = false;  // false while code sets the controls
  std::array<VolumeRow, kCategoryCount> volumes;
  Ref<UiToggle> toggleShowedCutinSkillSkip;
  Ref<UiToggle> toggleAllCutinSkillSkip;
  Ref<UiText> textCutinSkillSkipAltMsg;
  BeforeRetire actionBeforeRetire;
};

// Also pauses when the game goes to the background.
class PauseButtonController : public Component {
 public:
  ui::Node Layout();

  Ref<PausePanelController> pausePanel;

 private:
  void OnPause(bool paused) override;
};

}  // namespace Lumo
