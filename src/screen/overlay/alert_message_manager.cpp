/*
 * Queues toasts in objListPool, oldest first, and moves them as new ones arrive. Show picks a
 * place for the first toast of a run, and later ones join it there until the pool is empty. A
 * toast leaves by its own fade through EndAnim, or early through RemoveShownBefore; both go
 * through RemovePool, which brings the footer's line back after the last.
 */
#include "screen/overlay/alert_message_manager.h"

#include <cmath>

#include "base/seq.h"
#include "engine/animation/tweener.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "platform/web/web_view_controller.h"
#include "screen/header/header_footer_controller.h"
#include "screen/view_entity.h"
#include "theme/theme.h"

namespace Lumo {
namespace {

Ref<WebViewController> findActiveWebViewController() {
  return seq::Find(Scenes::FindComponents<WebViewController>(), [](const auto& page) { return page->IsVisible(); });
}

}  // namespace

void AlertMessageManager::Show(const std::string& message) {
  // A new text lifts the block at once; the same text is dropped until checkAlertMessage clears
  // isShow.
  if (message != showingMsg) isShow = false;
  if (isShow) return;
  if (const Ref<WebViewController> page = findActiveWebViewController())
    return page->SendCustomEvent("onReceiveAlert", {{"message", message}});

  const bool isNewRun = objListPool.empty();
  objListPool.push_back(
      Instantiate<AlertMessageManagerPrefab>(ui::View<AlertMessageManagerPrefab>(), isNewRun ? footerGrid : transGrid));
  objListPool.back()->SetUI(message);
  // The first toast has to exist and be laid out by SetUI before GridFor can measure it, so it
  // starts under footerGrid and moves afterwards.
  if (isNewRun) {
    transGrid = GridFor(*objListPool.back());
    objListPool.back()->Object()->SetParent(transGrid);
    if (transGrid == footerGrid) HideFooterLine();
  }
  objListPool.back()->shownFrame = Time::FrameCount();
  const int count = seq::Size(objListPool);
  // Only the newest five move. With seven toasts, i runs from 2 to 6: toasts 2 to 5 climb, and 6
  // has nothing below it and fades in.
  for (int i = std::max(0, count - iViewMaxNum); i < count; ++i)
    objListPool[i]->PlayAnim(i + 1 < count ? objListPool[i + 1]->Object() : nullptr);
  showingMsg = message;
  isShow = true;
  CallAfter(ViewEntity::fLongAlertTime, Method(this, &AlertMessageManager::checkAlertMessage));
}

Ref<SceneObject> AlertMessageManager::GridFor(const AlertMessageManagerPrefab& toast) const {
  using Footer = HeaderFooterController;
  const Ref<Footer> footer = Scenes::FindComponent<Footer>();
  if (!footer || !footer->IsFooterShown()) return GridAwayFromTouch();
  const Vec2 size = toast.Object()->Size();
  const float lineWidth = Screen::SizeInUnits().x - Footer::kFooterLineLeft - Footer::kFooterLineRight;
  return size.x <= lineWidth && size.y <= ui::kFooterHeight ? footerGrid : GridAwayFromTouch();
}

Ref<SceneObject> AlertMessageManager::GridAwayFromTouch() const {
  // Half a toast and half a button apart, and a little air.
  constexpr float kClearance = 64;
  const float touched = Screen::ToUnits(Pointer::Position()).y;
  const float lower = lowerGrid->WorldPosition().y;
  return std::abs(touched - lower) < kClearance ? upperGrid : lowerGrid;
}

void AlertMessageManager::HideFooterLine() {
  quietFooter = Scenes::FindComponent<HeaderFooterController>();
  if (quietFooter) quietFooter->SetExplanationShown(false);
}

void AlertMessageManager::ShowFooterLineAgain() {
  if (quietFooter) quietFooter->SetExplanationShown(true);
  quietFooter = {};
}

void AlertMessageManager::RemovePool(const Ref<AlertMessageManagerPrefab>& toast) {
  seq::Remove(objListPool, toast);
  if (objListPool.empty()) ShowFooterLineAgain();
}

void AlertMessageManager::RemoveShownBefore(int64_t frame) {
  // RemovePool erases from objListPool, so the loop walks a copy. Toasts shown in `frame` itself
  // stay.
  for (const auto& toast : std::vector(objListPool)) {
    if (toast->shownFrame >= frame) continue;
    RemovePool(toast);
    toast->Object()->DestroyNow();
  }
  // The same text may be said again on the new screen.
  if (objListPool.empty()) isShow = false;
}

void AlertMessageManagerPrefab::SetUI(const std::string& message) {
  textComment->SetText(message);
  Object()->LayOutNow();
}

void AlertMessageManagerPrefab::PlayAnim(const Ref<SceneObject>& rectBottom) {
  if (rectBottom) {
    tweenPosition->from = Object()->AnchoredPosition();
    // The distance runs from centre to centre: heights of 40 below and 60 here give 20 + 8 + 30 =
    // 58. Adding to the old target, while starting from the present position, keeps the rest of a
    // climb that was cut short.
    tweenPosition->to.y += rectBottom->Size().y * 0.5f + fSpace + Object()->Size().y * 0.5f;
  } else {
    tweenAlpha->PlayForward();
  }
  tweenPosition->Restart();
}

void AlertMessageManagerPrefab::EndAnim() {
  // Leaving the pool comes first, so no later Show can try to move a destroyed toast.
  AlertMessageManager::Instance()->RemovePool(this);
  Object()->DestroyNow();
}

}  // namespace Lumo
