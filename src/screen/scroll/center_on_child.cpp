/*
 * Measures one stop position per child and moves the content from stop to stop. A drag's end only
 * asks for a snap; the frame step then picks the target, once a long drag has slowed down, and
 * glides to it by real time. Both a glide and a jump finish in CenterOnNoAnim, which calls
 * onFinished. The second component reports to listeners on the children how far each is from the
 * centre.
 */
#include "screen/scroll/center_on_child.h"

#include <cmath>

#include "base/seq.h"
#include "engine/scene/host.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_scroll.h"

namespace Lumo {

// The content's x falls as it scrolls right, so it is negated: Position grows toward the last
// child on either axis.
float CenterOnChild::Along(Vec2 vector) const { return scrollRect->horizontal ? -vector.x : vector.y; }

float CenterOnChild::Position() const { return Along(scrollRect->content->AnchoredPosition()); }

void CenterOnChild::SetPosition(float position) {
  scrollRect->content->SetAnchoredPosition(scrollRect->horizontal ? Vec2{-position, 0} : Vec2{0, position});
  scrollRect->StopMovement();
}

void CenterOnChild::Init() {
  const Ref<SceneObject> content = scrollRect->content;
  if (!listFStopPos.empty() || content->ChildCount() == 0) return;
  // The sizes below are read at once, so the layout cannot wait for its own turn.
  content->LayOutNow();
  const UiLayout& layout = *content->GetComponent<UiLayout>();
  const bool horizontal = scrollRect->horizontal;
  fItemWidth = horizontal ? content->Child(0)->Size().x : content->Child(0)->Size().y;
  const float first = fItemWidth / 2 + (horizontal ? layout.padding.left : layout.padding.top);
  // With items of 200, a padding of 50 and a spacing of 20, the first stop is 150 and the pitch
  // 220, giving 150, 370, 590.
  const float pitch = fItemWidth + (horizontal ? layout.spacing.x : layout.spacing.y);
  for (int i = 0; i < content->ChildCount(); ++i) listFStopPos.push_back(first + pitch * static_cast<float>(i));
}

void CenterOnChild::ReInit() {
  listFStopPos.clear();
  isCenter = false;
  Init();
}

bool CenterOnChild::Target(int index) {
  // Children may have come or gone since they were measured, so the index must fit both the stops
  // and the children.
  const int count = std::min(seq::Size(listFStopPos), scrollRect->content->ChildCount());
  if (count == 0) return false;
  iTargetNo = Clamp(index, 0, count - 1);
  objCenterTarget = scrollRect->content->Child(iTargetNo);
  scrollRect->StopMovement();
  isCheckCenter = false;
  return true;
}

void CenterOnChild::CenterOn(int index) {
  if (!Target(index)) return;
  isCenter = true;
  // A drag can leave the content beyond the end stops; the glide starts from within them.
  snapStart = Clamp(Position(), listFStopPos.front(), listFStopPos.back());
  fStartTime = Time::Real();
}

void CenterOnChild::CenterOn(const Ref<SceneObject>& child) {
  if (child && child->Parent() == scrollRect->content) CenterOn(child->SiblingIndex());
}

void CenterOnChild::CenterOnNoAnim(int index) {
  if (!Target(index)) return;
  isCenter = false;
  SetPosition(listFStopPos.at(iTargetNo));
  onFinished();
}

void CenterOnChild::CenterOnNoAnim(const Ref<SceneObject>& child) {
  if (child && child->Parent() == scrollRect->content) CenterOnNoAnim(child->SiblingIndex());
}

void CenterOnChild::ReCenter() {
  const float position = Position();
  // With stops at 150, 370 and 590, position 300 is 70 from the second, so child 1 is chosen.
  CenterOn(seq::IndexOf(listFStopPos, seq::MinBy(listFStopPos, [&](float stop) { return std::abs(stop - position); })));
}

void CenterOnChild::OnBeginDrag(const PointerEvent&) {
  isTouching = true;
  isCenter = false;
  touchStart = Position();
}

void CenterOnChild::OnEndDrag(const PointerEvent&) {
  isTouching = false;
  isCheckCenter = !listFStopPos.empty();
}

void CenterOnChild::OnWheel(float notches) {
  // Counts from the target, not from what is centred, so turns made during a glide add up.
  if (scrollRect->IsEnabled()) CenterOn(iTargetNo + (notches > 0 ? -1 : 1));
}

void CenterOnChild::OnFrame() {
  if (listFStopPos.empty()) return;
  CheckWidthPos();
  if (isCheckCenter && !isTouching) ChooseSnap();
  if (isCenter) ToCenter();
}

void CenterOnChild::ChooseSnap() {
  // With items of 200, a drag of 60 goes to the next child and one of -60 to the previous. One of
  // 130 waits here frame after frame until the speed has dropped, then takes the nearest.
  const float dragged = Position() - touchStart;
  // A short flick turns one page; a long drag coasts first.
  if (dragged != 0 && std::abs(dragged) < fItemWidth / 2) return CenterOn(iTargetNo + (dragged > 0 ? 1 : -1));
  if (std::abs(Along(scrollRect->velocity)) <= fStopScrollVelocity) ReCenter();
}

void CenterOnChild::ToCenter() {
  const float elapsed = Time::Real() - fStartTime;
  // The jump lands exactly on the stop, whatever the last frame's length, and ends the glide.
  if (elapsed > fCenterDuration) return CenterOnNoAnim(iTargetNo);
  SetPosition(Lerp(snapStart, listFStopPos.at(iTargetNo), elapsed / fCenterDuration));
}

void CenterOnChild::CheckWidthPos() {
  const float inside = Clamp(Position(), listFStopPos.front(), listFStopPos.back());
  // Set only when outside, because SetPosition also stops the movement and would end the coasting.
  if (inside != Position()) SetPosition(inside);
}

void CenterOnChildNormalizer::OnFrame() {
  if (!centerOnChildRectContent || centerOnChildRectContent->ChildCount() == 0) return;
  const Vec2 position = centerOnChildRectContent->AnchoredPosition();
  if (position == lastFiredPosition) return;
  const std::vector<Ref<SceneObject>> children = centerOnChildRectContent->Children();
  const Vec2 beforeLast = children.size() > 1 ? children[children.size() - 2]->LocalPosition().XY() : Vec2();
  const Vec2 step = children.back()->LocalPosition().XY() - beforeLast;
  // Returns before the position is stored, so the next frame tries again once the children are
  // laid out apart.
  if (step == Vec2()) return;
  const auto inSteps = [](float distance, float stepLength) {
    return stepLength != 0 ? distance / std::abs(stepLength) : 0;
  };
  for (const Ref<SceneObject>& child : children) {
    const Ref<CenterOnChildNormalizerEventListener> listener =
        child->GetComponent<CenterOnChildNormalizerEventListener>();
    // With a step of 220, a child at 590 and the content at -370 gives 220, which the listener
    // hears as 1.
    const Vec2 offCentre = child->LocalPosition().XY() + position;
    if (listener) listener->onCenterOnChildAct({inSteps(offCentre.x, step.x), inSteps(offCentre.y, step.y), 0});
  }
  lastFiredPosition = position;
}

}  // namespace Lumo
