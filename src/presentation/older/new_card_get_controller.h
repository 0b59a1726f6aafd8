// The older announcement of new cards, which NewStuffGetController has replaced on every screen.
#pragma once

#include <deque>

#include "base/event.h"
#include "engine/ui/node.h"

namespace Lumo {

class Animator;
class CardDetailParamEntity;

class NewCardGetController : public Component {
 public:
  static void ViewAnimation(const std::vector<int>& cardMstIds);
  static void SetActionClose(Callback<> action);

  // Raised when the last card is tapped away, just before the shared close action.
  Event<> OnExit;

  ui::Node Layout();
  void OnEnterAnimation();
  void OnTappedAnimation();
  void ShowMessage();
  void HideMessage() { MessageWindow->SetActive(false); }

 private:
  static Callback<>& ActionClose();
  Routine BuildCard(Shared<CardDetailParamEntity> card);

  Ref<UiImage> CardImage;
  Ref<Animator> SceneStateMachine;
  Ref<SceneObject> MessageWindow;
  Ref<UiText> MessageText;
  // Ids still to come. The card on screen has already been removed, so an empty queue means it is
  // the last.
  std::deque<int> CardMstIdQueue;
  // Set while the card is built, but put on screen only by ShowMessage.
  std::string Message;
};

}  // namespace Lumo
