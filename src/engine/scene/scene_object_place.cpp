// Where an object is and how large. Whatever depends on a row or column first brings the layout up to date.
#include <algorithm>

#include "engine/render/geometry.h"
#include "engine/render/matrix.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_pass.h"

namespace Lumo {

Vec2 SceneObject::AnchorPoint() const {
  if (!parent) return {};
  return LayoutPass::CurrentSize(*parent) * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot);
}

Vec3 SceneObject::LocalPosition() const {
  LayoutPass::Settle(*this);
  return anchored + Vec3::From(AnchorPoint());
}

void SceneObject::SetLocalPosition(Vec3 position) {
  LayoutPass::Settle(*this);
  anchored = position - Vec3::From(AnchorPoint());
}

Matrix SceneObject::LocalMatrix() const { return Matrix::Of(LocalPosition(), rotation, scale); }
Matrix SceneObject::WorldMatrix() const { return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }
Vec3 SceneObject::WorldPosition() const { return WorldMatrix().origin; }
Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }
Vec3 SceneObject::LocalToWorld(Vec3 point) const { return WorldMatrix().Point(point); }
Vec3 SceneObject::WorldToLocal(Vec3 point) const { return WorldMatrix().Inverse().Point(point); }

void SceneObject::SetWorldPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin && max == anchorMax) return;
  anchorMin = min;
  anchorMax = max;
  InvalidateLayout();
}

// A size that code has chosen must not be undone by the next layout step.
void SceneObject::SetSizeDelta(Vec2 delta) {
  if (delta == sizeDelta) return;
  if (delta.x != sizeDelta.x && anchorMin.x == anchorMax.x) {
    hints.preferred.x = std::max(delta.x, 0.f);
    hints.fitWidth = false;
  }
  if (delta.y != sizeDelta.y && anchorMin.y == anchorMax.y) {
    hints.preferred.y = std::max(delta.y, 0.f);
    hints.fitHeight = false;
  }
  sizeDelta = delta;
  InvalidateLayout();
}

Vec2 SceneObject::Size() const {
  LayoutPass::Settle(*this);
  return LayoutPass::CurrentSize(*this);
}

void SceneObject::SetSize(Vec2 size) {
  const Vec2 change = size - Size();
  SetSizeDelta(sizeDelta + change);
}

void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta * pivot);
}

void SceneObject::FillParent() {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({}, {});
  SetHints({.grow = hints.grow, .floating = hints.floating});
}

Rect SceneObject::LocalRect() const {
  const Vec2 size = Size();
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect SceneObject::WorldRect() const {
  const Matrix world = WorldMatrix();
  return Bounds(Corners(LocalRect()), [&](Vec2 corner) { return world.Point(Vec3::From(corner)).XY(); });
}

void SceneObject::SetHints(const LayoutHints& value) {
  if (std::exchange(hints, value) != value) InvalidateLayout();
}

// Every ancestor of an object whose layout is out of date is out of date too, so the walk up ends at the first that
// already is. A new or moved object may be out of date under a parent that is not: the walk starts at the parent.
void SceneObject::InvalidateLayout() {
  layoutDirty = true;
  for (SceneObject* object = parent; object && !object->layoutDirty; object = object->parent)
    object->layoutDirty = true;
}

void SceneObject::LayOutNow() {
  InvalidateLayout();
  LayoutPass::Settle(*this);
}

}  // namespace Lumo
