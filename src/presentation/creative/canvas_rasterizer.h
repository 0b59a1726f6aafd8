// Turns a piece of UI into a sprite. The piece is used up: it is destroyed at the end of the frame.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Lumo {

class CanvasRasterizer {
 public:
  static constexpr float FAR_AWAY_POINT = 3000;

  // The sprite has the content's scaled size. `onComplete` is not called unless `captureSize` is a power of two and
  // that size fits into it.
  static void Rasterize(const Ref<SceneObject>& content, int captureSize,
                        const Callback<void(const Shared<Sprite>&)>& onComplete);

 private:
  static Shared<Texture> rasterizeUIGraphicsToTexture2D(const Ref<SceneObject>& content, int captureSize,
                                                        int textureWidth, int textureHeight);
};

}  // namespace Lumo
