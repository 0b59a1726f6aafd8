/*
 * Wraps a content object in a window, unfolds it, and closes it exactly once. SetInnerObj links
 * the content to the frame, sizes the window to it and starts the tweens. Closing hands the
 * content back to PopupManager before the close action runs.
 */
#include "screen/popup/popup_frame.h"

#include "base/seq.h"
#include "engine/animation/tweener.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void PopupFrame::SetInnerObj(const std::string& title, const Ref<SceneObject>& inner, EnumPopupType popupType,
                             bool activeFullScreenClose) {
  objInner = inner;
  const Ref<PopupInner> handle = inner->GetComponent<PopupInner>();
  handle->SetUI(this);
  SetUIFrameType(popupType);
  SetUITitle(handle->GetTitle().empty() ? title : handle->GetTitle());
  fullScreenCloseButton->SetActive(activeFullScreenClose);
  inner->SetParent(transCover);
  inner->SetAnchoredPosition({});
  inner->SetLocalScale(Vec3::One());
  inner->SetActive(true);
  // SetContentSize reads the content's size, so the layout has to be up to date first.
  inner->LayOutNow();
  SetContentSize();
  OpenTween();
}

void PopupFrame::SetUIFrameType(EnumPopupType popupType) {
  for (int i = 0; i < seq::Size(objFrameTypes); ++i) objFrameTypes[i]->SetActive(i == static_cast<int>(popupType));
}

void PopupFrame::SetUITitle(const std::string& str) {
  for (const Ref<UiText>& text : textTitle) {
    text->SetText(str);
    text->Object()->Parent()->SetActive(!str.empty());
  }
}

void PopupFrame::SetContentSize() {
  const Vec2 size = objInner->Size();
  Object()->SetSizeDelta(size);
  // Durations grow with the content: at 1440x360 the sideways part takes 0.08 * 1440 / 720 = 0.16
  // s and the upright part stays at 0.05 s.
  tweenScaleX->duration = v2AnimBaseTime.x * size.x / v2AnimBaseSize.x;
  tweenScaleY->duration = v2AnimBaseTime.y * size.y / v2AnimBaseSize.y;
}

// The content may grow, or be destroyed by its owner, while it is open.
void PopupFrame::OnLateFrame() {
  // Content destroyed from outside closes the frame too, so its close action still runs.
  if (!objInner) return EndCloseAnim();
  if (objInner->Size() != Object()->Size()) SetContentSize();
}

void PopupFrame::OpenTween() {
  // The width only goes back to its start here; it plays once the height tween has finished.
  tweenScaleX->ResetToBeginning();
  tweenScaleY->Restart();
}

void PopupFrame::EndCloseAnim() {
  // The frame lives on for 0.1 s after closing, so later calls must not run the action again.
  if (std::exchange(isClosed, true)) return;
  BackObj();
  SetActive(false);
  Object()->Destroy(0.1f);
  std::exchange(actionClose, nullptr)();
}

void PopupFrame::BackObj() {
  if (objInner) objInner->GetComponent<PopupInner>()->SetUI(nullptr);
  PopupManager::Instance()->InnerBack(objInner);
}

}  // namespace Lumo
