// Menu buttons that stay locked until a quest scene is cleared. A screen wraps each in ui::Lockable, puts a
// MenuRestrictionController on its root, and calls its Initialize when it opens.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "data/master/menu_restriction_repository.h"
#include "engine/ui/node.h"
#include "engine/ui/ui_text.h"

namespace Lumo {

class BaseController;
class MenuRestrictionEntity;
class UiControl;

// Starts out locked.
class MenuRestrictionElementView : public Component {
 public:
  MenuRestrictionType menuType = MenuRestrictionType::None;
  Ref<UiText> conditionalMessageLabel;  // Optional.
  std::vector<Ref<UiControl>> restrictionOffSelectableObjects;
  std::vector<Ref<SceneObject>> restrictionActiveObjects;
  // The button's own padlock, for a state of its own, which the cover's padlock stands for while the cover shows.
  Ref<SceneObject> ownPadlock;
  Event<MenuRestrictionType> OnClick;

  void SetLockStatus(bool isLock, const std::string& conditionMessage = "");
  void OnClicked() { OnClick(menuType); }
};

class MenuRestrictionController : public Component {
 public:
  // Shows every lockable button under this object as locked or free.
  void Initialize();
  // The same for one that is made later, or whose menu type has changed.
  void SetMenuRestrictionElement(const Ref<MenuRestrictionElementView>& element);
  // Explains the condition, and offers to jump to its quest.
  void OnClickedLockMenu(MenuRestrictionType menuType);

 private:
  void OnTransitionNearestTargetQuestScene();
  void OnCancel() { restrictionEntity = nullptr; }

  Shared<MenuRestrictionEntity> restrictionEntity;
};

namespace ui {

// Lays a tappable lock over the button. Size the result. The padlock sits at the end, where it leaves the button's name
// readable. A button with a padlock of its own (a "Lock") shows one padlock: while the cover shows, the button's own is
// hidden, so the screen sets the button's state before it initialises the restrictions.
Node Lockable(MenuRestrictionType menuType, Node button, Vec2 padlockAt = Anchor::Right);

}  // namespace ui

}  // namespace Lumo
