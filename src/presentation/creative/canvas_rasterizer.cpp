#include "presentation/creative/canvas_rasterizer.h"

#include <algorithm>
#include <bit>

#include "base/format.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Lumo {

void CanvasRasterizer::Rasterize(const Ref<SceneObject>& content, int captureSize,
                                 const Callback<void(const Shared<Sprite>&)>& onComplete) {
  if (!content || !onComplete) return;
  content->LayOutNow();
  const Vec2 size = content->Size() * content->LocalScale().XY();
  if (const auto texture = rasterizeUIGraphicsToTexture2D(content, captureSize, ToInt(size.x), ToInt(size.y))) {
    onComplete(Sprite::Of(texture));
  }
}

Shared<Texture> CanvasRasterizer::rasterizeUIGraphicsToTexture2D(const Ref<SceneObject>& content, int captureSize,
                                                                 int textureWidth, int textureHeight) {
  if (std::min(textureWidth, textureHeight) < 1 || captureSize < std::max(textureWidth, textureHeight) ||
      !std::has_single_bit(static_cast<unsigned>(captureSize))) {
    return nullptr;
  }
  const Vec2 size = content->Size();
  const Ref<SceneObject> stage = SceneObject::Create(Format("RasterizerCamera[{0}]", content->name));
  stage->SetWorldPosition(Vec3::One() * FAR_AWAY_POINT);
  content->SetParent(SceneObject::Create(Format("RasterizerCanvas[{0}]", content->name), stage));

  // Only the middle of the capture is wanted, so the camera draws just that.
  const Ref<Camera> camera = stage->AddComponent<Camera>();
  camera->target = Texture::Target(textureWidth, textureHeight);
  const Vec2 pixels = camera->target->Size();
  camera->orthographicSize = pixels.y / 2;
  camera->nearPlane = -1;
  camera->farPlane = 1;
  content->SetSize(size);
  content->SetPivot({0.5f, 0.5f});
  content->SetLocalPosition({});
  content->SetLocalScale({pixels.x / size.x, pixels.y / size.y, content->LocalScale().z});
  content->LayOutNow();

  const Shared<Texture> texture = Texture::FromBitmap(Renderer::CaptureTarget(*camera->target));
  stage->SetActive(false);  // Another capture may follow in this frame, at the same place.
  stage->Destroy();
  return texture;
}

}  // namespace Lumo
