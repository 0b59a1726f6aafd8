// Announces the menus that have newly opened.
#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "screen/restriction/menu_unlock_view_data.h"

namespace Lumo {

// Holds the state of an announcement popup: a line template and its list, the animations that open
// and close it, and the callback kept until the closing animation has ended. Call Initialize
// before OpenPopup.
class Tweener;

class MenuUnlockPopupView : public Component {
 public:
  using ViewData = MenuUnlockViewData;

  ui::Node Layout();
  void Initialize(const std::vector<ViewData>& notificationMenuDatas, Callback<> onClosed);
  void OpenPopup();
  void OnClose();

 private:
  void CloseAnimation(Callback<> onFinishedAnimation);

  ui::Node listElementPrefab;
  Ref<SceneObject> listParent;
  std::vector<Ref<Tweener>> tweenAnimations;
  bool isClosing = false;
  Callback<> onClosedPopup;
};

}  // namespace Lumo
