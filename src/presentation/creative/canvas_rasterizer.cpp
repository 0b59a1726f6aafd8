#include "presentation/creative/canvas_rasterizer.h"

#include <algorithm>
#include <bit>

#include "base/format.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Lumo {
namespace {

// A second of frames: past it, the capture makes what is still missing itself.
constexpr int kMostReadyingFrames = 30;

bool Fits(int textureWidth, int textureHeight, int captureSize) {
  return std::min(textureWidth, textureHeight) >= 1 && captureSize >= std::max(textureWidth, textureHeight) &&
         std::has_single_bit(static_cast<unsigned>(captureSize));
}

}  // namespace

void CanvasRasterizer::Rasterize(const Ref<SceneObject>& content, int captureSize,
                                 const Callback<void(const Shared<Sprite>&)>& onComplete) {
  if (!content || !onComplete) return;
  Vec2 size;
  if (const Ref<Camera> staged = Staged(content)) {
    size = staged->target->Size();
  } else {
    content->LayOutNow();
    size = content->Size() * content->LocalScale().XY();
  }
  if (const auto texture = rasterizeUIGraphicsToTexture2D(content, captureSize, ToInt(size.x), ToInt(size.y))) {
    onComplete(Sprite::Of(texture));
  }
}

Routine CanvasRasterizer::Ready(Ref<SceneObject> content, int captureSize) {
  if (!content) co_return;
  content->LayOutNow();
  const Ref<Camera> camera = Staged(content) ? Staged(content) : Stage(content, captureSize);
  for (int frame = 0; camera && !Renderer::ReadyTarget(*camera->target) && frame < kMostReadyingFrames; ++frame) {
    co_await NextFrame();
  }
}

Shared<Texture> CanvasRasterizer::rasterizeUIGraphicsToTexture2D(const Ref<SceneObject>& content, int captureSize,
                                                                 int textureWidth, int textureHeight) {
  if (!Fits(textureWidth, textureHeight, captureSize)) return nullptr;
  const Ref<Camera> camera = Staged(content) ? Staged(content) : Stage(content, captureSize);
  if (!camera) return nullptr;
  const Shared<Texture> texture = Texture::FromBitmap(Renderer::CaptureTarget(*camera->target));
  camera->Object()->SetActive(false);  // Another capture may follow in this frame, at the same place.
  camera->Object()->Destroy();
  return texture;
}

// The camera of the stage that the content stands on, when it has been staged for a capture.
Ref<Camera> CanvasRasterizer::Staged(const Ref<SceneObject>& content) {
  const Ref<SceneObject> canvas = content->Parent();
  if (!canvas || !canvas->name.starts_with("RasterizerCanvas[")) return nullptr;
  const Ref<SceneObject> stage = canvas->Parent();
  return stage ? stage->GetComponent<Camera>() : nullptr;
}

// Far from everything else, a camera that draws only the content into a target of its scaled size, which is filled
// by the content scaled to it. Null when that size does not fit into `captureSize`, a power of two.
Ref<Camera> CanvasRasterizer::Stage(const Ref<SceneObject>& content, int captureSize) {
  const Vec2 size = content->Size();
  const Vec2 scaled = size * content->LocalScale().XY();
  const int textureWidth = ToInt(scaled.x), textureHeight = ToInt(scaled.y);
  if (!Fits(textureWidth, textureHeight, captureSize)) return nullptr;
  const Ref<SceneObject> stage = SceneObject::Create(Format("RasterizerCamera[{0}]", content->name));
  stage->SetWorldPosition(Vec3::One() * FAR_AWAY_POINT);
  content->SetParent(SceneObject::Create(Format("RasterizerCanvas[{0}]", content->name), stage));

  // Only the middle of the capture is wanted, so the camera draws just that. Nothing shows its target: the window's
  // frames leave it out.
  const Ref<Camera> camera = stage->AddComponent<Camera>();
  camera->target = Texture::Target(textureWidth, textureHeight);
  camera->drawsOnlyWhileShown = true;
  const Vec2 pixels = camera->target->Size();
  camera->orthographicSize = pixels.y / 2;
  camera->nearPlane = -1;
  camera->farPlane = 1;
  content->SetSize(size);
  content->SetPivot({0.5f, 0.5f});
  content->SetLocalPosition({});
  content->SetLocalScale({pixels.x / size.x, pixels.y / size.y, content->LocalScale().z});
  content->LayOutNow();
  return camera;
}

}  // namespace Lumo
