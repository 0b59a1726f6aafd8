// Draws its character with a camera of its own into a pooled texture, for an image to show.
#pragma once

#include "screen/character/rich_spine_parts.h"

namespace Lumo {

class Camera;
class RichSpineRenderTexInfo;

class RichSpineOffScreenRenderer : public IRichSpineRenderer, public IRichSpineTransform {
 public:
  Ref<Camera> renderCamera;
  Ref<SceneObject> offsetContainer;

  Shared<Sprite> GetRenderTexture() const override;
  void SetRenderTarget() override;
  // Does nothing while somebody keeps the texture.
  void RemoveRenderTarget() override;
  void KeepRenderTarget() override { ++keepCount; }
  void UnkeepRenderTarget() override { --keepCount; }
  void ReleaseRenderTexture();

  void SetOffset(Vec3 offset) override { offsetContainer->SetLocalPosition(offset); }
  void SetScale(float scale) override { offsetContainer->SetLocalScale(Vec3::One() * scale); }

 protected:
  void OnCreate() override;
  void OnDestroy() override { ReleaseRenderTexture(); }

 private:
  Shared<RichSpineRenderTexInfo> renderTextureInfo;
  int keepCount = 0;
};

}  // namespace Lumo
