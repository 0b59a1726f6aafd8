/*
 * Puts locks over menu buttons and answers a tap on a lock with a popup that states the condition.
 * Lockable builds the button, its cover and the element view; the controller then sets the real
 * lock state and listens for taps. A tap creates the entity for that menu, which is kept in a
 * field because the jump to the quest starts later, from the popup's OK button.
 */
#include "screen/restriction/menu_restriction_controller.h"

#include "core/localize/localize_manager.h"
#include "data/entity/quest/menu_restriction_entity.h"
#include "screen/popup/popup_manager.h"
#include "screen/restriction/menu_restriction_logic.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/quest_transition_target.h"
#include "screen/widgets.h"

namespace Lumo {

void MenuRestrictionElementView::SetLockStatus(bool isLock, const std::string& conditionMessage) {
  for (const Ref<SceneObject>& object : restrictionActiveObjects) object->SetActive(isLock);
  for (const Ref<UiControl>& control : restrictionOffSelectableObjects) control->interactable = !isLock;
  // Locking hides this padlock but unlocking does not show it again; the screen's own state
  // decides that.
  if (isLock && ownPadlock) ownPadlock->SetActive(false);
  if (conditionalMessageLabel) conditionalMessageLabel->SetText(conditionMessage);
}

void MenuRestrictionController::Initialize() {
  for (const auto& element : Object()->GetComponentsInChildren<MenuRestrictionElementView>(true))
    SetMenuRestrictionElement(element);
}

void MenuRestrictionController::SetMenuRestrictionElement(const Ref<MenuRestrictionElementView>& element) {
  element->SetLockStatus(MenuRestrictionLogic::IsRestrictionMenu(element->menuType));
  // Removing first keeps one registration when Initialize runs again; otherwise a single tap would
  // be handled twice.
  element->OnClick.Remove(Method(this, &MenuRestrictionController::OnClickedLockMenu));
  element->OnClick.Add(Method(this, &MenuRestrictionController::OnClickedLockMenu));
}

void MenuRestrictionController::OnClickedLockMenu(MenuRestrictionType menuType) {
  restrictionEntity = MakeShared<MenuRestrictionEntity>(menuType);
  const std::string message = restrictionEntity->GetRequirementMessage();
  const std::string title = Localize("開放条件");
  const Callback<> cancel = Method(this, &MenuRestrictionController::OnCancel);
  // Such a target offers no jump, so this popup has just OK, and closing it drops the entity
  // through cancel.
  if (restrictionEntity->IsUnimplementedRequirementTarget())
    return PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, message, title, cancel);
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, message, title,
                                          Method(this, &MenuRestrictionController::OnTransitionNearestTargetQuestScene),
                                          cancel, nullptr, restrictionEntity->GetJumpButtonText());
}

void MenuRestrictionController::OnTransitionNearestTargetQuestScene() {
  const auto target = restrictionEntity->CreateRequirementTransitionData();
  // Without a target the tap on OK ends here and the current scene stays.
  if (!target) return;
  // The lambda holds its own copy of target, since it may run only after the close animation.
  BaseController::Instance()->SceneCloseAnim(
      Unowned([target] { SceneLoader::Instance()->StartAddScene(target->SceneName, target->InitData); }));
}

ui::Node ui::Lockable(MenuRestrictionType menuType, Node button, Vec2 padlockAt) {
  return Stack({std::move(button), Pressable(LockCover().Align(padlockAt).Padding(20, 0))})
      .With<MenuRestrictionElementView>([menuType](MenuRestrictionElementView& element) {
        // The order in the Stack matters: child 0 is the button and child 1 the cover.
        const Ref<SceneObject> cover = element.Object()->Child(1);
        element.menuType = menuType;
        element.conditionalMessageLabel = cover->GetComponentInChildren<UiText>(true);
        element.restrictionActiveObjects = {cover};
        element.restrictionOffSelectableObjects = element.Object()->Child(0)->GetComponents<UiControl>();
        element.ownPadlock = element.Object()->Child(0)->FindDescendant("Lock");
        cover->GetComponent<UiButton>()->onClick.Add(Method(&element, &MenuRestrictionElementView::OnClicked));
        element.SetLockStatus(true);
      });
}

}  // namespace Lumo
