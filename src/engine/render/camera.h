// Cameras draw the graphics that are not under a Canvas. A camera looks along its object's +z.
#pragma once

#include <atomic>
#include <vector>

#include "engine/render/graphic.h"

namespace Lumo {

class Camera : public Component {
 public:
  Camera() { ++existing; }
  ~Camera() override { --existing; }
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  // The first enabled camera marked isMain, or null.
  static Ref<Camera> Main();
  // Those of all scenes, in the order of their trees. Most screens have none, and need no search for them.
  static std::vector<Ref<Camera>> All();

  bool isMain = false;
  // Lower depths are drawn first. Canvases without a camera have depth 0, so a world behind the UI takes -1.
  float depth = 0;
  bool orthographic = true;
  // Half the height it shows. 0: the same scale as the canvases, so that world and UI positions agree.
  float orthographicSize = 0;
  float fieldOfView = 60;  // Vertical, in degrees.
  // An orthographic camera sees what is behind it too, unless nearPlane is raised.
  float nearPlane = -100'000;
  float farPlane = 100'000;
  uint32_t layerMask = ~0u;
  Rect viewport = {0, 0, 1, 1};  // Fractions of the screen or target.
  Color background = Color::Clear();
  Tone tone = Tone::Normal;
  // Draws here instead of on the screen.
  Shared<Texture> target;
  // The target is read only by images that show it, so a frame where none that is drawn shows it leaves it as it was.
  bool drawsOnlyWhileShown = false;

  Rect PixelRect() const;
  float Aspect() const;
  // The z of a viewport or screen point is the distance in front of the camera.
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  // Half the height that is seen at that distance.
  float HalfHeightAt(float distance) const;

 private:
  static inline std::atomic<int> existing = 0;
};

// Makes its object the size of the screen, in the space that Screen describes. Its order is the object's sortingOrder.
// Inside another canvas it changes nothing but the camera.
class Canvas : public Component {
 public:
  // The object is at least this large on both axes, and exactly this large on one.
  Vec2 referenceSize = {1334, 750};
  // Optional. The canvas then takes the camera's depth, tone and target, and is hidden while the camera is off.
  Ref<Camera> camera;

  void FitToScreen();

 protected:
  void OnEnable() override;

 private:
  void OnLateFrame() override;
};

}  // namespace Lumo
