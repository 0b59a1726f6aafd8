#include "screen/character/rich_spine_off_screen_renderer.h"

#include "screen/character/rich_spine_render_texture_pool.h"

namespace Lumo {

// Only an image shows the texture, so a character of a screen that is hidden or covered is not drawn.
void RichSpineOffScreenRenderer::OnCreate() {
  renderCamera->drawsOnlyWhileShown = true;
  renderCamera->SetEnabled(false);
}

Shared<Sprite> RichSpineOffScreenRenderer::GetRenderTexture() const {
  return renderTextureInfo ? renderTextureInfo->RenderTex : nullptr;
}

void RichSpineOffScreenRenderer::SetRenderTarget() {
  if (renderTextureInfo) return;
  renderTextureInfo = RichSpineRenderTexturePool::GetRenderTextureInfo();
  renderTextureInfo->Use(renderCamera);
  renderCamera->SetEnabled(true);
}

void RichSpineOffScreenRenderer::RemoveRenderTarget() {
  if (keepCount > 0) return;
  renderCamera->SetEnabled(false);
  ReleaseRenderTexture();
}

void RichSpineOffScreenRenderer::ReleaseRenderTexture() {
  if (const auto bound = std::exchange(renderTextureInfo, nullptr)) bound->Release();
}

}  // namespace Lumo
