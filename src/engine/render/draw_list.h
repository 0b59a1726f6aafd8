// Everything that can be seen or hit, back to front. Drawing, hit-testing and lumo-drive all read this one list.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/matrix.h"

namespace Lumo {

// From world space to pixels (y up) and the distance in front of the eye.
struct Projection {
  static Projection Of(const Camera& camera);
  static Projection OfCanvas(Vec2 pixels, Vec2 units);

  Matrix toEye;
  Rect pixels;
  bool perspective = false;
  float scale = 1;  // Pixels per unit; under perspective, at distance 1.

  Vec3 Project(Vec3 world) const;
};

struct DrawItem {
  SceneObject* object = nullptr;  // Null for a camera's background.
  const Graphic* graphic = nullptr;
  bool catchesPointer = false;
  float depth = 0;
  int order = 0;
  Matrix world;
  Rect rect;
  Projection projection;
  Rect clip;
  Color tint;
  const Material* material = nullptr;
  Tone tone = Tone::Normal;

  Vec2 ToPixels(Vec2 local) const { return projection.Project(world.Point(Vec3::From(local))).XY(); }
  Rect PixelBounds(Rect local) const;
  bool Contains(Vec2 pixel) const;
};

// For the screen, or for one camera target.
std::vector<DrawItem> CollectDrawList(const Texture* target = nullptr);
// The same, with the scenes' cameras already found (Camera::All).
std::vector<DrawItem> CollectDrawList(const std::vector<Ref<Camera>>& cameras, const Texture* target);
// A list for each target, null for the screen, from one walk of the scenes for each camera and one for the canvases:
// a screen of several characters' targets would otherwise walk its whole interface once for each of them.
std::vector<std::vector<DrawItem>> CollectDrawLists(const std::vector<Ref<Camera>>& cameras,
                                                    const std::vector<const Texture*>& targets);
Ref<SceneObject> TopmostHit(const std::vector<DrawItem>& items, Vec2 screenPoint);

}  // namespace Lumo
