// Turns a piece of UI into a sprite. The piece is used up: it is destroyed at the end of the frame.
#pragma once

#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Lumo {

class Camera;

class CanvasRasterizer {
 public:
  static constexpr float FAR_AWAY_POINT = 3000;

  // The sprite has the content's scaled size. `onComplete` is not called unless `captureSize` is a power of two and
  // that size fits into it.
  static void Rasterize(const Ref<SceneObject>& content, int captureSize,
                        const Callback<void(const Shared<Sprite>&)>& onComplete);
  // Stages the content as Rasterize does and, in a window, draws it there a frame at a time until all its pictures and
  // letters are on the device, a second at most: its capture then makes none of them in its own frame, which would
  // hold up the presentation that shows it. Rasterize takes the content where it stands. The content is used up.
  static Routine Ready(Ref<SceneObject> content, int captureSize);

 private:
  static Shared<Texture> rasterizeUIGraphicsToTexture2D(const Ref<SceneObject>& content, int captureSize,
                                                        int textureWidth, int textureHeight);
  static Ref<Camera> Staged(const Ref<SceneObject>& content);
  static Ref<Camera> Stage(const Ref<SceneObject>& content, int captureSize);
};

}  // namespace Lumo
