// Announces the missions that have just been achieved. PopupManager::OpenMission opens it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class ShowCharacterView;

class MissionPopupView : public Component {
 public:
  ui::Node Layout();
  // Shows the popup once its character is ready. `onOpen` runs when it starts to take taps. Each runs at most once.
  void SetUI(const std::vector<std::string>& strComment, Callback<> onClose, Callback<> onOpen);
  void ClosePopup();
  bool IsOpen() const { return Object()->IsActiveSelf(); }

 private:
  // Seconds in which it ignores taps once shown: long enough that a tap meant for the screen behind does not close it
  // unread, short enough that the player is not kept from going on.
  static constexpr float waitTime = 0.4f;
  static constexpr float kMissionPanelHeight = 400;  // the tallest, past which the list scrolls
  static constexpr float kPanelGap = 18, kHintHeight = 28;

  static Routine Prepare(Ref<MissionPopupView> popup);
  void OpenPopup();
  void AcceptTaps();
  void FitPanel(int lines);

  Ref<UiText> textComment;
  Ref<SceneObject> rectScroll, objTouchScreen, panel, closeCaption;
  Ref<ShowCharacterView> showCharacterView;
  Callback<> actionClose, actionOpen;
};

}  // namespace Lumo
