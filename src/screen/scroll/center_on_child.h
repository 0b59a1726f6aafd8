// Makes the scroll view on its object a carousel: after a drag, one child glides to the centre. All children are taken
// to be as large as the first. ui::Carousel makes one.
#pragma once

#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Lumo {

class UiScroll;

class CenterOnChild : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<UiScroll> scrollRect;
  float fStopScrollVelocity = 400;  // A long drag snaps once it has slowed to this.
  float fCenterDuration = 0.2f;
  Callback<> onFinished;  // A snap or a jump has ended.
  int iTargetNo = 0;      // The child that is centred, or about to be.

  // Measures the children. Until there are any, the carousel does nothing.
  void Init();
  void ReInit();
  // An index beyond the children is clamped.
  void CenterOn(int index);
  void CenterOn(const Ref<SceneObject>& child);
  void CenterOnNoAnim(int index);
  void CenterOnNoAnim(const Ref<SceneObject>& child);
  void CenterOnNext() { CenterOn(iTargetNo + 1); }
  void CenterOnBack() { CenterOn(iTargetNo - 1); }
  // To the nearest child.
  void ReCenter();
  Ref<SceneObject> GetCenterObj() const { return objCenterTarget; }
  int GetCenterNo() const { return iTargetNo; }
  bool GetIsCentering() const { return isTouching || isCenter || isCheckCenter; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  void OnFrame() override;
  void ChooseSnap();
  void ToCenter();
  void CheckWidthPos();
  bool Target(int index);
  // How far the content has scrolled toward the last child, and how fast it does.
  float Along(Vec2 vector) const;
  float Position() const;
  void SetPosition(float position);

  std::vector<float> listFStopPos;  // The Position at which each child is centred.
  Ref<SceneObject> objCenterTarget;
  float fItemWidth = 0;
  float fStartTime = 0;
  float snapStart = 0;
  float touchStart = 0;
  bool isCenter = false;
  bool isTouching = false;
  bool isCheckCenter = false;
};

// On a carousel's child: hears how far it is from the centre, in steps of one item.
class CenterOnChildNormalizerEventListener : public Component {
 public:
  Event<Vec3> onCenterOnChildAct;
};

// Tells the listeners among the children whenever the content has moved.
class CenterOnChildNormalizer : public Component {
 public:
  Ref<SceneObject> centerOnChildRectContent;

  void ResetLastFiredPosition() { lastFiredPosition = {}; }

 private:
  void OnFrame() override;

  Vec2 lastFiredPosition;
};

}  // namespace Lumo
