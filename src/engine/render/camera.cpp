/*
 * Converts points between the world, a camera's pixels and fractions of its viewport, and sizes
 * canvases to the screen. The viewport conversions go through the screen ones, with PixelRect as
 * their base, so a camera with a target works in the target's pixels.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "base/seq.h"
#include "engine/render/draw_list.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"

namespace Lumo {

Ref<Camera> Camera::Main() {
  return seq::Find(All(), [](const Ref<Camera>& camera) { return camera->isMain && camera->IsEnabled(); });
}

std::vector<Ref<Camera>> Camera::All() {
  return existing > 0 ? Scenes::FindComponents<Camera>() : std::vector<Ref<Camera>>();
}

Rect Camera::PixelRect() const {
  const Vec2 size =
      target ? target->Size() : Vec2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::Aspect() const { return PixelRect().width / PixelRect().height; }

float Camera::HalfHeightAt(float distance) const {
  // Half the angle, in radians: 60 degrees at distance 10 gives 10 * tan(30°), about 5.77.
  if (!orthographic) return distance * std::tan(fieldOfView * kPi / 360);
  return orthographicSize > 0 ? orthographicSize : Screen::SizeInUnits().y / 2;
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return Projection::Of(*this).Project(world); }

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Rect pixels = PixelRect();
  const Vec3 point = WorldToScreen(world);
  return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  return ScreenToWorld(Vec3::From(PixelRect().Min() + PixelRect().Size() * point.XY(), point.z));
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Projection projection = Projection::Of(*this);
  // Perspective offsets grow with the distance in point.z, so at z 0 every pixel gives the
  // camera's own position; orthographic ones ignore it.
  const Vec2 across = (point.XY() - projection.pixels.Center()) * ((orthographic ? 1 : point.z) / projection.scale);
  return projection.toEye.Inverse().Point(Vec3::From(across, point.z));
}

void Canvas::FitToScreen() {
  SceneObject& object = *Object();
  if (object.Parent() && object.Parent()->GetComponentInParent<Canvas>()) return;
  const Vec2 units = Screen::SizeInUnits();
  // The smaller ratio keeps the whole reference visible: 2668 x 1600 units over 1334 x 750 give
  // scale 2 and a size of 1334 x 800.
  const float scale = std::min(units.x / referenceSize.x, units.y / referenceSize.y);
  object.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  object.SetSizeDelta(units / scale);
  object.SetLocalScale({scale, scale, scale});
}

void Canvas::OnEnable() { FitToScreen(); }
// Fitting again each frame picks up a changed screen or referenceSize.
void Canvas::OnLateFrame() { FitToScreen(); }

}  // namespace Lumo
